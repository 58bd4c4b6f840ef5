// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tela.h"

#include "ui/colori.h"
#include "ui/metaalte.h"
#include "ui/twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

// How close to the edge between two device pixels an estimate of a
// coordinate's place may fall and still be trusted: its error is below
// 3 × 10^-16 of its size, and the window's pixels number far below 10^6.
constexpr double margine = 1e-9;

// 1.5 × 2^52: added to a number below 2^51 and taken away again, it rounds
// the number to the nearest whole one with two additions.
constexpr double arrotonda = 6755399441055744.0;

} // namespace

bool Tela::adatta(qreal rapporto, int basso, QRgb sfondo, QRgb primoPiano)
{
    const bool uguale = rapporto == rapporto_ && sfondo == sfondo_ && primoPiano == primoPiano_;
    rapporto_ = rapporto;
    scala_ = rapporto / twipsPerPixel;
    // The ratio split in two halves of 26 and 27 significant bits, whose
    // products with a twips coordinate's 24 are exact in double precision.
    const double spezzato = rapporto * 134217729.0; // 2^27 + 1
    rapportoAlto_ = spezzato - (spezzato - rapporto);
    rapportoBasso_ = rapporto - rapportoAlto_;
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
    limiteSinistra_ = sinistra_ - margine;
    limiteCima_ = cima_ - margine;
    limiteDestra_ = destra_ + margine;
    limiteBasso_ = basso_ + margine;
    griglia_ = QImage();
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
    const Punto solo{x, y};
    punti(std::span(&solo, 1), colore);
}

void Tela::pulisciegriglia()
{
    // adatta() forgets the frame whenever it starts again blank; an image
    // of the same size and format also has the same bytes to copy.
    if (griglia_.size() != immagine_.size()) {
        AreaDisegno::pulisciegriglia();
        griglia_ = immagine_.copy();
        return;
    }
    // Copied in place, the points keep writing where pixel_ points.
    std::memcpy(pixel_, griglia_.constBits(), static_cast<std::size_t>(griglia_.sizeInBytes()));
}

void Tela::punti(std::span<const Punto> punti, calc::Colore colore)
{
    if (colore != coloreChiesto_)
        scegliColore(colore);
    for (const Punto& p : punti)
        scrivi(p.x, p.y, coloreDisegnato_);
}

void Tela::scegliColore(calc::Colore colore)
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

// Near the edge bordo between two device pixels, the coordinate lies on its
// right when twips × ratio ≥ 15 × bordo; the rounded estimate could land on
// either side. twips × ratio is the sum of the two exact products with the
// ratio's halves; the first is within a factor of two of 15 × bordo, so
// their difference is exact too, and adding the second rounds once, which
// keeps the sign.
inline int Tela::pixelEsatto(float twips, double bordo) const
{
    const double t = twips;
    const double differenza = (t * rapportoAlto_ - twipsPerPixel * bordo) + t * rapportoBasso_;
    return static_cast<int>(differenza < 0 ? bordo - 1 : bordo);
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
    return pixelEsatto(twips, resto < 0.5 ? giu : giu + 1);
}

void Tela::scrivi(float x, float y, QRgb colore)
{
    const double px = static_cast<double>(x) * scala_;
    const double py = static_cast<double>(y) * scala_;
    // Outside the image (or not a number), nothing to draw.
    if (!(px >= limiteSinistra_ && px < limiteDestra_ && py >= limiteCima_ && py < limiteBasso_))
        return;
    // A place too close to a pixel's edge to trust is decided exactly; the
    // others lie inside the image, where truncating floors. (The distance to
    // the edge is found with additions alone: converting the truncated place
    // back to a double for it made a run take a fifth longer.)
    const double bordoX = (px + arrotonda) - arrotonda;
    const double bordoY = (py + arrotonda) - arrotonda;
    const bool alBordoX = std::fabs(px - bordoX) <= margine;
    const bool alBordoY = std::fabs(py - bordoY) <= margine;
    if (alBordoX || alBordoY) {
        scriviAlBordo(alBordoX ? pixelEsatto(x, bordoX) : static_cast<int>(px),
                      alBordoY ? pixelEsatto(y, bordoY) : static_cast<int>(py), colore);
        return;
    }
    pixel_[(static_cast<int>(py) - cima_) * passoRiga_ + static_cast<int>(px) - sinistra_] = colore;
}

// A point decided exactly may lie just outside the image.
Q_DECL_COLD_FUNCTION void Tela::scriviAlBordo(int ix, int iy, QRgb colore)
{
    if (ix < sinistra_ || ix >= destra_ || iy < cima_ || iy >= basso_)
        return;
    pixel_[(iy - cima_) * passoRiga_ + ix - sinistra_] = colore;
}

} // namespace ui
