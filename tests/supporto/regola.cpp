// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of attesi.h for the tests that are not written in C++: what the
// program should show for a depth h and an angle b.
//
//   regola H B            the result: d in whole metres, rounded down
//   regola --grafico H B  what the chart plots: d held at 100 km, every digit

#include "attesi.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The whole text as a number, or false.
bool leggi(const char* testo, double& valore)
{
    char* fine = nullptr;
    valore = std::strtod(testo, &fine);
    return fine != testo && *fine == '\0';
}

int uso()
{
    std::fputs("usage: regola [--grafico] H B\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool grafico = argc == 4 && std::strcmp(argv[1], "--grafico") == 0;
    double h = 0;
    double b = 0;
    if (argc != (grafico ? 4 : 3) || !leggi(argv[argc - 2], h) || !leggi(argv[argc - 1], b))
        return uso();
    const double d = prova::distanza(h, b);
    if (grafico) {
        std::printf("%.17g\n", prova::sulTetto(d));
        return 0;
    }
    // From 10^15 on the result is written in exponent form, which no test asks of this.
    if (!(std::fabs(d) < 1e15)) {
        std::fprintf(stderr, "regola: %g is beyond the plain digits of the result\n", d);
        return 1;
    }
    std::printf("%s\n", prova::metriInteri(d).c_str());
    return 0;
}
