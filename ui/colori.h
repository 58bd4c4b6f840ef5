// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's colours on the window's background: laid out as 0x00BBGGRR
// (red in the low byte) where Qt's are 0xAARRGGBB, and the contrast each
// keeps against a dark background.

#include "calc/colore.h"

#include <QColor>

namespace ui {

// The contrast (WCAG 2) that the program's own colours keep against the
// window's background: text, and the chart's points.
inline constexpr double contrastoTesto = 4.5;
inline constexpr double contrastoGrafico = 3;

inline QRgb rgbDaColore(calc::Colore colore)
{
    return qRgb(static_cast<int>(colore & 0xFF), static_cast<int>((colore >> 8) & 0xFF),
                static_cast<int>((colore >> 16) & 0xFF));
}

inline calc::Colore coloreDaRgb(QRgb rgb)
{
    return static_cast<calc::Colore>(qRed(rgb)) | static_cast<calc::Colore>(qGreen(rgb)) << 8 |
           static_cast<calc::Colore>(qBlue(rgb)) << 16;
}

// One of the program's fixed colours as it is drawn on the background
// sfondo, legible with the contrast minimo.
inline QRgb rgbLeggibile(calc::Colore colore, QRgb sfondo, double minimo)
{
    return rgbDaColore(calc::leggibile(colore, coloreDaRgb(sfondo), minimo));
}

} // namespace ui
