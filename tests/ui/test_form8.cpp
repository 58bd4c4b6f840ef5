// SPDX-License-Identifier: GPL-3.0-or-later
#include "attesi.h"
#include "finestradiprova.h"
#include "geometrie.h"
#include "graficoatteso.h"
#include "principale.h"
#include "testointero.h"

#include "ui/form8.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

QString spazi(int quanti)
{
    return QString(quanti, QLatin1Char(' '));
}

// The pixel of the window, at ratio 1, where a chart point in twips lands:
// the run draws it in single precision.
QPoint pixel(double xTwips, double yTwips)
{
    return {prova::pixelDispositivo(static_cast<float>(xTwips), 1),
            prova::pixelDispositivo(static_cast<float>(yTwips), 1)};
}

// Where the curve's point for angle b and depth h lands, the ceiling included.
QPoint pixelCurva(double h, double b)
{
    return pixel(b * 64.4 + 500, 8240 - prova::sulTetto(prova::distanza(h, b)) * 0.0224);
}

const QRgb nero = qRgb(0, 0, 0);
const QRgb blu = prova::rgb(prova::blu);

} // namespace

class TestForm8 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void controlli_data();
    void controlli();
    void aCapo_data();
    void aCapo();
    void immagini();
    void avvio();
    void ordineTab();
    void avviaRun_data();
    void avviaRun();
    void risultato_data();
    void risultato();
    void bordoDelRisultato();
    void graficoPrimaDelRun();
    void graficoDopoIlRun();
    void curvaSullAsse();
    void letturaSottoIlPuntatore_data();
    void letturaSottoIlPuntatore();

private:
    void calcola(const QString& profondita, const QString& angolo);
    QImage schermata() const { return banco_.finestra().grab().toImage(); }
    // Restored, the window is too small to show the chart.
    void ingrandisci() const { banco_.finestra().resize(800, 640); }

    prova::FinestraDiProva banco_;
};

void TestForm8::init()
{
    QVERIFY(banco_.apri(true));
}

void TestForm8::cleanup()
{
    QVERIFY2(banco_.chiudi(), "a dialog appeared that the test did not expect");
}

void TestForm8::calcola(const QString& profondita, const QString& angolo)
{
    banco_.controllo<QLineEdit>("Text1")->setText(profondita);
    banco_.controllo<QLineEdit>("Text2")->setText(angolo);
    QTest::mouseClick(banco_.controllo<QPushButton>("Command1"), Qt::LeftButton);
}

void TestForm8::controlli_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("pixelCarattere"); // 8.25 pt is 11 px at 96 dpi
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<QColor>("colore"); // invalid: the window's own
    QTest::addColumn<bool>("opaca");

    const QColor proprio;
    // clang-format off
    QTest::newRow("Text1") << "1" << 18 << true << proprio << true;
    QTest::newRow("Text2") << "1" << 18 << true << proprio << true;
    QTest::newRow("Command1") << "Calcolo" << 13 << true << proprio << true;
    QTest::newRow("Label12") << "50°" << 11 << true << proprio << true;
    QTest::newRow("Label11") << "0" + spazi(8) + "0" << 11 << true << proprio << false;
    QTest::newRow("Label10") << "100 Km" << 11 << true << proprio << false;
    QTest::newRow("Label15")
        << "Esempio di calcolo:" + spazi(11) + "Per h = 1000 m e" + spazi(2) + "b = 7°" + spazi(47)
           + "Si ha: d =" + spazi(4) + "16288 m"
        << 11 << false << QColor(prova::rgb(prova::blu)) << true;
    QTest::newRow("Label9") << spazi(2) + "distanza" << 11 << false << proprio << true;
    QTest::newRow("Label7") << "angolo di depressione" << 11 << false << proprio << true;
    QTest::newRow("Label8")
        << "Il diagramma assume come valore di profondità il valore dell'impostazione dati"
        << 11 << false << proprio << true;
    QTest::newRow("Label2") << "Limiti: da 5° a 50°" << 11 << false << QColor(prova::rgb(prova::rosso)) << true;
    QTest::newRow("Label6")
        << "Angolo di depressione" + spazi(2) + "(b)" + spazi(10) + "gradi" << 13 << true << proprio << true;
    QTest::newRow("Label5") << "Impostazione dati:" << 18 << true << proprio << true;
    QTest::newRow("Label4")
        << "Distanza" + spazi(3) + "(d)" + spazi(9) + "metri" << 13 << true << proprio << true;
    QTest::newRow("Label3") << "" << 18 << true << proprio << true;
    QTest::newRow("Label1")
        << "Profondità" + spazi(2) + "(h)" + spazi(7) + "metri" << 13 << true << proprio << true;
    // clang-format on
}

