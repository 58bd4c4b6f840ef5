// SPDX-License-Identifier: GPL-3.0-or-later
// The window in a face other than its own, as on a machine that has only that
// face: CTest gives each run the font files in MISURA_CARATTERI (separated by
// colons), the family the window must then choose in MISURA_FAMIGLIA and the
// screen's device pixel ratio in MISURA_RAPPORTO. Every label shows its whole
// text inside its box, the worked example reads in its three lines, no two
// controls overlap, none but the two labels at the chart's corners lies on
// the chart, the chart is exact, and a label whose text fits its box in the
// table stays as the table places it.

#include "finestradiprova.h"
#include "geometrie.h"
#include "graficoatteso.h"
#include "testointero.h"

#include "ui/fabbricaaccessibile.h"
#include "ui/form8.h"

#include <QApplication>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// The device pixels that a widget touches, as confrontaStriscia counts them.
QRect inDispositivo(const QRect& logico, double r)
{
    return {QPoint(static_cast<int>(std::floor(logico.left() * r)),
                   static_cast<int>(std::floor(logico.top() * r))),
            QPoint(static_cast<int>(std::ceil((logico.right() + 1) * r)) - 1,
                   static_cast<int>(std::ceil((logico.bottom() + 1) * r)) - 1)};
}

double rapporto()
{
    return qEnvironmentVariable("MISURA_RAPPORTO").toDouble();
}

} // namespace

class TestCaratteri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void faccia();
    void testiInteri_data();
    void testiInteri();
    void risultatoIntero();
    void esempioInTreRighe();
    void fermeDoveEntrano_data();
    void fermeDoveEntrano();
    void nessunaSovrapposizione();
    void fuoriDalGrafico();
    void graficoEsatto();

private:
    void calcola() const;

    prova::FinestraDiProva banco_;
};

void TestCaratteri::init()
{
    QVERIFY(banco_.apri());
    QCOMPARE(banco_.finestra().devicePixelRatioF(), rapporto());
}

void TestCaratteri::cleanup()
{
    QVERIFY2(banco_.chiudi(), "a dialog appeared that the test did not expect");
}

void TestCaratteri::calcola() const
{
    banco_.controllo<QLineEdit>("Text1")->setText(QStringLiteral("1000"));
    banco_.controllo<QLineEdit>("Text2")->setText(QStringLiteral("7"));
    QTest::mouseClick(banco_.controllo<QPushButton>("Command1"), Qt::LeftButton);
}

void TestCaratteri::faccia()
{
    // The face this run is about: with no other, the window takes it.
    QCOMPARE(QFontInfo(banco_.finestra().font()).family(), qEnvironmentVariable("MISURA_FAMIGLIA"));
}

void TestCaratteri::testiInteri_data()
{
    QTest::addColumn<QString>("nome");
    for (const prova::Posto& p : prova::posti)
        if (QByteArray(p.nome).startsWith("Label") && QByteArray(p.nome) != "Label3")
            QTest::newRow(p.nome) << QString::fromLatin1(p.nome);
}

void TestCaratteri::testiInteri()
{
    QFETCH(QString, nome);

    const QString tagliato =
        prova::testoTagliato(*banco_.controllo<QLabel>(qPrintable(nome)), rapporto());
    QVERIFY2(tagliato.isEmpty(), qPrintable(tagliato));
}

void TestCaratteri::risultatoIntero()
{
    // The worked example's result, in the result's bordered box.
    calcola();
    const auto* const risultato = banco_.controllo<QLabel>("Label3");
    QCOMPARE(risultato->text(), QStringLiteral("16288"));
    QVERIFY2(risultato->sizeHint().width() <= risultato->width() &&
                 risultato->sizeHint().height() <= risultato->height(),
             qPrintable(QStringLiteral("needs %1 x %2")
                            .arg(risultato->sizeHint().width())
                            .arg(risultato->sizeHint().height())));
}

void TestCaratteri::esempioInTreRighe()
{
    // The blanks after the first two lines end them, and "7°" stays with its
    // "b =".
    QCOMPARE(prova::righeDiInchiostro(*banco_.controllo<QLabel>("Label15")), prova::righeEsempio);
}

void TestCaratteri::fermeDoveEntrano_data()
{
    testiInteri_data();
}

