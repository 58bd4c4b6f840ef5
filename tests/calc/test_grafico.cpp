// SPDX-License-Identifier: GPL-3.0-or-later
#include "attesi.h"
#include "caso.h"
#include "registro.h"

#include "calc/distanza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using prova::Operazione;
using prova::Registro;

// The frame as it should be, from whole-number multiples rather than the
// accumulating counters of the drawing loops.
std::vector<Operazione> cornice()
{
    std::vector<Operazione> attese;
    for (int linea = 0; linea <= 20; ++linea)
        for (int dot = 0; dot <= 160; ++dot)
            attese.push_back(prova::punto(500.0F + 161.0F * linea, 6000.0F + 14.0F * dot));
    for (int linea = 0; linea <= 20; ++linea)
        for (int dot = 0; dot <= 153; ++dot)
            attese.push_back(prova::punto(500.0F + 21.0F * dot, 6000.0F + 112.0F * linea));
    attese.push_back(prova::linea(500, 6000, 500, 8240));
    attese.push_back(prova::linea(500, 8240, 3880, 8240));
    return attese;
}

constexpr std::size_t puntiCornice = 6615;
constexpr std::size_t puntiCurva = 4901;
constexpr std::size_t operazioniCornice = puntiCornice + 2;
constexpr std::size_t operazioniRun = 1 + operazioniCornice + puntiCurva;

TEST(DisegnaGriglia, PuntiELineeInOrdine)
{
    Registro area;
    calc::disegnagriglia(area);
    EXPECT_EQ(area.operazioni, cornice());
}

// Splits a run's record into its parts and checks the parts that never vary.
class Run : public testing::Test
{
protected:
    Registro area;

    std::vector<Operazione> curva() const
    {
        return {area.operazioni.begin() + 1 + static_cast<std::ptrdiff_t>(operazioniCornice),
                area.operazioni.end()};
    }

    void controllaPulisciECornice() const
    {
        ASSERT_GE(area.operazioni.size(), 1 + operazioniCornice);
        EXPECT_EQ(area.operazioni.front().tipo, Operazione::Tipo::pulisci);
        const std::vector<Operazione> disegnate(area.operazioni.begin() + 1,
                                                area.operazioni.begin() + 1 + operazioniCornice);
        EXPECT_EQ(disegnate, cornice());
    }
};

TEST_F(Run, EsempioDiCalcolo)
{
    const calc::Esito esito = calc::calcolodist(area, "1000", "7");
    EXPECT_EQ(esito.risultato, "16288");
    EXPECT_EQ(esito.errore, "");
    EXPECT_EQ(esito.profondita, 1000.0);
    EXPECT_EQ(esito.puntiCurva, puntiCurva);
    controllaPulisciECornice();
    const auto punti = curva();
    ASSERT_EQ(punti.size(), puntiCurva);
    float xprecedente = 0;
    for (const auto& p : punti) {
        ASSERT_EQ(p.tipo, Operazione::Tipo::puntoColorato);
        ASSERT_EQ(p.colore, prova::blu);
        ASSERT_GT(p.x1, xprecedente);
        xprecedente = p.x1;
    }
    EXPECT_EQ(punti.front().x1, 564.4F);
    // The accumulated counter ends just short of 50°.
    EXPECT_EQ(punti.back().x1, static_cast<float>(49.99999999999862 * 64.4 + 500));
}

// An area that keeps its frame is asked for it once, before anything else
// a run draws, failed or not; the run then draws the curve alone.
TEST(RunSuUnaCornice, LaCorniceSiChiedeUnaVoltaPerPrima)
{
    class ConCornice final : public Registro
    {
    public:
        void pulisciegriglia() override { operazioni.push_back({Operazione::Tipo::pulisci}); }
    };
    // The second depth is too large to read: the run fails after the frame.
    for (const std::string& profondita : {std::string("1000"), prova::conZeri("1", 309)}) {
        SCOPED_TRACE(profondita.size());
        ConCornice area;
        Registro tutto;
        const calc::Esito esito = calc::calcolodist(area, profondita, "7");
        EXPECT_EQ(esito.errore.empty(), profondita == "1000");
        static_cast<void>(calc::calcolodist(tutto, profondita, "7"));
        ASSERT_EQ(tutto.operazioni.size(), area.operazioni.size() + operazioniCornice);
        EXPECT_EQ(area.operazioni.front().tipo, Operazione::Tipo::pulisci);
        EXPECT_TRUE(std::equal(area.operazioni.begin() + 1, area.operazioni.end(),
                               tutto.operazioni.begin() + 1 +
                                   static_cast<std::ptrdiff_t>(operazioniCornice)));
    }
}

