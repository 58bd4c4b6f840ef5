// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestradiprova.h"

#include <QtTest>

namespace prova {

// Worked example with barra 17: a free area of 880 × 1000 gives a limit of 792 × 900; 566 fits the
// height, 793 overflows the width, so the height gains 17 and the result is 792 × 583.
QSize misuraRipristinata(QSize libero, int barra)
{
    const QSize limite(libero.width() * 9 / 10, libero.height() * 9 / 10);
    QSize misura = modulo;
    // Height is checked first, so a width already widened by a bar can then overflow and add the
    // second bar too.
    if (misura.height() > limite.height())
        misura.rwidth() += barra;
    if (misura.width() > limite.width())
        misura.rheight() += barra;
    return misura.boundedTo(limite);
}

bool FinestraDiProva::apri(bool attiva)
{
    // The old window goes before the new watchdog replaces the old one; that old watchdog's
    // unexpected dialogs are then dropped without being logged.
    finestra_.reset();
    sorvegliante_ = std::make_unique<Sorvegliante>();
    finestra_ = std::make_unique<ui::Form8>();
    finestra_->show();
    // On failure the window and watchdog stay alive; chiudi() still cleans them up.
    if (!QTest::qWaitForWindowExposed(finestra_.get()))
        return false;
    if (!attiva)
        return true;
    finestra_->activateWindow();
    return QTest::qWaitForWindowActive(finestra_.get());
}

bool FinestraDiProva::chiudi()
{
    finestra_.reset();
    // Without a prior apri() there is nothing to report, so it counts as a pass.
    if (sorvegliante_ == nullptr)
        return true;
    for (const Dialogo& d : sorvegliante_->inattesi)
        qWarning("unexpected dialog: %s: %s", qPrintable(d.titolo), qPrintable(d.testo));
    const bool nessunInatteso = sorvegliante_->inattesi.empty();
    sorvegliante_.reset();
    return nessunInatteso;
}

ui::Form8& FinestraDiProva::finestra() const
{
    if (finestra_ == nullptr)
        qFatal("no window open: apri() first");
    return *finestra_;
}

Sorvegliante& FinestraDiProva::sorvegliante() const
{
    if (sorvegliante_ == nullptr)
        qFatal("no watchdog running: apri() first");
    return *sorvegliante_;
}

} // namespace prova
