// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens smaller than its form, one screen per run: CTest
// gives the offscreen platform the screen in MISURA_SCHERMO as
// "WIDTHxHEIGHT@RATIO" (logical pixels). Restored, the window shows as much of
// the form as the screen allows; scroll bars reach the rest; the control
// that Tab or a screen reader gives the focus, and the result of a run, come
// into view; and the chart stays exact device pixel by device pixel wherever
// the form is scrolled.

#include "finestradiprova.h"
#include "graficoatteso.h"
#include "principale.h"
#include "schermifinti.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Whether the widget lies wholly inside what the scroll area shows.
bool inVista(const QScrollArea& area, const QWidget& w)
{
    const QRect dove(w.mapTo(area.viewport(), QPoint(0, 0)), w.size());
    return area.viewport()->rect().contains(dove);
}

QString descrivi(const QScrollArea& area, const QWidget& w)
{
    return QStringLiteral("%1 at (%2, %3) %4 x %5, the form shown from (%6, %7) %8 x %9")
        .arg(w.objectName())
        .arg(w.mapTo(area.widget(), QPoint(0, 0)).x())
        .arg(w.mapTo(area.widget(), QPoint(0, 0)).y())
        .arg(w.width())
        .arg(w.height())
        .arg(area.horizontalScrollBar()->value())
        .arg(area.verticalScrollBar()->value())
        .arg(area.viewport()->width())
        .arg(area.viewport()->height());
}

// The screen of this run, as CTest gives it in MISURA_SCHERMO:
// "WIDTHxHEIGHT@RATIO", in logical pixels at the platform's own ratio.
std::vector<prova::SchermoFinto> schermoDellaRun()
{
    const QString schermo = qEnvironmentVariable("MISURA_SCHERMO");
    const QRegularExpressionMatch parti =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)@([0-9.]+)$")).match(schermo);
    if (!parti.hasMatch())
        qFatal("MISURA_SCHERMO is '%s', not WIDTHxHEIGHT@RATIO", qPrintable(schermo));
    return {{.nome = schermo,
             .geometria = QRect(0, 0, parti.captured(1).toInt(), parti.captured(2).toInt()),
             .rapporto = parti.captured(3).toDouble()}};
}

} // namespace

class TestPiccoli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void schermoChiesto();
    void ripristinata();
    void ogniControlloRaggiungibile();
    void tabMostraIlFuoco();
    void fuocoDallAccessibilita();
    void risultatoInVista();
    void clicSulRisultato();
    void ritornoAllaFinestra();
    void graficoScorrevole_data();
    void graficoScorrevole();

private:
    [[nodiscard]] QScrollArea& area() const
    {
        auto* const trovata = banco_.finestra().findChild<QScrollArea*>();
        if (trovata == nullptr)
            qFatal("no scroll area");
        return *trovata;
    }

    prova::FinestraDiProva banco_;
};

void TestPiccoli::init()
{
    QVERIFY(banco_.apri(true));
}

void TestPiccoli::cleanup()
{
    QVERIFY2(banco_.chiudi(), "a dialog appeared that the test did not expect");
}

void TestPiccoli::schermoChiesto()
{
    // The window is on the screen that the run asked for.
    const prova::SchermoFinto chiesto = schermoDellaRun().front();
    const QScreen& schermo = *banco_.finestra().screen();
    QCOMPARE(schermo.name(), chiesto.nome);
    QCOMPARE(schermo.geometry(), chiesto.geometria);
    QCOMPARE(schermo.devicePixelRatio(), chiesto.rapporto);
}

void TestPiccoli::ripristinata()
{
    ui::Form8& finestra = banco_.finestra();
    const QSize libero = finestra.screen()->availableGeometry().size();
    const int barra = finestra.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QCOMPARE(finestra.size(), prova::misuraRipristinata(libero, barra));
    // A scroll bar where, and only where, the form does not fit.
    const QScrollArea& a = area();
    QCOMPARE(a.horizontalScrollBar()->isVisible(), a.viewport()->width() < prova::modulo.width());
    QCOMPARE(a.verticalScrollBar()->isVisible(), a.viewport()->height() < prova::modulo.height());
    if (finestra.size().width() >= prova::modulo.width() &&
        finestra.size().height() >= prova::modulo.height())
        QCOMPARE(a.viewport()->size(), finestra.size());

    // It can be made no smaller than the client area it always had when
    // restored, 4680 × 3195 twips, where the screen allows.
    const QSize minimo =
        QSize(312, 213).boundedTo(QSize(libero.width() * 9 / 10, libero.height() * 9 / 10));
    QCOMPARE(finestra.minimumSize(), minimo);
    finestra.resize(60, 40);
    QCOMPARE(finestra.size(), minimo);
}

