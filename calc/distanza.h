// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bottom-reflection distance d = 2h / tan(b) and the text the result
// field shows for it.

#include "calc/errori.h"

#include <string>

namespace calc {

// The horizontal distance in metres for the depth h in metres and the
// depression angle b in degrees. Throws ErroreCalcolo("Divisione per zero")
// when tan(b) is 0 and ErroreCalcolo("Overflow") when the result is not finite.
double distfondo(double h, double b);

// The text of the result field: the greatest integer not above d, in plain
// digits, or with 15 significant digits in exponent form from 16 digits on.
std::string testorisultato(double d);

} // namespace calc
