// SPDX-License-Identifier: GPL-3.0-or-later
// The chart exact on screens of every scale and under every colour scheme:
// the offscreen platform gets one screen per device pixel ratio, and each
// test compares the grabbed window device pixel by device pixel with the
// chart worked out from the rule alone.

#include "attesi.h"
#include "finestradiprova.h"
#include "graficoatteso.h"
#include "principale.h"
#include "schermifinti.h"

#include "calc/grafico.h"
#include "ui/form8.h"
#include "ui/grafico/tela.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// The ratios of the screens, one screen each, side by side: every 5 % step
// from 1 to 3, as desktops offer scales, most of them with no short binary
// fraction, and the ratio that X11 gives a screen of 110 dpi.
const std::vector<double> rapporti = [] {
    std::vector<double> tutti;
    for (int percento = 100; percento <= 300; percento += 5)
        tutti.push_back(percento / 100.0);
    tutti.push_back(110.0 / 96);
    return tutti;
}();
constexpr int larghezzaSchermo = 4000; // device pixels

// A window tall enough to show the chart and some room below its axis.
const QSize dimensione(800, 640);

// On the screen of ratio r: Qt 6.4 gives a widget the screen's ratio in
// whole 65536ths (1.15 becomes 1.1499939), and the chart follows the
// widget's.
bool sulloSchermo(const QWidget& finestra, double r)
{
    return std::fabs(finestra.devicePixelRatioF() - r) < 1.0 / 65536;
}

QString nomeSchermo(double r)
{
    return QStringLiteral("schermo-%1").arg(r);
}

// One screen per ratio, side by side, each of Qt's own scale factor by
// name. The platform's own ratio would do on Qt 6.4 only; the scale factors
// change a window's ratio as it moves to another screen on both, as a
// desktop's screens do.
std::vector<prova::SchermoFinto> schermi()
{
    std::vector<prova::SchermoFinto> tutti;
    for (const double r : rapporti) {
        const int x = larghezzaSchermo * static_cast<int>(tutti.size());
        tutti.push_back({.nome = nomeSchermo(r),
                         .geometria = QRect(x, 0, larghezzaSchermo, 3000),
                         .fattore = r});
    }
    return tutti;
}

// WCAG 2, for the colours of a dark scheme.
double luminanza(QRgb c)
{
    return prova::luminanza({qRed(c), qGreen(c), qBlue(c)});
}

double contrasto(QRgb a, QRgb b)
{
    return prova::contrasto({qRed(a), qGreen(a), qBlue(a)}, {qRed(b), qGreen(b), qBlue(b)});
}

const QRgb blu = prova::rgb(prova::blu);

// Blue lightened with white, step by step, until it stands out from sfondo
// by minimo: the least lightening that reads.
QRgb bluLeggibile(QRgb sfondo, double minimo)
{
    for (int k = 0; k <= 255; ++k)
        if (contrasto(qRgb(k, k, 255), sfondo) >= minimo &&
            luminanza(qRgb(k, k, 255)) > luminanza(sfondo))
            return qRgb(k, k, 255);
    return qRgb(255, 255, 255);
}

QPalette tavolozzaScura()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, Qt::white);
    return p;
}

} // namespace

class TestSchermi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tela_data();
    void tela();
    void grafico_data();
    void grafico();
    void runDopoIlRidimensionamento_data();
    void runDopoIlRidimensionamento();
    void cambioSchermo_data();
    void cambioSchermo();
    void tavolozzaScuraDopoIlRun_data();
    void tavolozzaScuraDopoIlRun();
    void contrastoScuro();
    void nienteSottoLAsse_data();
    void nienteSottoLAsse();

private:
    // Puts the window on the screen of ratio r.
    void sposta(double r) const;
    void calcola(const char* profondita) const;
    // The grabbed window against the chart these operations draw.
    void controlla(const std::vector<prova::Operazione>& operazioni, double r,
                   const prova::ColoriGrafico& colori, const char* quando) const;
    prova::ColoriGrafico coloriFinestra(QRgb curva) const;

    QPalette originale_;
    prova::FinestraDiProva banco_;
};

void TestSchermi::initTestCase()
{
    originale_ = QApplication::palette();
    for (const double r : rapporti) {
        const auto schermi = QGuiApplication::screens();
        const bool presente = std::any_of(schermi.begin(), schermi.end(), [r](const QScreen* s) {
            return s->name() == nomeSchermo(r) && s->devicePixelRatio() == r;
        });
        QVERIFY2(presente, qPrintable(nomeSchermo(r)));
    }
}

void TestSchermi::init()
{
    QVERIFY(banco_.apri());
}

void TestSchermi::cleanup()
{
    QApplication::setPalette(originale_);
    QVERIFY2(banco_.chiudi(), "a dialog appeared that the test did not expect");
}