void TestPiccoli::ogniControlloRaggiungibile()
{
    QScrollArea& a = area();
    QList<QWidget*> tutti = a.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(tutti.size(), 19); // the eighteen controls and the chart
    // Scrolled to each in turn, as far as the scroll bars go, with a few
    // pixels to spare: the form scrolls by up to four logical pixels at a
    // time, to keep the chart on whole device pixels.
    constexpr int agio = 3;
    for (QWidget* const w : tutti) {
        const QPoint dove = w->mapTo(a.widget(), QPoint(0, 0));
        a.horizontalScrollBar()->setValue(dove.x() + w->width() - a.viewport()->width() + agio);
        a.verticalScrollBar()->setValue(dove.y() + w->height() - a.viewport()->height() + agio);
        // Wholly in view where it fits in the window; its top-left corner
        // at least where it does not (the chart, on the smallest screens).
        if (w->width() + agio <= a.viewport()->width() &&
            w->height() + agio <= a.viewport()->height())
            QVERIFY2(inVista(a, *w), qPrintable(descrivi(a, *w)));
        a.horizontalScrollBar()->setValue(dove.x() - agio);
        a.verticalScrollBar()->setValue(dove.y() - agio);
        QVERIFY2(a.viewport()->rect().contains(w->mapTo(a.viewport(), QPoint(0, 0))),
                 qPrintable(descrivi(a, *w)));
    }
}

void TestPiccoli::tabMostraIlFuoco()
{
    QScrollArea& a = area();
    // The form shown from its far corner, away from "Calcolo".
    a.horizontalScrollBar()->setValue(a.horizontalScrollBar()->maximum());
    a.verticalScrollBar()->setValue(a.verticalScrollBar()->maximum());
    for (const Qt::Key tasto : {Qt::Key_Tab, Qt::Key_Backtab})
        for (int passo = 0; passo < 5; ++passo) {
            QTest::keyClick(QApplication::focusWidget(), tasto,
                            tasto == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* const fuoco = QApplication::focusWidget();
            QVERIFY2(inVista(a, *fuoco), qPrintable(descrivi(a, *fuoco)));
        }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
}

void TestPiccoli::fuocoDallAccessibilita()
{
    // A screen reader, or another aid that moves the focus for its user,
    // gives it to a control through the control's accessible interface,
    // without Tab: the control scrolls into view all the same. "Calcolo",
    // which has the focus at start, comes last.
    QScrollArea& a = area();
    const QSize modulo = a.widget()->size();
    for (const char* nome : {"Text2", "Text1", "Picture1", "Picture2", "Label3", "Command1"}) {
        auto* const w = banco_.controllo<QWidget>(nome);
        // The form shown from the corner farthest from it.
        const QPoint centro = w->geometry().center();
        QScrollBar& orizzontale = *a.horizontalScrollBar();
        QScrollBar& verticale = *a.verticalScrollBar();
        orizzontale.setValue(centro.x() < modulo.width() / 2 ? orizzontale.maximum() : 0);
        verticale.setValue(centro.y() < modulo.height() / 2 ? verticale.maximum() : 0);
        QAccessibleActionInterface* const azioni =
            QAccessible::queryAccessibleInterface(w)->actionInterface();
        QVERIFY(azioni != nullptr);
        const QString fuoco = QAccessibleActionInterface::setFocusAction();
        QVERIFY2(azioni->actionNames().contains(fuoco), nome);
        azioni->doAction(fuoco);
        QCOMPARE(QApplication::focusWidget(), w);
        QVERIFY2(inVista(a, *w), qPrintable(descrivi(a, *w)));
    }
}

void TestPiccoli::risultatoInVista()
{
    QScrollArea& a = area();
    auto* const pulsante = banco_.controllo<QPushButton>("Command1");
    auto* const risultato = banco_.controllo<QLabel>("Label3");
    // As small as it goes, with "Calcolo" in view at the left edge: the
    // result beside it lies out of view.
    banco_.finestra().resize(banco_.finestra().minimumSize());
    QTRY_VERIFY(a.viewport()->width() < 336);
    a.ensureWidgetVisible(pulsante, 4, 4);
    a.horizontalScrollBar()->setValue(0);
    QVERIFY(inVista(a, *pulsante));
    QVERIFY(!inVista(a, *risultato));
    QTest::keyClick(pulsante, Qt::Key_Return);
    QCOMPARE(risultato->text(), QStringLiteral("114"));
    QVERIFY2(inVista(a, *risultato), qPrintable(descrivi(a, *risultato)));
}

void TestPiccoli::clicSulRisultato()
{
    // The result half in view at the right edge: a click on it, to select
    // its text, moves nothing under the pointer.
    QScrollArea& a = area();
    banco_.finestra().resize(banco_.finestra().minimumSize());
    auto* const risultato = banco_.controllo<QLabel>("Label3");
    QTRY_VERIFY(a.viewport()->width() < 336);
    a.horizontalScrollBar()->setValue(336 + 30 - a.viewport()->width());
    a.verticalScrollBar()->setValue(272 - 20);
    QVERIFY(!inVista(a, *risultato));
    const QPoint valori(a.horizontalScrollBar()->value(), a.verticalScrollBar()->value());
    QTest::mouseClick(risultato, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(QApplication::focusWidget(), risultato);
    QCOMPARE(QPoint(a.horizontalScrollBar()->value(), a.verticalScrollBar()->value()), valori);
}

void TestPiccoli::ritornoAllaFinestra()
{
    // Back from another window, the focus comes back to "Calcolo" where the
    // form was left scrolled away from it: the form stays where it was.
    QScrollArea& a = area();
    auto* const pulsante = banco_.controllo<QPushButton>("Command1");
    QCOMPARE(QApplication::focusWidget(), pulsante);
    banco_.finestra().resize(banco_.finestra().minimumSize());
    QTRY_VERIFY(a.verticalScrollBar()->isVisible());
    a.horizontalScrollBar()->setValue(a.horizontalScrollBar()->maximum());
    a.verticalScrollBar()->setValue(a.verticalScrollBar()->maximum());
    QVERIFY(!inVista(a, *pulsante));
    const QPoint valori(a.horizontalScrollBar()->value(), a.verticalScrollBar()->value());
    QWidget altra;
    altra.show();
    altra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&altra));
    banco_.finestra().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&banco_.finestra()));
    QCOMPARE(QApplication::focusWidget(), pulsante);
    QCOMPARE(QPoint(a.horizontalScrollBar()->value(), a.verticalScrollBar()->value()), valori);
}

