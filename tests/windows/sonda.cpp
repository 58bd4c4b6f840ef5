// SPDX-License-Identifier: GPL-3.0-or-later
// What the real program under wine should show, worked out on the same
// platform, screen and fonts as the program itself, in a window of the same
// size that is never shown on the screen:
//
//   sonda carattere
//       prints the family of the font the window's texts are drawn with;
//   sonda centro NOME LARGHEZZA ALTEZZA
//       prints where the control NOME's centre is, in device pixels from the
//       client area's top-left corner, in a window of that many device pixels;
//   sonda etichette LARGHEZZA ALTEZZA
//       checks that every label of a window of that many device pixels shows
//       its whole text, the worked example in its three lines; exits 1 and
//       names each one that does not;
//   sonda vuota
//       shows a plain white Qt window called "vuota" maximized until it is
//       closed: what the platform does with a window that is not the
//       program's;
//   sonda confronta SCHERMATA PROFONDITA ANGOLO RISULTATO
//       compares a screenshot of the client area after a run with these texts
//       with the chart the rule draws for them, and every label with the
//       label after the same run here, the result's showing RISULTATO; exits
//       1 and says where they differ.

#include "graficoatteso.h"
#include "testointero.h"

#include "ui/form8.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdio>

namespace {

// The window at the screenshot's size, laid out and "visible" without ever
// reaching the screen, so that the run's window keeps the only one.
void prepara(ui::Form8& finestra, QSize dispositivo, double r)
{
    finestra.setAttribute(Qt::WA_DontShowOnScreen);
    finestra.resize(static_cast<int>(std::lround(dispositivo.width() / r)),
                    static_cast<int>(std::lround(dispositivo.height() / r)));
    finestra.show();
}

QRect inDispositivo(const QRect& logico, double r)
{
    return QRect(QPoint(static_cast<int>(std::lround(logico.left() * r)),
                        static_cast<int>(std::lround(logico.top() * r))),
                 QSize(static_cast<int>(std::lround(logico.width() * r)),
                       static_cast<int>(std::lround(logico.height() * r))));
}

// The same colours pixel by pixel, whatever the two images' formats.
bool uguali(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) | 0xFF000000) != (b.pixel(x, y) | 0xFF000000))
                return false;
    return true;
}

int centro(const char* nome, QSize dispositivo, double r)
{
    ui::Form8 finestra;
    prepara(finestra, dispositivo, r);
    const auto* controllo = finestra.findChild<QWidget*>(QString::fromLatin1(nome));
    if (controllo == nullptr) {
        std::fprintf(stderr, "sonda: no control %s\n", nome);
        return 1;
    }
    const QPoint c = inDispositivo(controllo->geometry(), r).center();
    std::printf("%d %d\n", c.x(), c.y());
    return 0;
}

int etichette(QSize dispositivo, double r)
{
    ui::Form8 finestra;
    prepara(finestra, dispositivo, r);
    int tagliate = 0;
    for (const QLabel* etichetta : finestra.findChildren<QLabel*>()) {
        const QString tagliato = prova::testoTagliato(*etichetta, r);
        if (etichetta->objectName().startsWith(QLatin1String("Label")) && !tagliato.isEmpty()) {
            std::fprintf(stderr, "sonda: %s\n", qPrintable(tagliato));
            ++tagliate;
        }
    }
    const int righe =
        prova::righeDiInchiostro(*finestra.findChild<QLabel*>(QStringLiteral("Label15")));
    if (righe != prova::righeEsempio) {
        std::fprintf(stderr, "sonda: the worked example shows %d lines\n", righe);
        ++tagliate;
    }
    return tagliate == 0 ? 0 : 1;
}

int vuota()
{
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("vuota"));
    QPalette bianca = finestra.palette();
    bianca.setColor(QPalette::Window, Qt::white);
    finestra.setPalette(bianca);
    finestra.setAutoFillBackground(true);
    finestra.showMaximized();
    return QApplication::exec();
}

int carattere()
{
    const ui::Form8 finestra;
    std::printf("%s\n", qPrintable(QFontInfo(finestra.font()).family()));
    return 0;
}

int confronta(const QString& schermata, const char* profondita, const char* angolo,
              const char* risultato, double r)
{
    QImage vista(schermata);
    if (vista.isNull()) {
        std::fprintf(stderr, "sonda: cannot read %s\n", qPrintable(schermata));
        return 1;
    }
    vista = vista.convertToFormat(QImage::Format_RGB32);
    ui::Form8 finestra;
    prepara(finestra, vista.size(), r);

    const QPalette& p = finestra.palette();
    const prova::ColoriGrafico colori{p.color(QPalette::Window).rgb(),
                                      p.color(QPalette::WindowText).rgb(), qRgb(0, 0, 255)};
    const QImage atteso =
        prova::graficoAtteso(prova::registraRun(profondita, angolo), vista.size(), r, colori);
    QString differenze = prova::confrontaStriscia(vista, atteso, r, finestra);

    // Every label as this platform draws it after the same run, over the
    // same chart where it lets the chart through.
    finestra.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromUtf8(profondita));
    finestra.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QString::fromUtf8(angolo));
    finestra.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    const QImage qui = finestra.grab().toImage();
    if (finestra.findChild<QLabel*>(QStringLiteral("Label3"))->text() !=
        QString::fromUtf8(risultato))
        differenze += QStringLiteral("%1the run here does not show \"%2\"")
                          .arg(differenze.isEmpty() ? QString() : QStringLiteral("; "))
                          .arg(QString::fromUtf8(risultato));
    for (const QLabel* etichetta : finestra.findChildren<QLabel*>()) {
        if (!etichetta->objectName().startsWith(QLatin1String("Label")))
            continue;
        const QRect zona =
            inDispositivo(QRect(etichetta->mapTo(&finestra, QPoint(0, 0)), etichetta->size()), r);
        if (!uguali(vista.copy(zona), qui.copy(zona)))
            differenze += QStringLiteral("%1%2 at (%3, %4) differs")
                              .arg(differenze.isEmpty() ? QString() : QStringLiteral("; "))
                              .arg(etichetta->objectName())
                              .arg(zona.x())
                              .arg(zona.y());
    }

    if (!differenze.isEmpty()) {
        std::fprintf(stderr, "sonda: %s\n", qPrintable(differenze));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    const double r = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QStringList argomenti = QApplication::arguments();
    if (argomenti.size() == 2 && argomenti[1] == QLatin1String("carattere"))
        return carattere();
    if (argomenti.size() == 2 && argomenti[1] == QLatin1String("vuota"))
        return vuota();
    if (argomenti.size() == 5 && argomenti[1] == QLatin1String("centro"))
        return centro(argv[2], QSize(argomenti[3].toInt(), argomenti[4].toInt()), r);
    if (argomenti.size() == 4 && argomenti[1] == QLatin1String("etichette"))
        return etichette(QSize(argomenti[2].toInt(), argomenti[3].toInt()), r);
    if (argomenti.size() == 6 && argomenti[1] == QLatin1String("confronta"))
        return confronta(argomenti[2], argv[3], argv[4], argv[5], r);
    std::fprintf(stderr, "usage: sonda carattere\n"
                         "       sonda centro NOME LARGHEZZA ALTEZZA\n"
                         "       sonda etichette LARGHEZZA ALTEZZA\n"
                         "       sonda vuota\n"
                         "       sonda confronta SCHERMATA PROFONDITA ANGOLO RISULTATO\n");
    return 2;
}