void TestCaratteri::fermeDoveEntrano()
{
    QFETCH(QString, nome);

    // In its box of the table, the text shows whole (and the worked example
    // in three lines): the label stays there. Otherwise it keeps its top-left
    // corner and grows from there.
    auto* const etichetta = banco_.controllo<QLabel>(qPrintable(nome));
    const prova::Posto& posto = prova::posto(qPrintable(nome));
    const double r = rapporto();
    QLabel provino(etichetta->text());
    provino.setFont(etichetta->font());
    provino.setWordWrap(etichetta->wordWrap());
    provino.setAlignment(etichetta->alignment());
    provino.setGeometry(posto.geometria);
    if (posto.adatta) {
        provino.adjustSize();
        QCOMPARE(etichetta->pos(), posto.geometria.topLeft());
        QCOMPARE(etichetta->size(), provino.size());
        return;
    }
    const std::optional<QRect> ink = prova::inchiostro(provino, r);
    const bool entra = ink.has_value() && prova::dentro(*ink, posto.geometria.size(), r) &&
                       (nome != QLatin1String("Label15") ||
                        prova::righeDiInchiostro(provino) == prova::righeEsempio);
    if (entra) {
        QCOMPARE(etichetta->geometry(), posto.geometria);
    } else {
        QCOMPARE(etichetta->pos(), posto.geometria.topLeft());
        QVERIFY(etichetta->width() >= posto.geometria.width());
        QVERIFY(etichetta->height() >= posto.geometria.height());
    }
}

void TestCaratteri::nessunaSovrapposizione()
{
    for (std::size_t i = 0; i < prova::posti.size(); ++i)
        for (std::size_t j = i + 1; j < prova::posti.size(); ++j) {
            const QRect a = banco_.controllo<QWidget>(prova::posti[i].nome)->geometry();
            const QRect b = banco_.controllo<QWidget>(prova::posti[j].nome)->geometry();
            QVERIFY2(!a.intersects(b), qPrintable(QStringLiteral("%1 and %2")
                                                      .arg(QLatin1String(prova::posti[i].nome),
                                                           QLatin1String(prova::posti[j].nome))));
        }
}

void TestCaratteri::fuoriDalGrafico()
{
    // No control touches a device pixel of the chart's frame, but the two
    // labels that lie over its corners, and those no more than their boxes
    // of the table do.
    const double r = rapporto();
    for (const prova::Posto& p : prova::posti) {
        const QRect qui = inDispositivo(banco_.controllo<QWidget>(p.nome)->geometry(), r);
        const bool sullAngolo = prova::sulGrafico(p.nome);
        const QRect tabella = inDispositivo(p.geometria, r);
        for (const QRect& zona : prova::zoneCornice(r)) {
            const QRect comune = qui & zona;
            QVERIFY2(comune.isEmpty() || (sullAngolo && (tabella & zona).contains(comune)), p.nome);
        }
    }
}

void TestCaratteri::graficoEsatto()
{
    calcola();
    ui::Form8& finestra = banco_.finestra();
    const QPixmap presa = finestra.grab();
    const double r = presa.devicePixelRatio();
    const QImage vista = presa.toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette& p = finestra.palette();
    const QImage atteso =
        prova::graficoAtteso(prova::registraRun("1000", "7"), vista.size(), r,
                             {p.color(QPalette::Window).rgb(), p.color(QPalette::WindowText).rgb(),
                              prova::rgb(prova::blu)});
    const QString differenze = prova::confrontaStriscia(vista, atteso, r, finestra);
    QVERIFY2(differenze.isEmpty(), qPrintable(differenze));
}

int main(int argc, char* argv[])
{
    // Only the faces of this run, in a folder of their own that both Qt's
    // font databases read: fontconfig's, through a configuration that names
    // nothing else, and the one that reads a folder.
    QTemporaryDir cartella;
    if (!cartella.isValid())
        qFatal("no temporary directory");
    const QString facce = cartella.filePath(QStringLiteral("facce"));
    QDir().mkpath(facce);
    for (const QString& file : qEnvironmentVariable("MISURA_CARATTERI").split(QLatin1Char(':'))) {
        if (!QFile::copy(file, QDir(facce).filePath(QFileInfo(file).fileName())))
            qFatal("cannot copy %s", qPrintable(file));
    }
    QFile configurazione(cartella.filePath(QStringLiteral("fonts.conf")));
    if (!configurazione.open(QIODevice::WriteOnly) ||
        configurazione.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                                            "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                            "<fontconfig><dir>%1</dir><cachedir>%2</cachedir>"
                                            "</fontconfig>\n")
                                 .arg(facce, cartella.filePath(QStringLiteral("cache")))
                                 .toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(configurazione.fileName()));
    configurazione.close();
    qputenv("FONTCONFIG_FILE", configurazione.fileName().toLocal8Bit());
    qputenv("QT_QPA_FONTDIR", facce.toLocal8Bit());

    // A screen large enough for the whole form at this ratio.
    const QString schermo = cartella.filePath(QStringLiteral("schermo.json"));
    QFile file(schermo);
    const QJsonObject descritto{
        {"name", "schermo"}, {"x", 0}, {"y", 0}, {"width", 3000}, {"height", 2400}};
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{descritto}}}).toJson()) < 0)
        qFatal("cannot write %s", qPrintable(schermo));
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + schermo.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", qgetenv("MISURA_RAPPORTO"));

    QApplication applicazione(argc, argv);
    ui::installaInterfacceAccessibili();
    TestCaratteri prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "test_caratteri.moc"
