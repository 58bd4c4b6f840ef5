// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a field's text becomes a number.

#include "calc/errori.h"

#include <string_view>

namespace calc {

// The number at the start of a field text (UTF-8). Blanks, tabs and line
// feeds are ignored; then an optional sign, digits, and optionally a point
// and more digits; the first byte that cannot continue the number ends it.
// No digits read as 0. Throws ErroreCalcolo("Overflow") beyond the double
// range; a value too small for a double reads as 0.
double valoretesto(std::string_view testo);

} // namespace calc