struct Curva : prova::Caso
{
    const char* profondita;
    float primaY;
    float ultimaY;
    std::size_t sultetto; // points held at 100 km
};

class Curve : public Run, public testing::WithParamInterface<Curva>
{};

TEST_P(Curve, PrimoUltimoETetto)
{
    const auto& caso = GetParam();
    calc::calcolodist(area, caso.profondita, "7");
    controllaPulisciECornice();
    const auto punti = curva();
    ASSERT_EQ(punti.size(), puntiCurva);
    EXPECT_NEAR(punti.front().y1, caso.primaY, 0.01);
    EXPECT_NEAR(punti.back().y1, caso.ultimaY, 0.01);
    const auto sultetto =
        std::count_if(punti.begin(), punti.end(), [](const auto& p) { return p.y1 == 6000.0F; });
    EXPECT_EQ(static_cast<std::size_t>(sultetto), caso.sultetto);
    // The 15 points beyond 100 km are the first ones, 1.00° to 1.14°.
    for (std::size_t i = 0; i < caso.sultetto; ++i)
        EXPECT_EQ(punti[i].y1, 6000.0F) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Profondita, Curve,
    testing::Values(Curva{{"uno"}, "1", 8237.43F, 8239.96F, 0},
                    Curva{{"cinquecento"}, "500", 6956.7F, 8221.2F, 0},
                    Curva{{"mille"}, "1000", 6000.0F, 8202.41F, 15},
                    Curva{{"zero"}, "0", 8240.0F, 8240.0F, 0},
                    Curva{{"menomille"}, "-1000", 10806.6F, 8277.59F, 0},
                    // Huge depths are held by the ceiling throughout.
                    Curva{{"enorme"}, "1000000000000000000000000000000", 6000.0F, 6000.0F, 4901}),
    prova::NomeCaso{});

TEST_F(Run, ProfonditaZeroSullAsse)
{
    calc::calcolodist(area, "0", "7");
    for (const auto& p : curva())
        ASSERT_EQ(p.y1, 8240.0F);
}

TEST_F(Run, LAngoloCambiaSoloIlRisultato)
{
    Registro altra;
    EXPECT_EQ(calc::calcolodist(area, "1000", "7").risultato, "16288");
    EXPECT_EQ(calc::calcolodist(altra, "1000", "80").risultato, "352");
    EXPECT_EQ(area.operazioni, altra.operazioni);
}

struct RunFallita : prova::Caso
{
    std::string profondita;
    std::string angolo;
    const char* errore;
    std::size_t disegnate; // operations that stay drawn
    bool letture;          // the curve was drawn whole, so it is read
};

class RunFallite : public Run, public testing::WithParamInterface<RunFallita>
{};

TEST_P(RunFallite, SiFermaDoveFallisce)
{
    const auto& caso = GetParam();
    const calc::Esito esito = calc::calcolodist(area, caso.profondita, caso.angolo);
    EXPECT_EQ(esito.errore, caso.errore);
    EXPECT_EQ(esito.risultato, "");
    EXPECT_EQ(area.operazioni.size(), caso.disegnate);
    EXPECT_EQ(esito.letture.has_value(), caso.letture);
    controllaPulisciECornice();
    // What it drew until it stopped, drawn again without reading a text.
    Registro ancora;
    calc::ridisegnagrafico(ancora, esito);
    EXPECT_EQ(ancora.operazioni, area.operazioni);
}

INSTANTIATE_TEST_SUITE_P(
    Errori, RunFallite,
    testing::Values(
        // The curve uses its own angles, so a zero angle fails only after the
        // whole chart is drawn.
        RunFallita{{"angolozero"}, "1000", "0", "Divisione per zero", operazioniRun, true},
        RunFallita{{"angolomenozero"}, "1000", "-0", "Divisione per zero", operazioniRun, true},
        RunFallita{{"angolovuoto"}, "1000", "", "Divisione per zero", operazioniRun, true},
        RunFallita{{"angololettere"}, "1000", "abc", "Divisione per zero", operazioniRun, true},
        // Below the axis there is no limit, until single precision runs out:
        // at 1° the point lies beyond it, though every distance of the curve
        // is a double.
        RunFallita{{"fuoriscala"},
                   "-1000000000000000000000000000000000000000",
                   "7",
                   "Overflow",
                   1 + operazioniCornice,
                   false},
        RunFallita{{"profonditaraddoppiainfinita"},
                   prova::conZeri("1", 308),
                   "7",
                   "Overflow",
                   1 + operazioniCornice,
                   false},
        RunFallita{{"angoloillegibile"},
                   "1000",
                   prova::conZeri("1", 309),
                   "Overflow",
                   1 + operazioniCornice,
                   false},
        RunFallita{{"profonditaillegibile"},
                   prova::conZeri("1", 309),
                   "7",
                   "Overflow",
                   1 + operazioniCornice,
                   false}),
    prova::NomeCaso{});

