// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tooltip over the chart: under the pointer, the angle and the curve's
// distance at that angle for the last run's depth, in whole metres like the
// result. The window only says where the pointer is; the reading is the
// range calculation's.

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <string_view>

namespace ui {

struct Lettura
{
    QString testo;
    QRect zona; // where the pointer keeps this reading, in the same pixels as the point
};

// The reading at punto, in logical pixels from the top-left corner of the
// drawing area, over the chart's grid; nothing elsewhere, before a run drew
// its curve or past where it stopped. testoProfondita is the depth text of
// the last run, fineCurva where its curve ends (Tela::fineCurva).
std::optional<Lettura> letturaSotto(QPoint punto, std::string_view testoProfondita,
                                    std::optional<float> fineCurva);

} // namespace ui
