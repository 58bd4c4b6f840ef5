// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the window are Italian whatever the locale (CTest runs
// this in the C locale with English asked for), and the result can be
// selected and copied: with the mouse and Ctrl+C, or with its menu.

#include "finestradiprova.h"

#include "programma/applicazione.h"
#include "ui/fabbricaaccessibile.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace {

// The text of an action as the user reads it: no mnemonic, no shortcut.
QString comeLetta(const QAction* azione)
{
    return azione->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

QStringList voci(const QMenu& menu)
{
    QStringList testi;
    for (const QAction* azione : menu.actions())
        if (!azione->isSeparator())
            testi << comeLetta(azione);
    return testi;
}

QAction* voce(const QMenu& menu, const QString& testo)
{
    for (QAction* azione : menu.actions())
        if (comeLetta(azione) == testo)
            return azione;
    return nullptr;
}

} // namespace

class TestTestiQt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuDeiCampi();
    void pulsantiDeiMessaggi();
    void menuDelleBarre();
    void risultatoCopiato_data();
    void risultatoCopiato();
    void risultatoConIlMenu_data();
    void risultatoConIlMenu();
    void risultatoFuoriDalTab();

private:
    QLabel* risultato() const { return banco_.controllo<QLabel>("Label3"); }
    void calcola(const char* profondita, const char* angolo) const;

    prova::FinestraDiProva banco_;
};

void TestTestiQt::initTestCase()
{
    const QString catalogo =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm");
    QVERIFY2(QFile::exists(catalogo),
             qPrintable(catalogo + " is missing: qt6-translations-l10n is not installed "
                                   "(scripts/dipendenze test installs it)"));
}

void TestTestiQt::init()
{
    QGuiApplication::clipboard()->clear();
    QVERIFY(banco_.apri(true));
}

void TestTestiQt::cleanup()
{
    QVERIFY2(banco_.chiudi(), "a dialog appeared that the test did not expect");
}

void TestTestiQt::calcola(const char* profondita, const char* angolo) const
{
    banco_.controllo<QLineEdit>("Text1")->setText(QString::fromLatin1(profondita));
    banco_.controllo<QLineEdit>("Text2")->setText(QString::fromLatin1(angolo));
    QTest::mouseClick(banco_.controllo<QPushButton>("Command1"), Qt::LeftButton);
}

void TestTestiQt::menuDeiCampi()
{
    const QStringList italiano{"Annulla", "Rifai",   "Taglia",         "Copia",
                               "Incolla", "Elimina", "Seleziona tutto"};
    for (const char* nome : {"Text1", "Text2"}) {
        const std::unique_ptr<QMenu> menu(
            banco_.controllo<QLineEdit>(nome)->createStandardContextMenu());
        QCOMPARE(voci(*menu), italiano);
    }
}

