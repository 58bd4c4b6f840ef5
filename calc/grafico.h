// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart of distance against depression angle and the calculation run of
// the "Calcolo" button that draws it. Both draw on a drawing area that the
// window supplies; the run reads the two field texts and returns what it
// found, for the window to show.

#include "calc/colore.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace calc {

// The chart's frame in twips of the drawing area, y downwards. Every value is
// exact in single precision, in which the frame is computed. The curve runs
// from x = 564.4 (1°) to 3720 (50°) and from the top grid line down, below
// the horizontal axis where the depth is negative.
namespace cornice {
inline constexpr float origineX = 500;       // b = 0°: the vertical axis
inline constexpr float origineY = 8240;      // d = 0 m: the horizontal axis
inline constexpr float cimaY = 6000;         // d = 100 km: the top grid line
inline constexpr float larghezza = 3220;     // 50° at 64.4 twips per degree
inline constexpr float fineAsseX = 3880;     // the horizontal axis runs 160 twips past the grid
inline constexpr float passoVerticali = 161; // a grid line every 2.5°
inline constexpr float passoPuntiVerticali = 14;
inline constexpr float passoOrizzontali = 112; // a grid line every 5 km
inline constexpr float passoPuntiOrizzontali = 21;
} // namespace cornice

// The curve's ceiling: distances beyond it are plotted on the 100 km line.
inline constexpr double tettografico = 100000;

// The surface the chart is drawn on. Coordinates are twips (1/1440 inch)
// from the top-left corner, y downwards, in single precision. Each call draws
// at once; the area need not remember anything.
class AreaDisegno
{
public:
    virtual ~AreaDisegno() = default;

    // Erases every point and line to the background colour.
    virtual void pulisci() = 0;
    // A point in the foreground colour.
    virtual void punto(float x, float y) = 0;
    virtual void punto(float x, float y, Colore colore) = 0;
    // A line in the foreground colour.
    virtual void linea(float x1, float y1, float x2, float y2) = 0;
    // Erases the area and draws the chart's frame on it, as pulisci() and
    // disegnagriglia() do; each run starts with it. The frame is the same
    // for every run, so an area may keep the first one it drew and put it
    // back.
    virtual void pulisciegriglia();

    // A place in twips, as punto() takes it.
    struct Punto
    {
        float x = 0;
        float y = 0;
    };
    // Points in this colour, in order, as punto() draws each; the curve
    // comes in batches of them.
    virtual void punti(std::span<const Punto> punti, Colore colore);
};

// The chart's frame: a dotted grid and the two axes.
void disegnagriglia(AreaDisegno& area);

// One point of the chart's curve: the angle in degrees and the distance in
// metres as the curve plots it, held at the ceiling; oltre when the distance
// itself lies beyond the ceiling.
struct PuntoCurva
{
    double angolo = 0;
    double distanza = 0;
    bool oltre = false;
};

// What a run found: the result or the failure, and what it drew.
struct Esito
{
    // The text of the distance; empty when the run failed.
    std::string risultato;
    // What stopped the run, as the user reads it; empty when nothing did.
    std::string errore;
    // The depth the curve was drawn for; none when reading the texts failed.
    std::optional<double> profondita;
    // The curve's points plotted: all 4,901, or those before the first one
    // whose distance or place lies beyond the range of numbers.
    std::size_t puntiCurva = 0;
    // What the curve shows at 5°, 10°, ... 50°, for those who cannot see it,
    // once it is drawn whole. The curve's own counter passes within 10^-11
    // degrees of these angles, so these are its values there.
    std::optional<std::array<PuntoCurva, 10>> letture;
};

// The whole calculation run of the "Calcolo" button: clears the area, draws
// the frame and the curve for the depth, and finds the text of the distance
// for the depth and the angle. A failure stops the run where it happens; what
// was drawn until then stays drawn.
Esito calcolodist(AreaDisegno& area, std::string_view testoprofondita,
                  std::string_view testoangolo);

// Draws on another area exactly what the run that found esito drew, without
// reading any text again: for an area that must start again blank.
void ridisegnagrafico(AreaDisegno& area, const Esito& esito);

// The curve that the run that found esito drew, read over the span from da
// to a twips across the chart (the pixel under a pointer): the angle at the
// span's middle, to a tenth of a degree, but no further out than the curve
// where the span holds its first (1°) or last point, and what the curve
// plots at that angle, by the same formula and held at the same ceiling.
// Nothing where the span misses the curve: before 1°, past where the run
// stopped, or for a run that drew no curve.
std::optional<PuntoCurva> letturagrafico(const Esito& esito, double da, double a);

} // namespace calc
