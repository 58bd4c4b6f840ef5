// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a label shows its whole text: the text drawn as the label draws it,
// wrapped at the width of its contents but not cut, must lay all its ink
// inside the label's contents.

#include <QRect>
#include <QString>

#include <optional>

class QLabel;

namespace prova {

// Where the label's text lays its ink at device pixel ratio r, in device
// pixels from the contents' top-left corner; none where it has no ink.
std::optional<QRect> inchiostro(const QLabel& etichetta, double r);

// Whether the ink lies inside a box of that many logical pixels, each of its
// device pixels whole.
bool dentro(const QRect& ink, QSize box, double r);

// What the label cuts of its text at ratio r: empty where it shows it whole
// (or has none).
QString testoTagliato(const QLabel& etichetta, double r);

// The worked example's lines, each whole: "Esempio di calcolo:", "Per h =
// 1000 m e  b = 7°", "Si ha: d =    16288 m".
inline constexpr int righeEsempio = 3;

// The lines of text the label shows: runs of rows with a pixel of ink.
int righeDiInchiostro(QLabel& etichetta);

} // namespace prova
