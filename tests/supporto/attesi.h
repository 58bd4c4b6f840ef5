// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few values that several tests expect, each written once from the rule
// and never taken from the program: the distance and how the result and the
// chart show it, the window's title, the program's blue and red, and the
// contrast of WCAG 2 by which a colour counts as legible.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace prova {

// The rule: the distance d = 2h / tan(b) in metres, for the depth h in metres
// and the depression angle b in degrees, with pi taken as 3.14159 as the
// program has always taken it.
inline double distanza(double h, double b)
{
    return 2 * h / std::tan(3.14159 * b / 180);
}

// The chart's top line: a distance beyond 100 km is plotted on it.
inline constexpr double tetto = 100000;

inline double sulTetto(double d)
{
    return std::min(d, tetto);
}

// A distance as the result shows it, in whole metres rounded down: plain
// digits, as the result writes any distance below 10^15 m.
inline std::string metriInteri(double d)
{
    return std::to_string(static_cast<long long>(std::floor(d)));
}

inline constexpr const char* titolo =
    "Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo";

// The program's colours, laid out as 0x00BBGGRR (red in the low byte).
inline constexpr std::uint32_t blu = 0x00FF0000;
inline constexpr std::uint32_t rosso = 0x000000FF;

// A colour's three channels, 0 to 255.
struct Canali
{
    int rosso = 0;
    int verde = 0;
    int blu = 0;
};

inline constexpr Canali canali(std::uint32_t bbggrr)
{
    return {static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
            static_cast<int>((bbggrr >> 16) & 0xFF)};
}

// WCAG 2: each sRGB channel to linear light, the relative luminance, and the
// contrast of the lighter colour over the darker.
inline double lineare(int canale)
{
    const double c = canale / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminanza(Canali c)
{
    return 0.2126 * lineare(c.rosso) + 0.7152 * lineare(c.verde) + 0.0722 * lineare(c.blu);
}

inline double contrasto(Canali a, Canali b)
{
    const double la = luminanza(a) + 0.05;
    const double lb = luminanza(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

} // namespace prova