void TestSchermi::sposta(double r) const
{
    ui::Form8& finestra = banco_.finestra();
    const QSize dimensioni = finestra.size();
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == nomeSchermo(r))
            finestra.move(s->geometry().topLeft() + QPoint(20, 20));
    // Between screens of different scale the move settles once Qt has
    // placed the window anew: on the other screen, as large as before.
    QTRY_VERIFY(finestra.screen()->name() == nomeSchermo(r) && finestra.size() == dimensioni);
    QTRY_VERIFY(sulloSchermo(finestra, r));
    // On Qt 6.8 the form is laid out for the new size a moment later; the
    // window holds the whole form, so once it is, no scroll bar is left.
    const auto barre = finestra.findChildren<QScrollBar*>();
    QTRY_VERIFY(std::none_of(barre.begin(), barre.end(),
                             [](const QScrollBar* b) { return b->isVisible(); }));
}

void TestSchermi::calcola(const char* profondita) const
{
    banco_.controllo<QLineEdit>("Text1")->setText(QString::fromLatin1(profondita));
    banco_.controllo<QLineEdit>("Text2")->setText(QStringLiteral("7"));
    QTest::mouseClick(banco_.controllo<QPushButton>("Command1"), Qt::LeftButton);
}

prova::ColoriGrafico TestSchermi::coloriFinestra(QRgb curva) const
{
    const QPalette& p = banco_.finestra().palette();
    return {p.color(QPalette::Window).rgb(), p.color(QPalette::WindowText).rgb(), curva};
}

void TestSchermi::controlla(const std::vector<prova::Operazione>& operazioni, double r,
                            const prova::ColoriGrafico& colori, const char* quando) const
{
    QVERIFY(sulloSchermo(banco_.finestra(), r));
    // The rule at the ratio the grab is drawn at.
    const QPixmap presa = banco_.finestra().grab();
    r = presa.devicePixelRatio();
    const QImage vista = presa.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage atteso = prova::graficoAtteso(operazioni, vista.size(), r, colori);
    const QString differenze = prova::confrontaStriscia(vista, atteso, r, banco_.finestra());
    QVERIFY2(differenze.isEmpty(),
             qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(quando), differenze)));
}

void TestSchermi::tela_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QByteArray>("profondita");
    for (const double r : rapporti)
        for (const char* profondita : {"1", "1000", "-500"})
            QTest::addRow("%g/%s", r, profondita) << r << QByteArray(profondita);
}

void TestSchermi::tela()
{
    // The canvas on its own at each ratio as it is, with no short binary
    // fraction (Qt 6.8 gives widgets the screen's ratio so; Qt 6.4 rounds it
    // to 65536ths first).
    QFETCH(double, r);
    QFETCH(QByteArray, profondita);

    const prova::ColoriGrafico colori{qRgb(0xEF, 0xEF, 0xEF), qRgb(0, 0, 0), blu};
    ui::Tela tela;
    const int basso = static_cast<int>(std::ceil(640 * r));
    QVERIFY(tela.adatta(r, basso, colori.sfondo, colori.primoPiano));
    static_cast<void>(calc::calcolodist(tela, profondita.constData(), "7"));
    const QImage& immagine = tela.immagine();
    const QRect dove(tela.origine(), immagine.size());
    const QImage atteso =
        prova::graficoAtteso(prova::registraRun(profondita.constData(), "7"),
                             QSize(dove.right() + 1, dove.bottom() + 1), r, colori)
            .copy(dove);
    QCOMPARE(dove.topLeft(),
             QPoint(prova::pixelDispositivo(500, r), prova::pixelDispositivo(6000, r)));
    int diversi = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            diversi += (immagine.pixel(x, y) | 0xFF000000) != atteso.pixel(x, y);
    QCOMPARE(diversi, 0);
}

void TestSchermi::grafico_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QByteArray>("profondita");
    for (const double r : rapporti)
        // The start-up depth, whose curve lies on the axis's row; a flat
        // curve on the axis itself; one that reaches the 100 km line; one
        // below the axis down to the window's bottom and past it.
        for (const char* profondita : {"1", "0", "1000", "-500"})
            QTest::addRow("%g/%s", r, profondita) << r << QByteArray(profondita);
}

void TestSchermi::grafico()
{
    QFETCH(double, r);
    QFETCH(QByteArray, profondita);

    ui::Form8& finestra = banco_.finestra();
    finestra.resize(dimensione);
    sposta(r);
    const prova::ColoriGrafico colori = coloriFinestra(blu);
    controlla(prova::registraCornice(), r, colori, "before the run");

    calcola(profondita.constData());
    const auto run = prova::registraRun(profondita.constData(), "7");
    controlla(run, r, colori, "after the run");
    finestra.repaint();
    controlla(run, r, colori, "after a repaint");
    finestra.hide();
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    QVERIFY(sulloSchermo(finestra, r));
    controlla(run, r, colori, "hidden and shown again");
    // Taller: a curve below the axis shows further down.
    finestra.resize(dimensione + QSize(20, 60));
    QTest::qWait(20);
    controlla(run, r, colori, "after a resize");
}

