// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tela.h"

#include "ui/colori.h"
#include "ui/metaalte.h"
#include "ui/twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// How close to the edge between two device pixels an estimate of a
// coordinate's place may fall and still be trusted: its error is below
// 3 × 10^-16 of its size, and the window's pixels number far below 10^6.
constexpr double margine = 1e-9;

} // namespace

bool Tela::adatta(qreal rapporto, int basso, QRgb sfondo, QRgb primoPiano)
{
    const bool uguale = rapporto == rapporto_ && sfondo == sfondo_ && primoPiano == primoPiano_;
    rapporto_ = rapporto;
    scala_ = rapporto / twipsPerPixel;
    // The strip reaches the window's bottom, and the axis's row at least.
    const int fine = std::max(pixel(calc::cornice::origineY) + 1, basso);
    if (uguale && basso_ >= fine)
        return false;

    sfondo_ = sfondo;
    primoPiano_ = primoPiano;
    coloreChiesto_.reset();
    origine_ = QPoint(pixel(calc::cornice::origineX), pixel(calc::cornice::cimaY));
    immagine_ = QImage(pixel(calc::cornice::fineAsseX) + 1 - origine_.x(), fine - origine_.y(),
                       QImage::Format_RGB32);
    // The image is never shared, so its pixels stay where bits() finds them.
    pixel_ = reinterpret_cast<QRgb*>(immagine_.bits());
    passoRiga_ = immagine_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    sinistra_ = origine_.x();
    cima_ = origine_.y();
    destra_ = origine_.x() + immagine_.width();
    basso_ = fine;
    pulisci();
    return true;
}

void Tela::pulisci()
{
    immagine_.fill(sfondo_);
    azzeraMetaAlte(); // before the frame's points
}

void Tela::punto(float x, float y)
{
    scrivi(x, y, primoPiano_);
}

void Tela::punto(float x, float y, calc::Colore colore)
{
    if (colore != coloreChiesto_)
        scegliColore(colore);
    scrivi(x, y, coloreDisegnato_);
}

// Marked cold so that the compiler keeps it out of punto(): inlined there, it
// made each of the curve's points save and restore six registers, and a run
// took a sixth longer.
Q_DECL_COLD_FUNCTION void Tela::scegliColore(calc::Colore colore)
{
    coloreChiesto_ = colore;
    coloreDisegnato_ = rgbLeggibile(colore, sfondo_, contrastoGrafico);
}

void Tela::linea(float x1, float y1, float x2, float y2)
{
    {
        QPainter pittore(&immagine_);
        // A cosmetic pen: one device pixel wide, both ends drawn.
        pittore.setPen(QPen(QColor::fromRgb(primoPiano_), 0));
        pittore.drawLine(QPoint(pixel(x1), pixel(y1)) - origine_,
                         QPoint(pixel(x2), pixel(y2)) - origine_);
    }
    azzeraMetaAlte(); // before the curve's points
}

int Tela::pixel(float twips) const
{
    // Far off the window a coordinate still makes a whole number.
    constexpr double lontano = 1e6;
    const double stimato = static_cast<double>(twips) * scala_;
    if (!(std::fabs(stimato) < lontano))
        return stimato > 0 ? static_cast<int>(lontano) : -static_cast<int>(lontano);
    const double giu = std::floor(stimato);
    const double resto = stimato - giu;
    if (resto > margine && resto < 1 - margine)
        return static_cast<int>(giu);
    return pixelEsatto(twips, stimato);
}

// Near the edge k between two device pixels (the whole number nearest the
// estimate), the coordinate lies on the right of it when twips × ratio ≥ 15k.
// fma rounds the exact difference once, which keeps its sign; the rounded
// product could land on either side of the edge.
Q_DECL_COLD_FUNCTION int Tela::pixelEsatto(float twips, double stimato) const
{
    const double bordo = std::round(stimato);
    const double differenza = std::fma(static_cast<double>(twips), rapporto_, -15 * bordo);
    return static_cast<int>(std::signbit(differenza) ? bordo - 1 : bordo);
}

void Tela::scrivi(float x, float y, QRgb colore)
{
    const double px = static_cast<double>(x) * scala_;
    const double py = static_cast<double>(y) * scala_;
    // Far outside the image (or not a number), nothing to draw; within a
    // device pixel of its edges the exact place decides.
    if (!(px > sinistra_ - 1 && px < destra_ + 1 && py > cima_ - 1 && py < basso_ + 1))
        return;
    // Truncating floors what is not negative; a fraction too close to a
    // pixel's edge to trust is decided exactly.
    const auto vicino = [this](float twips, double stimato) {
        const int intero = static_cast<int>(stimato);
        const double resto = stimato - intero;
        return resto > margine && resto < 1 - margine ? intero : pixelEsatto(twips, stimato);
    };
    const int ix = vicino(x, px);
    const int iy = vicino(y, py);
    if (ix < sinistra_ || ix >= destra_ || iy < cima_ || iy >= basso_)
        return;
    pixel_[(iy - cima_) * passoRiga_ + ix - sinistra_] = colore;
}

} // namespace ui
