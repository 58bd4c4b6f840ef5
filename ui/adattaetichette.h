// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels' boxes were measured for one font. In another face a text can
// need more room than its box, and a label cuts what does not fit: here a
// label gets the room its text needs, in the font it was given, without
// covering anything else.

#include "ui/controlli.h"

#include <QRect>

#include <vector>

class QLabel;

namespace ui {

// Places the label of row c, with the row's box and font, so that its whole
// text shows. Where the text fits the box, the label stays as the row has it.
// Otherwise the box grows, from its top-left corner, into room that occupato
// (the other controls and the chart, in the form's logical pixels) does not
// take: down, as far as the wrapped text needs; where that is taken, wider,
// so that the text needs fewer lines. Where neither is free, the label's
// font gets smaller, a pixel at a time, and the box grows as above. A
// caption that spaces its parts with runs of blanks, as the worked example
// does, breaks its lines only at those runs. A label that sizes itself to
// its text takes its size hint, with a smaller font where that would cover
// something.
void adattaEtichetta(QLabel& etichetta, const Controllo& c, const std::vector<QRect>& occupato);

} // namespace ui