void TestSchermi::runDopoIlRidimensionamento_data()
{
    QTest::addColumn<double>("r");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.1") << 1.1;
    QTest::newRow("2") << 2.0;
}

void TestSchermi::runDopoIlRidimensionamento()
{
    QFETCH(double, r);

    ui::Form8& finestra = banco_.finestra();
    finestra.resize(dimensione);
    sposta(r);
    // At -1000 m the curve runs past the window's bottom (y ≈ 10807 twips
    // at 1°), so the rows the window gains show it once it grows.
    calcola("-1000");
    finestra.resize(dimensione + QSize(20, 60));
    QTest::qWait(20);
    const prova::ColoriGrafico colori = coloriFinestra(blu);
    controlla(prova::registraRun("-1000", "7"), r, colori, "grown");
    // A run then starts from a blank frame of the new size: nothing of the
    // curve before is left in the rows the window gained.
    calcola("1");
    controlla(prova::registraRun("1", "7"), r, colori, "a run after growing");
}

void TestSchermi::cambioSchermo_data()
{
    QTest::addColumn<double>("primo");
    QTest::addColumn<double>("secondo");
    QTest::addColumn<QByteArray>("profondita");
    QTest::addColumn<bool>("fallisce"); // the run ends with a message
    QTest::newRow("da 1 a 1.5") << 1.0 << 1.5 << QByteArray("1000") << false;
    QTest::newRow("da 2 a 1.25") << 2.0 << 1.25 << QByteArray("1") << false;
    QTest::newRow("da 1.75 a 3") << 1.75 << 3.0 << QByteArray("-500") << false;
    QTest::newRow("da 1.1 a 110 dpi") << 1.1 << 110.0 / 96 << QByteArray("1000") << false;
    // A depth of 10^308 doubled passes the double range at the curve's first
    // point, after the frame: moved, the chart is drawn again as far as that.
    QTest::newRow("run fallita") << 1.0 << 2.5 << ("1" + QByteArray(308, '0')) << true;
}

void TestSchermi::cambioSchermo()
{
    QFETCH(double, primo);
    QFETCH(double, secondo);
    QFETCH(QByteArray, profondita);
    QFETCH(bool, fallisce);

    ui::Form8& finestra = banco_.finestra();
    finestra.resize(dimensione);
    sposta(primo);
    const auto run = prova::registraRun(profondita.constData(), "7");
    if (fallisce)
        banco_.sorvegliante().attendi();
    calcola(profondita.constData());
    QCOMPARE(banco_.sorvegliante().visti.size(), std::size_t{fallisce ? 1U : 0U});
    const QString risultato = banco_.controllo<QLabel>("Label3")->text();
    const QString testo1 = banco_.controllo<QLineEdit>("Text1")->text();
    const QString testo2 = banco_.controllo<QLineEdit>("Text2")->text();

    const prova::ColoriGrafico colori = coloriFinestra(blu);
    controlla(run, primo, colori, "on the first screen");
    sposta(secondo);
    controlla(run, secondo, colori, "moved to the second screen");
    sposta(primo);
    controlla(run, primo, colori, "moved back");
    // Only the chart is drawn again: no new result, no message (the fixture
    // fails the test on a dialog it did not expect).
    QCOMPARE(banco_.controllo<QLabel>("Label3")->text(), risultato);
    QCOMPARE(banco_.controllo<QLineEdit>("Text1")->text(), testo1);
    QCOMPARE(banco_.controllo<QLineEdit>("Text2")->text(), testo2);

    // A run on the second screen draws the frame at its ratio, not the one
    // of the screen the last run was on.
    sposta(secondo);
    if (fallisce)
        banco_.sorvegliante().attendi();
    calcola(profondita.constData());
    controlla(run, secondo, colori, "a run on the second screen");
}

void TestSchermi::tavolozzaScuraDopoIlRun_data()
{
    QTest::addColumn<double>("r");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
}

