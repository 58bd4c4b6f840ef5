// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The failures of the calculation, named as the user reads them: the one
// class every unit throws, and the two failures it can meet.

#include <stdexcept>

namespace calc {

// Every failure of the calculation; what() names the error for the user.
class ErroreCalcolo : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace errori {

[[noreturn]] inline void divisioneperzero()
{
    throw ErroreCalcolo("Divisione per zero");
}

[[noreturn]] inline void overflow()
{
    throw ErroreCalcolo("Overflow");
}

} // namespace errori

} // namespace calc