void TestTestiQt::pulsantiDeiMessaggi()
{
    // The failure's message box has Qt's OK, which reads the same in Italian;
    // its other standard buttons show that Qt's own texts are translated.
    QMessageBox scatola(QMessageBox::Critical, QString(), QString(),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
    QStringList testi;
    for (const QAbstractButton* pulsante : scatola.buttons())
        testi << pulsante->text().remove(QLatin1Char('&'));
    testi.sort();
    QCOMPARE(testi, QStringList({"Annulla", "Chiudi", "OK"}));
}

void TestTestiQt::menuDelleBarre()
{
    // Smaller than the form, the window scrolls; each bar's menu is Qt's.
    ui::Form8& finestra = banco_.finestra();
    finestra.resize(finestra.minimumSize());
    auto* const area = finestra.findChild<QScrollArea*>();
    QVERIFY(area != nullptr);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    const struct
    {
        QScrollBar* barra;
        QStringList voci;
    } barre[] = {
        {area->verticalScrollBar(),
         {"Scorri qui", "Cima", "Fondo", "Pagina su", "Pagina giù", "Scorri in alto",
          "Scorri in basso"}},
        {area->horizontalScrollBar(),
         {"Scorri qui", "Margine sinistro", "Margine destro", "Pagina a sinistra",
          "Pagina a destra", "Scorri a sinistra", "Scorri a destra"}},
    };
    for (const auto& b : barre) {
        // The menu waits for a choice: it is read, then closed.
        QStringList lette;
        QTimer::singleShot(0, this, [&lette] {
            if (auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                lette = voci(*menu);
                menu->close();
            }
        });
        const QPoint dentro = b.barra->rect().center();
        QContextMenuEvent richiesta(QContextMenuEvent::Mouse, dentro, b.barra->mapToGlobal(dentro));
        QApplication::sendEvent(b.barra, &richiesta);
        QCOMPARE(lette, b.voci);
    }
}

void TestTestiQt::risultatoCopiato_data()
{
    QTest::addColumn<bool>("doppioClic"); // else a click, then Ctrl+A
    QTest::newRow("doppio clic") << true;
    QTest::newRow("clic e Ctrl+A") << false;
}

void TestTestiQt::risultatoCopiato()
{
    QFETCH(bool, doppioClic);
    calcola("1000", "7");
    QLabel* const etichetta = risultato();
    QCOMPARE(etichetta->text(), QStringLiteral("16288"));

    // On the number, inside the border.
    const QPoint sulTesto = etichetta->contentsRect().topLeft() + QPoint(6, 10);
    if (doppioClic) {
        // A double click selects the word under the pointer: the number.
        QTest::mouseDClick(etichetta, Qt::LeftButton, Qt::NoModifier, sulTesto);
    } else {
        QTest::mouseClick(etichetta, Qt::LeftButton, Qt::NoModifier, sulTesto);
        QCOMPARE(QApplication::focusWidget(), etichetta);
        QTest::keyClick(etichetta, Qt::Key_A, Qt::ControlModifier);
    }
    QCOMPARE(etichetta->selectedText(), QStringLiteral("16288"));
    QTest::keyClick(etichetta, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16288"));
}

void TestTestiQt::risultatoConIlMenu_data()
{
    QTest::addColumn<bool>("selezione"); // a part selected first
    QTest::newRow("tutto") << false;
    QTest::newRow("selezione") << true;
}

void TestTestiQt::risultatoConIlMenu()
{
    QFETCH(bool, selezione);
    calcola("-1000", "7");
    QLabel* const etichetta = risultato();
    QCOMPARE(etichetta->text(), QStringLiteral("-16289"));
    if (selezione)
        etichetta->setSelection(1, 3);
    const QPoint dentro = etichetta->rect().center();
    QContextMenuEvent richiesta(QContextMenuEvent::Mouse, dentro, etichetta->mapToGlobal(dentro));
    QApplication::sendEvent(etichetta, &richiesta);
    // The label's own menu, which pops up without waiting.
    auto* const menu = etichetta->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(voci(*menu), QStringList{"Copia"});
    voce(*menu, QStringLiteral("Copia"))->trigger();
    menu->close();
    // What is selected, else the whole number.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             selezione ? QStringLiteral("162") : QStringLiteral("-16289"));
}

void TestTestiQt::risultatoFuoriDalTab()
{
    // Selectable, the result still never takes the focus from the keyboard
    // and reads to a screen reader as the text it shows.
    QLabel* const etichetta = risultato();
    QCOMPARE(etichetta->focusPolicy(), Qt::ClickFocus);
    calcola("1000", "7");
    QAccessibleInterface* const interfaccia = QAccessible::queryAccessibleInterface(etichetta);
    QCOMPARE(interfaccia->role(), QAccessible::StaticText);
    QCOMPARE(interfaccia->text(QAccessible::Name), QStringLiteral("16288"));
    // Once round the five controls that Tab reaches, and back.
    for (int giro = 0; giro < 5; ++giro) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != etichetta);
    }
    QCOMPARE(QApplication::focusWidget(), banco_.controllo<QWidget>("Command1"));
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    // The program's own start, which loads Qt's Italian texts.
    programma::presentaApplicazione();
    ui::installaInterfacceAccessibili();
    TestTestiQt prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "test_testiqt.moc"