void TestForm8::controlli()
{
    QFETCH(QString, testo);
    QFETCH(int, pixelCarattere);
    QFETCH(bool, grassetto);
    QFETCH(QColor, colore);
    QFETCH(bool, opaca);

    auto* const w = banco_.controllo<QWidget>(QTest::currentDataTag());
    const auto* const etichetta = qobject_cast<QLabel*>(w);
    const auto& [nome, geometria, adatta] = prova::posto(QTest::currentDataTag());
    if (adatta) {
        // Placed as given, and as large as its text needs, no smaller.
        QCOMPARE(w->pos(), geometria.topLeft());
        QCOMPARE(w->size(), w->sizeHint());
    } else {
        QCOMPARE(w->geometry(), geometria);
    }

    QString mostrato;
    if (etichetta != nullptr)
        mostrato = etichetta->text();
    else if (const auto* campo = qobject_cast<QLineEdit*>(w))
        mostrato = campo->text();
    else if (const auto* pulsante = qobject_cast<QPushButton*>(w))
        mostrato = pulsante->text();
    QCOMPARE(mostrato, testo);

    const QFontInfo carattere(w->font());
    QCOMPARE(carattere.pixelSize(), pixelCarattere);
    QCOMPARE(carattere.bold(), grassetto);
    QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans"}).contains(carattere.family()),
             qPrintable(carattere.family()));

    if (etichetta != nullptr) {
        const QColor atteso =
            colore.isValid() ? colore : banco_.finestra().palette().color(QPalette::WindowText);
        QCOMPARE(etichetta->palette().color(QPalette::WindowText), atteso);
        QCOMPARE(etichetta->autoFillBackground(), opaca);
        // Labels never take the focus from the keyboard; the result takes it
        // when clicked, for its text to be copied.
        QCOMPARE(etichetta->focusPolicy(),
                 w->objectName() == QLatin1String("Label3") ? Qt::ClickFocus : Qt::NoFocus);
        QCOMPARE(etichetta->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // The text fits: wrapped within the width, the ink of its last line
        // (all but the descent) inside the box.
        if (!adatta)
            QVERIFY(etichetta->heightForWidth(etichetta->width()) -
                        etichetta->fontMetrics().descent() <=
                    etichetta->height());
    }
}

void TestForm8::aCapo_data()
{
    QTest::addColumn<int>("righe"); // at least
    QTest::newRow("Label8") << 3;
    QTest::newRow("Label15") << 3;
}

void TestForm8::aCapo()
{
    QFETCH(int, righe);

    // A caption longer than its label's width shows whole, on several lines
    // within the width, not on one line cut off at it.
    auto* const etichetta = banco_.controllo<QLabel>(QTest::currentDataTag());
    const QFontMetrics misure = etichetta->fontMetrics();
    QVERIFY(misure.horizontalAdvance(etichetta->text()) > etichetta->width());
    const int linee = prova::righeDiInchiostro(*etichetta);
    QVERIFY2(linee >= righe, qPrintable(QStringLiteral("%1 lines of text").arg(linee)));
}

void TestForm8::immagini()
{
    struct Attesa
    {
        const char* nome;
        const char* file;
        QSize bitmap;
    };
    for (const Attesa& a : {Attesa{"Picture1", ":/picture1.bmp", {242, 145}},
                            Attesa{"Picture2", ":/picture2.bmp", {151, 82}}}) {
        auto* const box = banco_.controllo<QFrame>(a.nome);
        QCOMPARE(box->geometry(), prova::posto(a.nome).geometria);
        const QImage vista = box->grab().toImage();
        // Inside the sunken border the picture starts at its top-left corner,
        // unscaled: its light cyan background and no scaling blur.
        const QPoint dentro(4, 4);
        QCOMPARE(QColor(vista.pixel(dentro)), QColor(0x80, 0xFF, 0xFF));
        // Every pixel inside the border is the bitmap's own, cut off where
        // the box ends.
        const QImage bitmap(QString::fromLatin1(a.file));
        QCOMPARE(bitmap.size(), a.bitmap);
        const QRect interno = box->contentsRect();
        QCOMPARE(
            box->grab(interno).toImage().convertToFormat(QImage::Format_RGB32),
            bitmap.copy(QRect(QPoint(0, 0), interno.size())).convertToFormat(QImage::Format_RGB32));
        QVERIFY(box->focusPolicy() & Qt::TabFocus);
    }
}

