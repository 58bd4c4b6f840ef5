// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Screens of a test's own for the offscreen platform, which otherwise has
// one of 800 × 600 at a ratio of 1.

#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace prova {

struct SchermoFinto
{
    QString nome;
    // Place and size in the platform's pixels.
    QRect geometria;
    // The platform's own device pixel ratio, with the geometry then in
    // logical pixels: a window takes it on Qt 6.4, while on 6.8 the
    // offscreen platform leaves its windows at 1.
    double rapporto = 1;
    // Qt's scale factor for the screen, by its name: a window takes it on
    // every version, and takes the new screen's as it moves. 0: none.
    double fattore = 0;
};

// Made before the application: while it lives, the platform started next
// has these screens and no scale factor but theirs. They are described in a
// file, in the current folder and named from there: the platform's options
// are split at colons, which a Windows path has after its drive letter.
class SchermiFinti
{
public:
    explicit SchermiFinti(const std::vector<SchermoFinto>& schermi);

private:
    QTemporaryDir cartella_;
};

} // namespace prova
