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
//   sonda confronta SCHERMATA PROFONDITA ANGOLO RISULTATO
//       compares a screenshot of the client area after a run with these texts
//       with the chart the rule draws for them, and the result's label with
//       the label showing RISULTATO; exits 1 and says where they differ.

#include "graficoatteso.h"

#include "ui/form8.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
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

    // The result as this platform draws the label that shows it.
    auto* etichetta = finestra.findChild<QLabel*>(QStringLiteral("Label3"));
    etichetta->setText(QString::fromUtf8(risultato));
    const QRect zona = inDispositivo(etichetta->geometry(), r);
    if (!uguali(vista.copy(zona), etichetta->grab().toImage()))
        differenze += QStringLiteral("%1the result's label at (%2, %3) does not show \"%4\"")
                          .arg(differenze.isEmpty() ? QString() : QStringLiteral("; "))
                          .arg(zona.x())
                          .arg(zona.y())
                          .arg(QString::fromUtf8(risultato));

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
    if (argomenti.size() == 5 && argomenti[1] == QLatin1String("centro"))
        return centro(argv[2], QSize(argomenti[3].toInt(), argomenti[4].toInt()), r);
    if (argomenti.size() == 6 && argomenti[1] == QLatin1String("confronta"))
        return confronta(argomenti[2], argv[3], argv[4], argv[5], r);
    std::fprintf(stderr, "usage: sonda carattere\n"
                         "       sonda centro NOME LARGHEZZA ALTEZZA\n"
                         "       sonda confronta SCHERMATA PROFONDITA ANGOLO RISULTATO\n");
    return 2;
}