void TestForm8::avvio()
{
    QCOMPARE(banco_.finestra().windowTitle(), QString::fromUtf8(prova::titolo));
    QCOMPARE(banco_.controllo<QLineEdit>("Text1")->text(), QStringLiteral("1"));
    QCOMPARE(banco_.controllo<QLineEdit>("Text2")->text(), QStringLiteral("1"));
    QVERIFY(banco_.controllo<QLabel>("Label3")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), banco_.controllo<QWidget>("Command1"));
    // Restored on the offscreen platform's 800 × 800 screen: nine tenths of
    // its width, and the form's height with room for the scroll bar below.
    ui::Form8& finestra = banco_.finestra();
    QCOMPARE(finestra.screen()->availableGeometry().size(), QSize(800, 800));
    const int barra = finestra.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QCOMPARE(finestra.size(), QSize(720, 566 + barra));
    QCOMPARE(finestra.size(), prova::misuraRipristinata(QSize(800, 800), barra));
    // It can be made no smaller than the client area it always had when
    // restored, 4680 × 3195 twips.
    QCOMPARE(finestra.minimumSize(), QSize(312, 213));
}

void TestForm8::ordineTab()
{
    // Tab from "Calcolo" round to it again, then Shift+Tab round the other
    // way: the five stops in order and no other, not even the result.
    const QStringList avanti{"Command1", "Text2", "Text1", "Picture1", "Picture2"};
    const QStringList indietro{"Command1", "Picture2", "Picture1", "Text1", "Text2"};
    for (const bool versoAvanti : {true, false}) {
        QStringList fermate{QApplication::focusWidget()->objectName()};
        // No more presses than the form has controls.
        for (int passo = 0; passo < 18; ++passo) {
            if (versoAvanti)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            const QString nome = QApplication::focusWidget()->objectName();
            if (nome == fermate.front())
                break;
            fermate << nome;
        }
        QCOMPARE(fermate.join(QStringLiteral(" → ")),
                 (versoAvanti ? avanti : indietro).join(QStringLiteral(" → ")));
    }
}

void TestForm8::avviaRun_data()
{
    QTest::addColumn<QString>("dove");
    QTest::addColumn<int>("tasto"); // 0: a mouse click
    QTest::addColumn<QString>("atteso");

    QTest::newRow("clic") << "Command1" << 0 << "114";
    QTest::newRow("spazio") << "Command1" << int(Qt::Key_Space) << "114";
    QTest::newRow("invio") << "Command1" << int(Qt::Key_Return) << "114";
    QTest::newRow("tastierinoinvio") << "Command1" << int(Qt::Key_Enter) << "114";
    // No default button: Enter in a data field does not start a run.
    QTest::newRow("invionelcampo") << "Text1" << int(Qt::Key_Return) << "";
    QTest::newRow("invionellangolo") << "Text2" << int(Qt::Key_Enter) << "";
}

void TestForm8::avviaRun()
{
    QFETCH(QString, dove);
    QFETCH(int, tasto);
    QFETCH(QString, atteso);

    auto* const bersaglio = banco_.controllo<QWidget>(qPrintable(dove));
    bersaglio->setFocus();
    if (tasto == 0)
        QTest::mouseClick(bersaglio, Qt::LeftButton);
    else
        QTest::keyClick(bersaglio, static_cast<Qt::Key>(tasto));
    QCOMPARE(banco_.controllo<QLabel>("Label3")->text(), atteso);
}

void TestForm8::risultato_data()
{
    QTest::addColumn<QString>("profondita");
    QTest::addColumn<QString>("angolo");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("esempio") << "1000"
                             << "7"
                             << "16288";
    QTest::newRow("negativa") << "-1000"
                              << "7"
                              << "-16289";
    QTest::newRow("virgola") << "12,5"
                             << "1"
                             << "1374";
    QTest::newRow("centottanta") << "1000"
                                 << "180"
                                 << "-753695996";
    QTest::newRow("esponente") << "1000"
                               << "0.000000000001"
                               << "1.14591655817596E+17";
}

void TestForm8::risultato()
{
    QFETCH(QString, profondita);
    QFETCH(QString, angolo);
    QFETCH(QString, atteso);
    calcola(profondita, angolo);
    QCOMPARE(banco_.controllo<QLabel>("Label3")->text(), atteso);
}

