// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scorrimento.h"

#include <QEvent>
#include <QScrollBar>

#include <cmath>

namespace ui {

Scorrimento::Scorrimento(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("Scorrimento"));
    // The form fills the window where it fits, edge to edge as it always has.
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Tab moves between the controls only; the form scrolls to the one that
    // takes the focus.
    setFocusPolicy(Qt::NoFocus);
    for (QScrollBar* barra : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(barra, &QScrollBar::valueChanged, this, &Scorrimento::allinea);
        connect(barra, &QScrollBar::rangeChanged, this, &Scorrimento::allinea);
    }
}

int Scorrimento::passo(qreal rapporto)
{
    // The desktops' usual ratios are whole numbers or quarters (1.25, 1.5,
    // 1.75, 2.5). Any other scrolls by one logical pixel, as it would
    // without this: larger steps would make scrolling jerky, and Qt then
    // copies the canvas to the nearest whole device pixels, still one to
    // one.
    constexpr int massimo = 4;
    for (int logici = 1; logici <= massimo; ++logici) {
        const double dispositivo = logici * rapporto;
        if (std::fabs(dispositivo - std::round(dispositivo)) < 1e-9)
            return logici;
    }
    return 1;
}

bool Scorrimento::event(QEvent* evento)
{
    // Moved to a screen of another ratio, the steps change.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (evento->type() == QEvent::DevicePixelRatioChange)
        allinea();
#endif
    if (evento->type() == QEvent::ScreenChangeInternal)
        allinea();
    return QScrollArea::event(evento);
}

void Scorrimento::allinea()
{
    const int n = passo(devicePixelRatioF());
    // Where the viewport lies in the window: right to left, past the
    // vertical scroll bar on its left.
    const QPoint vista = viewport()->mapTo(window(), QPoint(0, 0));
    for (QScrollBar* barra : {horizontalScrollBar(), verticalScrollBar()}) {
        // The form lies in the window at the viewport's place less the
        // bar's value; right to left, Qt lays it out from the right edge,
        // at the value less the bar's maximum. The value that puts it on a
        // whole step is the one with this remainder.
        const bool orizzontale = barra == horizontalScrollBar();
        const int luogo = orizzontale ? vista.x() : vista.y();
        const int base = orizzontale && isRightToLeft() ? barra->maximum() - luogo : luogo;
        const int resto = (base % n + n) % n;
        const int valore = barra->value();
        int allineato = resto + (valore - resto + n / 2) / n * n;
        if (allineato > barra->maximum())
            allineato -= n;
        if (allineato < barra->minimum())
            allineato += n;
        if (allineato != valore)
            barra->setValue(allineato);
    }
}

} // namespace ui
