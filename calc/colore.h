// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's colours, and how one of them stays legible on a background
// that the desktop chooses.

#include <cstdint>

namespace calc {

// A colour laid out as 0x00BBGGRR (red in the low byte).
using Colore = std::uint32_t;

// The blue of the chart's curve and of the worked example.
inline constexpr Colore blu = 0x00FF0000;

// The colour to draw colore in on the background sfondo. On a light
// background, colore itself. On a dark one (where white stands out more than
// black), colore mixed with as little white as gives it the contrast minimo
// (WCAG 2) against sfondo: the same hue, lightened just enough.
Colore leggibile(Colore colore, Colore sfondo, double minimo);

} // namespace calc