void TestForm8::bordoDelRisultato()
{
    // A single line all round, in the text's colour, before a run and after.
    auto* const risultato = banco_.controllo<QLabel>("Label3");
    for (const char* quando : {"before the run", "after the run"}) {
        const QImage vista = risultato->grab().toImage();
        const QRgb linea = risultato->palette().color(QPalette::WindowText).rgb();
        const int destra = vista.width() - 1;
        const int basso = vista.height() - 1;
        for (int x = 0; x <= destra; ++x)
            QVERIFY2((vista.pixel(x, 0) | 0xFF000000) == linea &&
                         (vista.pixel(x, basso) | 0xFF000000) == linea,
                     quando);
        for (int y = 0; y <= basso; ++y)
            QVERIFY2((vista.pixel(0, y) | 0xFF000000) == linea &&
                         (vista.pixel(destra, y) | 0xFF000000) == linea,
                     quando);
        calcola(QStringLiteral("1000"), QStringLiteral("7"));
    }
}

void TestForm8::graficoPrimaDelRun()
{
    ingrandisci();
    const QImage vista = schermata();
    // The axes and a grid line, in the foreground colour.
    for (int y = 400; y <= 549; ++y)
        QCOMPARE(vista.pixel(33, y), nero);
    for (int x = 33; x <= 258; ++x)
        QCOMPARE(vista.pixel(x, 549), nero);
    for (int y = 400; y <= 549; ++y)
        QCOMPARE(vista.pixel(248, y), nero); // the 50° line
    // Dots every 21 twips along the 100 km line leave gaps between them.
    QVERIFY(vista.pixel(pixel(521, 6000)) == nero);
    QVERIFY(vista.pixel(35, 400) != nero);
    // No curve until the first run.
    const QRect grafico(33, 400, 226, 200);
    for (int y = grafico.top(); y <= grafico.bottom(); ++y)
        for (int x = grafico.left(); x <= grafico.right(); ++x)
            QVERIFY(vista.pixel(x, y) != blu);
}

void TestForm8::graficoDopoIlRun()
{
    ingrandisci();
    // Deep enough that the curve runs along the 100 km line up to 11°, clear
    // of the "100 Km" label over the corner.
    calcola("10000", "7");
    const auto controllaCurva = [this] {
        const QImage vista = schermata();
        QCOMPARE(pixelCurva(10000, 8).y(), 400);
        for (const double b : {8.0, 12.0, 20.0, 45.0, 49.5})
            QCOMPARE(vista.pixel(pixelCurva(10000, b)), blu);
        // The frame stays where the curve does not cover it.
        QCOMPARE(vista.pixel(33, 500), nero);
        QCOMPARE(vista.pixel(100, 549), nero);
    };
    controllaCurva();
    // Kept across repaints, also after the window was made larger.
    banco_.finestra().repaint();
    controllaCurva();
    banco_.finestra().resize(900, 760);
    QTest::qWait(50);
    controllaCurva();
}

void TestForm8::curvaSullAsse()
{
    // A depth of 1 draws the curve on the horizontal axis's own row: a
    // repaint must not draw the frame over it again.
    ingrandisci();
    calcola("1", "1");
    banco_.finestra().repaint();
    const QImage vista = schermata();
    QCOMPARE(pixelCurva(1, 20).y(), 549);
    QCOMPARE(vista.pixel(pixelCurva(1, 20)), blu);
    QCOMPARE(vista.pixel(pixelCurva(1, 45)), blu);
}

