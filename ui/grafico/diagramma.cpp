// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grafico/diagramma.h"

#include "calc/distanza.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ui {

namespace {

const char* const nomeDiagramma = "Diagramma della distanza in funzione dell'angolo di depressione";

const char* const assi = "La distanza d, da 0 a 100 km verso l'alto, in funzione dell'angolo di "
                         "depressione b, da 0° a 50° verso destra.";

const char* const senzaCurva = "Nessuna curva: la disegna il pulsante Calcolo.";

const char* const senzaFine =
    "L'ultimo calcolo non è riuscito: la curva può mancare o essere incompleta.";

QString testo(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// "a 5° 22860 m", in whole metres like the result; on the 100 km line, what
// the curve hides beyond it is said instead.
QString lettura(const calc::PuntoCurva& punto)
{
    const QString angolo = QString::number(punto.angolo) + QStringLiteral("°");
    if (punto.oltre)
        return QStringLiteral("a %1 oltre 100 km").arg(angolo);
    return QStringLiteral("a %1 %2 m")
        .arg(angolo, QString::fromStdString(calc::testorisultato(punto.distanza)));
}

// The widget's place in the window, in logical pixels: the chart's strip
// with a logical pixel to spare all round, so that every device pixel the
// chart reaches lies inside it at any device pixel ratio.
constexpr int sinistraWidget = static_cast<int>(calc::cornice::origineX) / 15 - 1;
constexpr int cimaWidget = static_cast<int>(calc::cornice::cimaY) / 15 - 1;
constexpr int destraWidget = static_cast<int>(calc::cornice::fineAsseX) / 15 + 2;

// The tooltip over the grid at punto, in logical pixels of the form, for
// what the last run drew: the angle under the pointer and the curve's
// distance there, as the worked example beside the chart writes them, and
// where the pointer keeps that reading (its pixel's column of the grid).
std::optional<std::pair<QString, QRect>> suggerimento(QPoint punto, const calc::Esito& esito)
{
    using namespace calc::cornice;
    // The twips that the pixel under the pointer covers, which must touch
    // the grid.
    const auto da = [](int pixel) {
        return pixel * twipsPerPixel;
    };
    const auto a = [](int pixel) {
        return (pixel + 1) * twipsPerPixel;
    };
    if (!(a(punto.x()) > origineX && da(punto.x()) <= origineX + larghezza &&
          a(punto.y()) > cimaY && da(punto.y()) <= origineY))
        return std::nullopt;
    const std::optional<calc::PuntoCurva> letto =
        calc::letturagrafico(esito, da(punto.x()), a(punto.x()));
    if (!letto)
        return std::nullopt;
    const QString distanza =
        letto->oltre ? QStringLiteral("d oltre 100 km")
                     : QStringLiteral("d = %1 m")
                           .arg(QString::fromStdString(calc::testorisultato(letto->distanza)));
    const QRect griglia =
        rettangoloDaTwips(static_cast<int>(origineX), static_cast<int>(cimaY),
                          static_cast<int>(larghezza), static_cast<int>(origineY - cimaY));
    return std::pair{QStringLiteral("Per h = %1 m e b = %2°: %3")
                         .arg(QString::number(*esito.profondita),
                              QString::number(letto->angolo, 'f', 1), distanza),
                     QRect(punto.x(), griglia.top(), 1, griglia.height() + 1)};
}

} // namespace

Diagramma::Diagramma(QWidget* modulo)
    : QWidget(modulo), descrizione_(testo(assi) + QLatin1Char(' ') + testo(senzaCurva))
{
    setObjectName(QStringLiteral("Diagramma"));
    seguiModulo(modulo->size());
}

QString Diagramma::nome()
{
    return testo(nomeDiagramma);
}

QRect Diagramma::zona()
{
    using namespace calc::cornice;
    return rettangoloDaTwips(static_cast<int>(origineX), static_cast<int>(cimaY),
                             static_cast<int>(fineAsseX - origineX),
                             static_cast<int>(origineY - cimaY));
}

std::array<QRect, 2> Diagramma::tracciato()
{
    using namespace calc::cornice;
    // A device pixel that holds a far edge may reach into the next logical
    // pixel where the edge is not a whole one.
    const auto primo = [](float twips) {
        return static_cast<int>(std::floor(twips / twipsPerPixel));
    };
    const auto ultimo = [](float twips) {
        return static_cast<int>(std::ceil(twips / twipsPerPixel));
    };
    return {QRect(QPoint(primo(origineX), primo(cimaY)),
                  QPoint(ultimo(origineX + larghezza), ultimo(origineY))),
            QRect(QPoint(primo(origineX), primo(origineY)),
                  QPoint(ultimo(fineAsseX), ultimo(origineY)))};
}

void Diagramma::seguiModulo(QSize modulo)
{
    setGeometry(sinistraWidget, cimaWidget, destraWidget - sinistraWidget,
                std::max(modulo.height() - cimaWidget, 0));
}

calc::Esito Diagramma::calcola(std::string_view testoProfondita, std::string_view testoAngolo)
{
    ultimoRun_ = calc::calcolodist(tela_, testoProfondita, testoAngolo);
    if (!ultimoRun_.errore.empty()) {
        descrivi(testo(assi) + QLatin1Char(' ') + testo(senzaFine));
    } else {
        QStringList letture;
        for (const calc::PuntoCurva& punto : *ultimoRun_.letture)
            letture << lettura(punto);
        descrivi(testo(assi) + QStringLiteral(" Curva per la profondità h = %1 m: %2.")
                                   .arg(QString::number(*ultimoRun_.profondita),
                                        letture.join(QStringLiteral("; "))));
    }
    update();
    return ultimoRun_;
}

bool Diagramma::event(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        // Over the grid, the curve read under the pointer; elsewhere, and
        // where no curve was drawn, no tooltip.
        const auto* const aiuto = static_cast<QHelpEvent*>(evento);
        const auto letto = suggerimento(aiuto->pos() + pos(), ultimoRun_);
        if (!letto) {
            QToolTip::hideText();
            evento->ignore();
            return true;
        }
        QToolTip::showText(aiuto->globalPos(), letto->first, this,
                           letto->second.translated(-pos()));
        return true;
    }
    // Moved to a screen of another scale, the canvas is drawn again at it.
    // Qt before 6.6 tells a widget of a new screen, not of a new ratio.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (evento->type() == QEvent::DevicePixelRatioChange)
        adatta();
#endif
    if (evento->type() == QEvent::ScreenChangeInternal)
        adatta();
    return QWidget::event(evento);
}

