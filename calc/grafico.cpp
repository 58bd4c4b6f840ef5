// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of distance (0 to 100 km, upwards) against depression angle
// (0° to 50°), drawn point by point at a fixed place in the lower left of the
// window, and the calculation run that draws it.

#include "calc/grafico.h"

#include "calc/distanza.h"
#include "calc/errori.h"
#include "calc/valoretesto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace calc {

namespace {

// The curve, in double precision until each point is drawn.
constexpr double twipsPerGrado = 64.4;
constexpr double twipsPerMetro = 0.0224;
constexpr double primoAngolo = 1;
constexpr double ultimoAngolo = 50;
constexpr double passoAngolo = 0.01;

// A distance as the curve plots it: beyond 100 km on the top grid line.
double sultetto(double d)
{
    return std::min(d, tettografico);
}

float singola(double valore)
{
    if (!(std::fabs(valore) <= std::numeric_limits<float>::max()))
        errori::overflow();
    return static_cast<float>(valore);
}

// The curve for the depth h, point by point, counting in tracciati the
// points plotted and stopping after limite of them. The counter accumulates
// 0.01 in double precision, so rounding adds up: 4,901 points, the last at
// b = 49.99999999999862. A point out of range fails before it is plotted;
// those before it are plotted all the same.
void traccia(AreaDisegno& area, double h, std::size_t& tracciati, std::size_t limite)
{
    using cornice::origineX;
    using cornice::origineY;
    // The points go to the area 1,024 at a time, so that its drawing runs
    // apart from the tangents rather than between them.
    std::array<AreaDisegno::Punto, 1024> lotto;
    std::size_t pronti = 0;
    const auto consegna = [&] {
        area.punti(std::span(lotto.data(), pronti), blu);
        tracciati += pronti;
        pronti = 0;
    };
    try {
        for (double b = primoAngolo; b <= ultimoAngolo && tracciati + pronti < limite;
             b += passoAngolo) {
            const double d = sultetto(distfondo(h, b));
            const double x = b * twipsPerGrado + origineX;
            const double y = origineY - d * twipsPerMetro;
            lotto[pronti] = {singola(x), singola(y)};
            if (++pronti == lotto.size())
                consegna();
        }
    } catch (const ErroreCalcolo&) {
        consegna();
        throw;
    }
    consegna();
}

// What the curve for the depth h plots at the angle b.
PuntoCurva puntocurva(double h, double b)
{
    const double d = distfondo(h, b);
    return {.angolo = b, .distanza = sultetto(d), .oltre = d > tettografico};
}

std::array<PuntoCurva, 10> distanzegrafico(double h)
{
    std::array<PuntoCurva, 10> punti{};
    for (std::size_t i = 0; i < punti.size(); ++i)
        punti[i] = puntocurva(h, 5.0 * static_cast<double>(i + 1));
    return punti;
}

// The angle of the curve's point number n (from 0), counted as the curve
// counts it.
double angolopunto(std::size_t n)
{
    double b = primoAngolo;
    for (std::size_t i = 0; i < n; ++i)
        b += passoAngolo;
    return b;
}

} // namespace

void disegnagriglia(AreaDisegno& area)
{
    using namespace cornice;
    // Each loop adds its step to its counter and includes the end value when
    // it is reached exactly: 21 × 161 + 21 × 154 = 6,615 points.
    for (float i = 0; i <= larghezza; i += passoVerticali)
        for (float y = cimaY; y <= origineY; y += passoPuntiVerticali)
            area.punto(i + origineX, y);
    for (float y = cimaY; y <= origineY; y += passoOrizzontali)
        for (float i = 0; i <= larghezza; i += passoPuntiOrizzontali)
            area.punto(i + origineX, y);
    area.linea(origineX, cimaY, origineX, origineY);
    area.linea(origineX, origineY, fineAsseX, origineY);
}

void AreaDisegno::pulisciegriglia()
{
    pulisci();
    disegnagriglia(*this);
}

void AreaDisegno::punti(std::span<const Punto> punti, Colore colore)
{
    for (const Punto& p : punti)
        punto(p.x, p.y, colore);
}

Esito calcolodist(AreaDisegno& area, std::string_view testoprofondita, std::string_view testoangolo)
{
    Esito esito;
    try {
        area.pulisciegriglia();

        // The angle is read here as the run always has, though only the
        // loop's own counter shapes the curve; a text too large to read
        // fails here.
        static_cast<void>(valoretesto(testoangolo));
        esito.profondita = valoretesto(testoprofondita);
        traccia(area, *esito.profondita, esito.puntiCurva, std::numeric_limits<std::size_t>::max());
        // Read only once the curve stands whole: its distances may all be
        // doubles where its points failed in single precision.
        esito.letture = distanzegrafico(*esito.profondita);

        const double angolo = valoretesto(testoangolo);
        const double profondita = valoretesto(testoprofondita);
        esito.risultato = testorisultato(distfondo(profondita, angolo));
    } catch (const ErroreCalcolo& guasto) {
        esito.errore = guasto.what();
    }
    return esito;
}

void ridisegnagrafico(AreaDisegno& area, const Esito& esito)
{
    area.pulisci();
    disegnagriglia(area);
    // The points the run plotted were all in range, and are again.
    std::size_t tracciati = 0;
    if (esito.profondita)
        traccia(area, *esito.profondita, tracciati, esito.puntiCurva);
}

std::optional<PuntoCurva> letturagrafico(const Esito& esito, double da, double a)
{
    if (!esito.profondita || esito.puntiCurva == 0)
        return std::nullopt;
    // Where the curve plots the point of an angle: in single precision, as
    // it is drawn (the last one, at 49.99999999999862°, lands on 3720).
    const auto x = [](double b) {
        return static_cast<double>(static_cast<float>(b * twipsPerGrado + cornice::origineX));
    };
    const double ultimo = angolopunto(esito.puntiCurva - 1);
    if (!(a >= x(primoAngolo) && da <= x(ultimo)))
        return std::nullopt;
    // Degrees across the chart, to the tenth that a reading shows.
    const auto decimi = [](double b) {
        return std::round(b * 10) / 10;
    };
    const double b = decimi((((da + a) / 2) - cornice::origineX) / twipsPerGrado);
    return puntocurva(*esito.profondita, std::clamp(b, primoAngolo, decimi(ultimo)));
}

} // namespace calc
