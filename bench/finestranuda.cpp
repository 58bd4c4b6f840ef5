// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestranuda.h"

#include "ui/fabbricacontrolli.h"
#include "ui/twips.h"

#include <QFrame>

namespace banco {

FinestraNuda::FinestraNuda(QWidget* parent) : QWidget(parent)
{
    setFont(ui::carattere(ui::Carattere::finestra));
    for (const ui::Controllo& c : ui::controlli) {
        if (c.tipo != ui::Tipo::immagine) {
            ui::creaControllo(c, this);
            continue;
        }
        // An empty box with the same border in place of each picture.
        auto* riquadro = new QFrame(this);
        riquadro->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        riquadro->setGeometry(ui::rettangoloDaTwips(c.sinistra, c.alto, c.larghezza, c.altezza));
    }
}

} // namespace banco