void TestForm8::letturaSottoIlPuntatore_data()
{
    QTest::addColumn<QString>("profondita");
    QTest::addColumn<QString>("angolo");
    QTest::addColumn<QPoint>("punto");   // logical pixels of the window
    QTest::addColumn<QString>("atteso"); // empty: no tooltip

    // The tooltip's reading, from the rule: the middle of the pixel is
    // (x + 0.5) * 15 twips across, (twips - 500) / 64.4 degrees, shown to a
    // tenth and held within the curve's 1° to 50°; the distance there in
    // whole metres, or beyond the 100 km line.
    const auto lettura = [](const char* h, int x) {
        const double b = std::clamp(std::round(((x + 0.5) * 15 - 500) / 64.4 * 10) / 10, 1.0, 50.0);
        const double d = prova::distanza(std::stod(h), b);
        const QString distanza =
            d > prova::tetto
                ? QStringLiteral("d oltre 100 km")
                : QStringLiteral("d = %1 m").arg(QString::fromStdString(prova::metriInteri(d)));
        return QStringLiteral("Per h = %1 m e b = %2°: %3")
            .arg(QLatin1String(h), QString::number(b, 'f', 1), distanza);
    };
    // The grid runs from 500 to 3720 twips across (pixels 33 to 248) and
    // from 6000 to 8240 down (pixels 400 to 549).
    QTest::newRow("esempio") << "1000"
                             << "7" << QPoint(63, 450) << lettura("1000", 63);
    QCOMPARE(lettura("1000", 63), QStringLiteral("Per h = 1000 m e b = 7.0°: d = 16288 m"));
    QTest::newRow("cima") << "1000"
                          << "7" << QPoint(100, 400) << lettura("1000", 100);
    // The pixels of the 50° line and of the curve's first point.
    QTest::newRow("asse") << "1000"
                          << "7" << QPoint(248, 549) << lettura("1000", 248);
    QCOMPARE(lettura("1000", 248), QStringLiteral("Per h = 1000 m e b = 50.0°: d = 1678 m"));
    QTest::newRow("1grado") << "1000"
                            << "7" << QPoint(37, 450) << lettura("1000", 37);
    // Under "100 Km" and "0        0", which lie over the grid's corners.
    QTest::newRow("sotto100Km") << "1000"
                                << "7" << QPoint(40, 402) << lettura("1000", 40);
    QTest::newRow("sotto0") << "1000"
                            << "7" << QPoint(38, 545) << lettura("1000", 38);
    QTest::newRow("oltre100km") << "10000"
                                << "7" << QPoint(54, 500) << lettura("10000", 54);
    QCOMPARE(lettura("10000", 54), QStringLiteral("Per h = 10000 m e b = 4.9°: d oltre 100 km"));
    QTest::newRow("negativa") << "-1000"
                              << "7" << QPoint(150, 420) << lettura("-1000", 150);
    // A run that fails on its zero angle has drawn the whole curve first.
    QTest::newRow("angolozero") << "1000"
                                << "0" << QPoint(120, 480) << lettura("1000", 120);
    // No curve: before 1°, off the grid, and after a run that stopped
    // before its curve.
    QTest::newRow("primadi1grado") << "1000"
                                   << "7" << QPoint(36, 450) << "";
    QTest::newRow("sinistra") << "1000"
                              << "7" << QPoint(20, 450) << "";
    QTest::newRow("sopra") << "1000"
                           << "7" << QPoint(63, 399) << "";
    QTest::newRow("sotto") << "-1000"
                           << "7" << QPoint(63, 551) << "";
    QTest::newRow("destra") << "1000"
                            << "7" << QPoint(249, 450) << "";
    QTest::newRow("profonditaenorme")
        << "1" + QString(308, QLatin1Char('0')) << "7" << QPoint(63, 450) << "";
}

void TestForm8::letturaSottoIlPuntatore()
{
    QFETCH(QString, profondita);
    QFETCH(QString, angolo);
    QFETCH(QPoint, punto);
    QFETCH(QString, atteso);

    ingrandisci();
    ui::Form8& finestra = banco_.finestra();
    // The tooltip the window shows when the pointer rests at punto: Qt asks
    // the widget under the pointer, and its parents in turn.
    const auto chiedi = [&finestra, punto]() -> QString {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("(an old tooltip stays)");
        QWidget* const sotto = finestra.childAt(punto);
        QWidget* const chiesto = sotto != nullptr ? sotto : &finestra;
        QHelpEvent domanda(QEvent::ToolTip, chiesto->mapFrom(&finestra, punto),
                           finestra.mapToGlobal(punto));
        QApplication::sendEvent(chiesto, &domanda);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Nothing before the first run.
    QCOMPARE(chiedi(), QString());
    const bool fallisce = angolo == QLatin1String("0") || profondita.size() > 300;
    if (fallisce)
        banco_.sorvegliante().attendi();
    calcola(profondita, angolo);
    QCOMPARE(banco_.sorvegliante().visti.size(), std::size_t{fallisce ? 1U : 0U});
    QCOMPARE(chiedi(), atteso);
    // Kept for the chart the window keeps, until the next run.
    finestra.repaint();
    QCOMPARE(chiedi(), atteso);
    QToolTip::hideText();
}

MISURA_TEST_MAIN(TestForm8)
#include "test_form8.moc"