void TestPiccoli::graficoScorrevole_data()
{
    QTest::addColumn<Qt::LayoutDirection>("verso");
    QTest::newRow("da sinistra") << Qt::LeftToRight;
    // As with -reverse: the scroll area lays the form out from the right.
    QTest::newRow("da destra") << Qt::RightToLeft;
}

void TestPiccoli::graficoScorrevole()
{
    QFETCH(Qt::LayoutDirection, verso);
    ui::Form8& finestra = banco_.finestra();
    finestra.setLayoutDirection(verso);
    const double r = finestra.devicePixelRatioF();
    QScrollArea& a = area();
    // Smaller than the form on every screen, so that both bars show.
    finestra.resize(400, 300);
    QTRY_VERIFY(a.verticalScrollBar()->isVisible() && a.horizontalScrollBar()->isVisible());
    banco_.controllo<QLineEdit>("Text1")->setText(QStringLiteral("-500"));
    banco_.controllo<QLineEdit>("Text2")->setText(QStringLiteral("7"));
    QTest::keyClick(banco_.controllo<QPushButton>("Command1"), Qt::Key_Return);
    const QPalette& p = finestra.palette();
    const prova::ColoriGrafico colori{p.color(QPalette::Window).rgb(),
                                      p.color(QPalette::WindowText).rgb(), qRgb(0, 0, 255)};
    const QSize modulo = a.widget()->size();
    const QImage atteso =
        prova::graficoAtteso(prova::registraRun("-500", "7"),
                             QSize(static_cast<int>(std::ceil(modulo.width() * r)),
                                   static_cast<int>(std::ceil(modulo.height() * r))),
                             r, colori);

    // Odd places to scroll to: the form moves by whole device pixels only.
    QScrollBar& orizzontale = *a.horizontalScrollBar();
    QScrollBar& verticale = *a.verticalScrollBar();
    const QList<QPoint> posti{{0, 0},     {1, 1},   {37, 123}, {3, 201},
                              {101, 263}, {0, 999}, {999, 999}};
    for (const QPoint& posto : posti) {
        orizzontale.setValue(posto.x());
        verticale.setValue(posto.y());
        // At the desktops' usual ratios, whole numbers and quarters, the
        // form's corner lies on a whole device pixel of the window.
        const QPointF angolo = QPointF(a.widget()->mapTo(&finestra, QPoint(0, 0))) * r;
        if (std::fmod(r * 4, 1) == 0)
            QVERIFY2(
                angolo == QPointF(angolo.toPoint()),
                qPrintable(QStringLiteral("scrolled to (%1, %2): the form at (%3, %4) at ratio %5")
                               .arg(orizzontale.value())
                               .arg(verticale.value())
                               .arg(angolo.x())
                               .arg(angolo.y())
                               .arg(r)));
        const QPixmap presa = finestra.grab();
        QCOMPARE(presa.devicePixelRatio(), r);
        const QImage vista = presa.toImage().convertToFormat(QImage::Format_RGB32);
        const QString differenze = prova::confrontaStriscia(vista, atteso, r, finestra);
        QVERIFY2(differenze.isEmpty(), qPrintable(QStringLiteral("scrolled to (%1, %2): %3")
                                                      .arg(orizzontale.value())
                                                      .arg(verticale.value())
                                                      .arg(differenze)));
    }
}

MISURA_TEST_MAIN_SCHERMI(TestPiccoli, schermoDellaRun())

#include "test_piccoli.moc"