// What the chart tells those who cannot see it: the curve's distances at
// 5°, 10°, ... 50°, held at 100 km as the curve holds them.
struct PuntiLetti : prova::Caso
{
    const char* profondita;
    double h;
    std::size_t oltre; // the first angles beyond 100 km
};

class PuntiDelGrafico : public Run, public testing::WithParamInterface<PuntiLetti>
{};

TEST_P(PuntiDelGrafico, ComeLaCurvaLiDisegna)
{
    const auto& caso = GetParam();
    const calc::Esito esito = calc::calcolodist(area, caso.profondita, "7");
    EXPECT_EQ(esito.profondita, caso.h);
    ASSERT_TRUE(esito.letture);
    const auto& punti = *esito.letture;
    const auto curva = this->curva();
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const double b = 5.0 * static_cast<double>(i + 1);
        const double d = prova::distanza(caso.h, b);
        EXPECT_EQ(punti[i].angolo, b);
        EXPECT_NEAR(punti[i].distanza, prova::sulTetto(d), 1e-9 * std::fabs(d)) << b;
        EXPECT_EQ(punti[i].oltre, i < caso.oltre) << b;
        // The plotted point nearest that angle, read back through the
        // chart's scales: 64.4 twips per degree, 0.0224 twips per metre.
        const auto vicino = std::min_element(curva.begin(), curva.end(), [b](auto& p, auto& q) {
            return std::fabs(p.x1 - (b * 64.4 + 500)) < std::fabs(q.x1 - (b * 64.4 + 500));
        });
        EXPECT_NEAR((8240 - vicino->y1) / 0.0224, punti[i].distanza, 0.1) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Profondita, PuntiDelGrafico,
                         testing::Values(PuntiLetti{{"mille"}, "1000", 1000, 0},
                                         // 5° and 10° lie beyond 100 km.
                                         PuntiLetti{{"diecimila"}, "10000", 10000, 2},
                                         PuntiLetti{{"zero"}, "0", 0, 0},
                                         PuntiLetti{{"menomille"}, "-1000", -1000, 0}),
                         prova::NomeCaso{});

TEST_F(Run, LettureSoloConLaCurvaIntera)
{
    // 2h / tan(1°) is beyond the double range: no curve, nothing to read.
    const calc::Esito oltre = calc::calcolodist(area, prova::conZeri("1", 308), "7");
    EXPECT_EQ(oltre.errore, "Overflow");
    EXPECT_EQ(oltre.profondita, 1e308);
    EXPECT_EQ(oltre.puntiCurva, 0U);
    EXPECT_FALSE(oltre.letture);
    // An unreadable text stops the run before the depth is known.
    const calc::Esito illeggibile = calc::calcolodist(area, prova::conZeri("1", 309), "7");
    EXPECT_FALSE(illeggibile.profondita);
    EXPECT_FALSE(illeggibile.letture);
}

TEST_F(Run, RidisegnaCioCheLaRunHaDisegnato)
{
    const calc::Esito esito = calc::calcolodist(area, "-1000", "7");
    Registro ancora;
    calc::ridisegnagrafico(ancora, esito);
    EXPECT_EQ(ancora.operazioni, area.operazioni);
    // Before any run, the frame alone.
    Registro prima;
    calc::ridisegnagrafico(prima, calc::Esito{});
    std::vector<Operazione> attese{{Operazione::Tipo::pulisci}};
    const auto telaio = cornice();
    attese.insert(attese.end(), telaio.begin(), telaio.end());
    EXPECT_EQ(prima.operazioni, attese);
}

// The chart read under the pointer, pixel by pixel (15 twips at 96 dpi):
// x twips across is the angle (x - 500) / 64.4 degrees, and a pixel reads at
// its middle, to a tenth of a degree, held within the curve's 1° to the
// angle of its last point.
double twipsA(double gradi)
{
    return 500 + 64.4 * gradi;
}