void TestSchermi::tavolozzaScuraDopoIlRun()
{
    QFETCH(double, r);

    ui::Form8& finestra = banco_.finestra();
    finestra.resize(dimensione);
    sposta(r);
    calcola("1000");
    const auto run = prova::registraRun("1000", "7");
    controlla(run, r, coloriFinestra(blu), "in the light scheme");

    // The scheme changes while the program runs.
    QApplication::setPalette(tavolozzaScura());
    QTRY_COMPARE(finestra.palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    const QRgb sfondo = finestra.palette().color(QPalette::Window).rgb();
    controlla(run, r, {sfondo, qRgb(255, 255, 255), bluLeggibile(sfondo, 3)}, "in the dark scheme");
    // The labels in the program's own colours follow too.
    QCOMPARE(banco_.controllo<QLabel>("Label15")->palette().color(QPalette::WindowText).rgb(),
             bluLeggibile(sfondo, 4.5));
    const QLabel* const limiti = banco_.controllo<QLabel>("Label2");
    QVERIFY(contrasto(limiti->palette().color(QPalette::WindowText).rgb(), sfondo) >= 4.5);
    // A run in the dark scheme draws its frame in the dark scheme's colours.
    calcola("1000");
    controlla(run, r, {sfondo, qRgb(255, 255, 255), bluLeggibile(sfondo, 3)},
              "a run in the dark scheme");
}

void TestSchermi::contrastoScuro()
{
    // Dark from the start, as on a desktop with a dark scheme.
    QApplication::setPalette(tavolozzaScura());
    QVERIFY(banco_.apri());
    ui::Form8& finestra = banco_.finestra();
    finestra.resize(dimensione);
    calcola("1000");

    const QRgb sfondo = finestra.palette().color(QPalette::Window).rgb();
    QCOMPARE(sfondo, qRgb(0x35, 0x35, 0x35));
    // The curve: its point at 20° read from the window.
    const QImage vista = finestra.grab().toImage();
    const double d = prova::distanza(1000, 20);
    const QPoint punto(prova::pixelDispositivo(static_cast<float>(20 * 64.4 + 500), 1),
                       prova::pixelDispositivo(static_cast<float>(8240 - d * 0.0224), 1));
    const QRgb curva = vista.pixel(punto);
    QVERIFY2(contrasto(curva, sfondo) >= 3, qPrintable(QString::number(curva, 16)));
    QCOMPARE(curva, bluLeggibile(sfondo, 3));

    // The labels in their own colours, against the window colour.
    for (const char* nome : {"Label15", "Label2"}) {
        auto* const etichetta = banco_.controllo<QLabel>(nome);
        const QRgb testo = etichetta->palette().color(QPalette::WindowText).rgb();
        QCOMPARE(etichetta->palette().color(QPalette::Window).rgb(), sfondo);
        QVERIFY2(
            contrasto(testo, sfondo) >= 4.5,
            qPrintable(
                QStringLiteral("%1: %2").arg(QLatin1String(nome)).arg(contrasto(testo, sfondo))));
        QCOMPARE(etichetta->foregroundRole(), QPalette::WindowText);
    }
    // Same hue as the program's blue and red, lightened.
    const QRgb blu15 =
        banco_.controllo<QLabel>("Label15")->palette().color(QPalette::WindowText).rgb();
    QCOMPARE(blu15, bluLeggibile(sfondo, 4.5));
    const QRgb rosso2 =
        banco_.controllo<QLabel>("Label2")->palette().color(QPalette::WindowText).rgb();
    QCOMPARE(qRed(rosso2), 255);
    QCOMPARE(qGreen(rosso2), qBlue(rosso2));
}

void TestSchermi::nienteSottoLAsse_data()
{
    QTest::addColumn<double>("r");
    for (const double r : rapporti)
        QTest::addRow("%g", r) << r;
}

void TestSchermi::nienteSottoLAsse()
{
    QFETCH(double, r);

    ui::Form8& finestra = banco_.finestra();
    finestra.resize(dimensione);
    sposta(r);
    // Each run starts from the blank frame, not from the curve before it,
    // above the axis or below: the whole chart as the rule draws it.
    const prova::ColoriGrafico colori = coloriFinestra(blu);
    calcola("1000");
    calcola("-1000");
    controlla(prova::registraRun("-1000", "7"), r, colori, "-1000 after 1000");
    calcola("1000");
    controlla(prova::registraRun("1000", "7"), r, colori, "1000 after -1000");
    const QPixmap presa = finestra.grab();
    r = presa.devicePixelRatio();
    const QImage vista = presa.toImage();
    const QRgb sfondo = finestra.palette().color(QPalette::Window).rgb();
    const int asse = prova::pixelDispositivo(8240, r);
    // Below the axis's row, between the frame's left edge and the axis's
    // end, clear of the labels under the axis ("0        0" and "50°").
    const int sinistra = static_cast<int>(std::ceil((240 + 375) / 15.0 * r));
    const int destra = static_cast<int>(std::floor(3600 / 15.0 * r)) - 1;
    for (int y = asse + 1; y < vista.height(); ++y)
        for (int x = sinistra; x <= destra; ++x)
            if ((vista.pixel(x, y) | 0xFF000000) != sfondo)
                QFAIL(qPrintable(
                    QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(vista.pixel(x, y), 8, 16)));
}

MISURA_TEST_MAIN_SCHERMI(TestSchermi, schermi())

#include "test_schermi.moc"
