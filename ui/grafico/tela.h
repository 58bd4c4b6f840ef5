// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The canvas the chart is drawn on: the range calculation draws on it
// through calc::AreaDisegno in twips, and it keeps what was drawn in an image
// of device pixels, for the chart's widget to copy to the screen. The image
// holds the strip of the window that the chart can reach: from the frame's
// left edge to the end of the horizontal axis, and from the top grid line
// down to the bottom of the window (a negative depth draws below the axis).
// A coordinate of t twips lands on the device pixel ⌊t × ratio / 15⌋ of the
// window, worked out in double precision in that order.

#include "calc/grafico.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <span>

namespace ui {

// Qt's own AVX code (the repaint before a click among it) can leave the upper
// halves of the vector registers in use, and plain SSE arithmetic then runs
// at a fraction of its speed until they are cleared: this clears them, where
// the processor has AVX. The canvas does it as each run starts.
void azzeraMetaAlte();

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
    [[nodiscard]] QPoint origine() const { return dove_.topLeft(); }

private:
    // Where a coordinate in twips lies, in device pixels of the window: the
    // device pixel that holds it is the whole part below. Far off the window
    // it lies beyond any int.
    double posto(float twips) const;
    int pixel(float twips) const;
    void scrivi(float x, float y, QRgb colore);

    qreal rapporto_ = 0;
    QRgb sfondo_ = 0;
    QRgb primoPiano_ = 0;
    // The last explicit colour asked for and how it is drawn on sfondo_,
    // which takes a search for the shade that reads: every run asks for
    // the same one with each batch of its curve.
    std::optional<calc::Colore> coloreChiesto_;
    QRgb coloreDisegnato_ = 0;
    // The image's device pixels in the window.
    QRect dove_;
    QImage immagine_;
    // The image is never shared, so its pixels stay where bits() found them.
    QRgb* pixel_ = nullptr;
    qsizetype passoRiga_ = 0;
    // The blank canvas with the frame on it, as the first run at this ratio,
    // size and colours drew it: each run puts it back instead of drawing
    // the frame's points again. Only a run keeps it.
    QImage griglia_;
};

} // namespace ui