struct Lettura : prova::Caso
{
    const char* profondita;
    double h;
    int pixel;             // across the window, from twips 15 × pixel
    std::size_t fermaDopo; // the points a run plotted before it stopped; 0: all
    double fine;           // the angle of its last point
    bool letta;            // a reading there
};

class LettureDelGrafico : public Run, public testing::WithParamInterface<Lettura>
{};

TEST_P(LettureDelGrafico, LaCurvaSottoIlPuntatore)
{
    const auto& caso = GetParam();
    calc::Esito esito = calc::calcolodist(area, caso.profondita, "7");
    if (caso.fermaDopo != 0)
        esito.puntiCurva = caso.fermaDopo;
    const auto lettura = calc::letturagrafico(esito, 15.0 * caso.pixel, 15.0 * (caso.pixel + 1));
    ASSERT_EQ(lettura.has_value(), caso.letta);
    if (!caso.letta)
        return;
    const double b =
        std::clamp(std::round((15 * (caso.pixel + 0.5) - 500) / 64.4 * 10) / 10, 1.0, caso.fine);
    EXPECT_EQ(lettura->angolo, b);
    const double d = prova::distanza(caso.h, b);
    EXPECT_NEAR(lettura->distanza, prova::sulTetto(d), 1e-9 * std::fabs(d));
    EXPECT_EQ(lettura->oltre, d > prova::tetto);

    // The curve's plotted point at that angle reads the same through the
    // chart's scale of 0.0224 twips per metre.
    const auto curva = this->curva();
    const double x = twipsA(b);
    const auto vicino = std::min_element(curva.begin(), curva.end(), [x](auto& p, auto& q) {
        return std::fabs(p.x1 - x) < std::fabs(q.x1 - x);
    });
    EXPECT_NEAR(vicino->x1, x, 0.01);
    EXPECT_NEAR((8240 - vicino->y1) / 0.0224, lettura->distanza, 0.1);
}

// 1,901 points reach 1° + 1900 × 0.01° = 20°, at 1788 twips, in pixel 119.
constexpr std::size_t fino20 = 1901;

INSTANTIATE_TEST_SUITE_P(
    Puntatore, LettureDelGrafico,
    testing::Values(Lettura{{"esempio"}, "1000", 1000, 63, 0, 50, true}, // 7.0°
                    Lettura{{"oltreIlTetto"}, "10000", 10000, 54, 0, 50, true},
                    Lettura{{"negativa"}, "-1000", -1000, 150, 0, 50, true},
                    // The pixels of the curve's first (564.4 twips) and last
                    // (3720) points read them, whatever their middle.
                    Lettura{{"primo"}, "1000", 1000, 37, 0, 50, true},
                    Lettura{{"ultimo"}, "1000", 1000, 248, 0, 50, true},
                    Lettura{{"finoAllInterruzione"}, "1000", 1000, 119, fino20, 20, true},
                    // Before the curve, at the vertical axis, past 50° and
                    // past where a run stopped.
                    Lettura{{"primaDellaCurva"}, "1000", 1000, 36, 0, 50, false},
                    Lettura{{"origine"}, "1000", 1000, 33, 0, 50, false},
                    Lettura{{"dopoLaFine"}, "1000", 1000, 249, 0, 50, false},
                    Lettura{{"dopoLInterruzione"}, "1000", 1000, 120, fino20, 20, false}),
    prova::NomeCaso{});

TEST_F(Run, LetturaInMetriInteriESoloDoveCEUnaCurva)
{
    // The worked example, read at 7° as the result field shows it.
    const calc::Esito esempio = calc::calcolodist(area, "1000", "7");
    const auto lettura = calc::letturagrafico(esempio, twipsA(7) - 7.5, twipsA(7) + 7.5);
    ASSERT_TRUE(lettura.has_value());
    EXPECT_EQ(calc::testorisultato(lettura->distanza), "16288");
    // No curve: before any run, or for a depth whose first point failed.
    EXPECT_FALSE(calc::letturagrafico(calc::Esito{}, twipsA(7) - 7.5, twipsA(7) + 7.5));
    const calc::Esito fallita = calc::calcolodist(area, prova::conZeri("1", 308), "7");
    EXPECT_FALSE(calc::letturagrafico(fallita, twipsA(7) - 7.5, twipsA(7) + 7.5));
}

} // namespace
