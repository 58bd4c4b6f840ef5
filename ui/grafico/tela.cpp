// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grafico/tela.h"

#include "ui/colori.h"
#include "ui/twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace ui {

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) void vzeroupper()
{
    _mm256_zeroupper();
}
#endif

} // namespace

void azzeraMetaAlte()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool conAvx = __builtin_cpu_supports("avx");
    if (conAvx)
        vzeroupper();
#endif
}

bool Tela::adatta(qreal rapporto, int basso, QRgb sfondo, QRgb primoPiano)
{
    const bool uguale = rapporto == rapporto_ && sfondo == sfondo_ && primoPiano == primoPiano_;
    rapporto_ = rapporto;
    // The strip reaches the window's bottom, and the axis's row at least.
    const int fine = std::max(pixel(calc::cornice::origineY) + 1, basso);
    if (uguale && dove_.bottom() + 1 >= fine)
        return false;

    sfondo_ = sfondo;
    primoPiano_ = primoPiano;
    coloreChiesto_.reset();
    dove_ = QRect(QPoint(pixel(calc::cornice::origineX), pixel(calc::cornice::cimaY)),
                  QPoint(pixel(calc::cornice::fineAsseX), fine - 1));
    immagine_ = QImage(dove_.size(), QImage::Format_RGB32);
    pixel_ = reinterpret_cast<QRgb*>(immagine_.bits());
    passoRiga_ = immagine_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    griglia_ = QImage();
    pulisci();
    return true;
}

void Tela::pulisci()
{
    immagine_.fill(sfondo_);
}

void Tela::pulisciegriglia()
{
    // A run starts here: its tangents and points run after the repaint.
    azzeraMetaAlte();
    // adatta() forgets the frame whenever it starts again blank.
    if (griglia_.isNull()) {
        AreaDisegno::pulisciegriglia();
        griglia_ = immagine_.copy();
        return;
    }
    // Copied in place, the points keep writing where pixel_ points.
    std::memcpy(pixel_, griglia_.constBits(), static_cast<std::size_t>(griglia_.sizeInBytes()));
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

void Tela::punti(std::span<const Punto> punti, calc::Colore colore)
{
    if (colore != coloreChiesto_) {
        coloreChiesto_ = colore;
        coloreDisegnato_ = rgbLeggibile(colore, sfondo_, contrastoGrafico);
    }
    for (const Punto& p : punti)
        scrivi(p.x, p.y, coloreDisegnato_);
}

void Tela::linea(float x1, float y1, float x2, float y2)
{
    QPainter pittore(&immagine_);
    // A cosmetic pen: one device pixel wide, both ends drawn.
    pittore.setPen(QPen(QColor::fromRgb(primoPiano_), 0));
    pittore.drawLine(QPoint(pixel(x1), pixel(y1)) - origine(),
                     QPoint(pixel(x2), pixel(y2)) - origine());
}

double Tela::posto(float twips) const
{
    return static_cast<double>(twips) * rapporto_ / twipsPerPixel;
}

int Tela::pixel(float twips) const
{
    // Far off the window (or not a number) a coordinate still makes a whole
    // number.
    constexpr int lontano = 1000000;
    const double p = std::floor(posto(twips));
    if (!(std::fabs(p) < lontano))
        return p > 0 ? lontano : -lontano;
    return static_cast<int>(p);
}

void Tela::scrivi(float x, float y, QRgb colore)
{
    const double px = posto(x);
    const double py = posto(y);
    // Outside the image (or not a number), nothing to draw. The image lies
    // right of and below the window's corner, where truncating floors.
    if (!(px >= dove_.left() && px < dove_.right() + 1 && py >= dove_.top() &&
          py < dove_.bottom() + 1))
        return;
    pixel_[(static_cast<int>(py) - dove_.top()) * passoRiga_ +
           (static_cast<int>(px) - dove_.left())] = colore;
}

} // namespace ui
