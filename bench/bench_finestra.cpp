// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two costs that a user feels, each against its floor in the
// same run: a click on "Calcolo" against the bare arithmetic and pixel stores
// of a run, and a full repaint against a window with the same controls and no
// chart. The machines are shared and noisy: only the ratios mean anything.

#include "finestranuda.h"

#include "ui/fabbricaaccessibile.h"
#include "ui/form8.h"
#include "ui/grafico/tela.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A run evaluates the formula once per curve point and plots 11,516 points.
constexpr int puntiRun = 11516;

// Before each timed iteration, untimed, the window handles the events that
// the last one left: a user clicks again only once the window has repainted
// what the click changed, so each click meets the processor as that repaint
// leaves it, not as the click before it did. The repaint is timed on its own.
void attendiFinestra(benchmark::State& stato)
{
    stato.PauseTiming();
    QCoreApplication::processEvents();
    stato.ResumeTiming();
}

// A click on "Calcolo", as the button gives it: the run, the chart, the
// result, its announcement and the chart's description.
void click(benchmark::State& stato, QPushButton* calcolo)
{
    for (auto _ : stato) {
        attendiFinestra(stato);
        calcolo->click();
    }
}

// What a run cannot do without: the formula for 4,901 angles and one 32-bit
// store per point into a plain array, at positions computed beforehand. It
// starts as the canvas starts its points, with the vector registers cleared
// after the repaint.
void pavimentoClick(benchmark::State& stato)
{
    std::vector<std::uint32_t> pixel(226 * 400);
    std::vector<std::size_t> posizioni(puntiRun);
    for (std::size_t i = 0; i < posizioni.size(); ++i)
        posizioni[i] = (i * 7919) % pixel.size();
    double h = 1;
    for (auto _ : stato) {
        attendiFinestra(stato);
        ui::azzeraMetaAlte();
        benchmark::DoNotOptimize(h);
        double somma = 0;
        for (double b = 1; b <= 50; b += 0.01)
            somma += (h * 2) / std::tan((3.14159 * b) / 180);
        for (const std::size_t p : posizioni)
            pixel[p] = 0xFF0000FF;
        benchmark::DoNotOptimize(somma);
        benchmark::DoNotOptimize(pixel.data());
        benchmark::ClobberMemory();
    }
}

void ridisegno(benchmark::State& stato, QWidget* finestra)
{
    for (auto _ : stato)
        finestra->repaint();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    ui::installaInterfacceAccessibili();

    ui::Form8 finestra;
    finestra.showMaximized();
    banco::FinestraNuda nuda;
    nuda.showMaximized();
    if (!QTest::qWaitForWindowExposed(&finestra) || !QTest::qWaitForWindowExposed(&nuda))
        return 1;
    QTest::qWait(100); // let maximizing take effect
    auto* const calcolo = finestra.findChild<QPushButton*>(QStringLiteral("Command1"));
    if (calcolo == nullptr)
        return 1;
    // A run first, so that the repaint copies a frame and a curve.
    calcolo->click();

    benchmark::RegisterBenchmark("click", click, calcolo);
    benchmark::RegisterBenchmark("click_pavimento", pavimentoClick);
    // The window's form, which the scroll area holds: the window itself is
    // covered by it, so repainting the window alone paints nothing.
    auto* const modulo = finestra.findChild<QWidget*>(QStringLiteral("Modulo"));
    if (modulo == nullptr)
        return 1;
    benchmark::RegisterBenchmark("repaint", ridisegno, modulo);
    benchmark::RegisterBenchmark("repaint_pavimento", ridisegno, &nuda);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
