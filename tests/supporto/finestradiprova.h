// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh window for each test function, with the watchdog running while it lives.

#include "sorvegliante.h"

#include "ui/form8.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace prova {

// The form's size: its controls reach 11895 twips across (Picture2's right
// edge) and 8495 down (Label11's bottom), 15 twips to a pixel.
inline const QSize modulo(793, 566);

// The restored window's size on a screen with this free area: the whole
// form, with room for a scroll bar of this width across the side that does
// not fit, within nine tenths of the free area.
QSize misuraRipristinata(QSize libero, int barra);

// apri() in init(), chiudi() in cleanup(). Like a pointer, it lends out the
// window and the watchdog even when it is const itself.
class FinestraDiProva
{
public:
    // A new watchdog, then a new window shown and exposed; if attiva, also
    // activated. False when the window did not get that far.
    [[nodiscard]] bool apri(bool attiva = false);

    // Destroys the window, logs each dialog that came unexpected and stops
    // the watchdog. True when there was none.
    [[nodiscard]] bool chiudi();

    [[nodiscard]] ui::Form8& finestra() const;
    [[nodiscard]] Sorvegliante& sorvegliante() const;

    // The window's child of that object name; a missing one ends the test.
    template <class T> T* controllo(const char* nome) const
    {
        auto* const trovato = finestra().findChild<T*>(QString::fromLatin1(nome));
        if (trovato == nullptr)
            qFatal("no control %s", nome);
        return trovato;
    }

private:
    std::unique_ptr<Sorvegliante> sorvegliante_;
    std::unique_ptr<ui::Form8> finestra_;
};

} // namespace prova