void Diagramma::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::PaletteChange)
        adatta();
    QWidget::changeEvent(evento);
}

void Diagramma::resizeEvent(QResizeEvent* /*evento*/)
{
    adatta();
}

void Diagramma::paintEvent(QPaintEvent* evento)
{
    // The device pixels of the window that the exposed part touches, copied
    // one to one: mapped back through the painter's own scale, their logical
    // places fall on whole device pixels again, so nothing is resampled and
    // the bands meet without a seam. (The painter's scale can differ from the
    // widget's ratio in its last digits: Qt 6.4 gives widgets the screen's
    // ratio in whole 65536ths.)
    QPainter pittore(this);
    const qreal r = pittore.deviceTransform().m11();
    const QPointF inizio = QPointF(evento->rect().topLeft() + pos()) * r;
    const QRect parte = QRectF(inizio, QSizeF(evento->rect().size()) * r).toAlignedRect() &
                        QRect(tela_.origine(), tela_.immagine().size());
    // Clipped by the labels over the chart into many spans, a copy in one
    // piece goes to Qt's raster thread pool, and waking its threads costs
    // more than the copy (bench/run's repaint, in one piece against in
    // bands, profiled with perf). Bands of few rows stay on this thread.
    constexpr int righePerBanda = 32;
    for (int alto = parte.top(); alto <= parte.bottom(); alto += righePerBanda) {
        const QRect banda = parte & QRect(parte.left(), alto, parte.width(), righePerBanda);
        pittore.drawImage(
            QRectF(QPointF(banda.topLeft()) / r - QPointF(pos()), QSizeF(banda.size()) / r),
            tela_.immagine(), QRectF(banda.translated(-tela_.origine())));
    }
}

void Diagramma::adatta()
{
    const qreal r = devicePixelRatioF();
    // The canvas reaches the window's bottom row: the widget's own.
    const int basso = static_cast<int>(std::ceil((y() + height()) * r));
    const QPalette& tavolozza = palette();
    if (!tela_.adatta(r, basso, tavolozza.color(QPalette::Window).rgb(),
                      tavolozza.color(QPalette::WindowText).rgb()))
        return;
    calc::ridisegnagrafico(tela_, ultimoRun_);
    update();
}

void Diagramma::descrivi(const QString& descrizione)
{
    descrizione_ = descrizione;
    QAccessibleEvent evento(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

} // namespace ui
