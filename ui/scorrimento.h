// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scroll area that holds Form8's form: where the window or the screen is
// smaller than the form, scroll bars appear. The chart copies its canvas one
// device pixel to one, so the form scrolls by whole device pixels where the
// ratio allows it in small steps: at a device pixel ratio of 1.5 the scroll
// bars move two logical pixels at a time, at 1.25 four.

#include <QScrollArea>

namespace ui {

class Scorrimento final : public QScrollArea
{
    Q_OBJECT

public:
    explicit Scorrimento(QWidget* parent);

    // The logical pixels by which the form scrolls at this device pixel
    // ratio: the fewest that make whole device pixels.
    [[nodiscard]] static int passo(qreal rapporto);

protected:
    bool event(QEvent* evento) override;

private:
    // Brings both scroll bars to the nearest whole step.
    void allinea();
};

} // namespace ui
