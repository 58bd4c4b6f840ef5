// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The canvas the chart is drawn on: the range calculation draws on it
// through calc::AreaDisegno in twips, and it keeps what was drawn in an image
// of device pixels, for the chart's widget to copy to the screen. The image
// holds the strip of the window that the chart can reach: from the frame's
// left edge to the end of the horizontal axis, and from the top grid line
// down to the bottom of the window (a negative depth draws below the axis).
// A coordinate of t twips lands on the device pixel ⌊t × ratio / 15⌋ of the
// window, exactly, at any device pixel ratio.

#include "calc/grafico.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <optional>
#include <span>

namespace ui {

class Tela final : public calc::AreaDisegno
{
public:
    // Makes the canvas fit a window at this device pixel ratio whose lowest
    // device row is above basso, drawn in these colours. True when it had to
    // start again blank: the chart must then be drawn on it again.
    [[nodiscard]] bool adatta(qreal rapporto, int basso, QRgb sfondo, QRgb primoPiano);

    void pulisci() override;
    void punto(float x, float y) override;
    void punto(float x, float y, calc::Colore colore) override;
    void linea(float x1, float y1, float x2, float y2) override;
    void pulisciegriglia() override;
    void punti(std::span<const Punto> punti, calc::Colore colore) override;

    // Format_RGB32, one pixel per device pixel of the window.
    [[nodiscard]] const QImage& immagine() const { return immagine_; }
    // The device pixel of the window at the image's top-left corner.
    [[nodiscard]] QPoint origine() const { return origine_; }

private:
    // The device pixel of the window that holds a coordinate in twips.
    int pixel(float twips) const;
    int pixelEsatto(float twips, double bordo) const;
    void scrivi(float x, float y, QRgb colore);
    void scriviAlBordo(int ix, int iy, QRgb colore);
    void scegliColore(calc::Colore colore);

    qreal rapporto_ = 0;
    // Device pixels per twip, ratio / 15. Multiplying by it gives each
    // coordinate's device pixel to within 10^-9 of a pixel; only a product
    // that close to a pixel's edge is decided exactly. (A division for each
    // point made a run take an eighth longer.)
    double scala_ = 0;
    double rapportoAlto_ = 0;
    double rapportoBasso_ = 0;
    QRgb sfondo_ = 0;
    QRgb primoPiano_ = 0;
    // The last explicit colour asked for and how it is drawn on sfondo_,
    // which takes a search for the shade that reads: every run asks for
    // the same one with each batch of its curve.
    std::optional<calc::Colore> coloreChiesto_;
    QRgb coloreDisegnato_ = 0;
    QPoint origine_;
    QImage immagine_;
    // The blank canvas with the frame on it, as the first run at this ratio,
    // size and colours drew it. Copying it back instead of drawing the
    // frame's 6,615 points made a click a third shorter (90 µs against
    // 136 µs, the floor's 47 µs unchanged). Only a run keeps it, so a window
    // that has not run yet has neither the copy nor its memory.
    QImage griglia_;
    // Points are stored straight into the pixels, tested against the
    // image's edges in device pixels of the window: calling scanLine(),
    // width() and height() for each point made a run take half as long
    // again.
    QRgb* pixel_ = nullptr;
    qsizetype passoRiga_ = 0;
    int sinistra_ = 0;
    int cima_ = 0;
    int destra_ = 0;
    int basso_ = 0;
    // The same edges as far out as a place can err.
    double limiteSinistra_ = 0;
    double limiteCima_ = 0;
    double limiteDestra_ = 0;
    double limiteBasso_ = 0;
};

} // namespace ui
