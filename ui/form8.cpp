// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form8.h"

#include "ui/accessibilita.h"
#include "ui/annuncio.h"
#include "ui/controlli.h"
#include "ui/diagramma.h"
#include "ui/filtrotasti.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

const char* const titolo =
    "Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo";

// The restored window's client area.
constexpr int larghezzaTwips = 4680;
constexpr int altezzaTwips = 3195;

} // namespace

Form8::Form8(QWidget* parent)
    : QWidget(parent), diagramma_(new Diagramma(this)), annuncio_(new Annuncio(this))
{
    setWindowTitle(QString::fromUtf8(titolo));
    setFont(carattere(Carattere::finestra));
    resize(rettangoloDaTwips(0, 0, larghezzaTwips, altezzaTwips).size());
    creaControlli();
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
    // What is typed into either data field passes the keystroke filter.
    auto* const filtro = new FiltroTasti(filtranumerico, this);
    Text1->installEventFilter(filtro);
    Text2->installEventFilter(filtro);
}

void Form8::creaControlli()
{
    creati_ = ui::creaControlli(this);
    Text1 = controllo<riga("Text1")>(creati_);
    Text2 = controllo<riga("Text2")>(creati_);
    Command1 = controllo<riga("Command1")>(creati_);
    Label3 = controllo<riga("Label3")>(creati_);
    descriviAccessibilita(*this, creati_);

    std::vector<std::pair<int, QWidget*>> focalizzabili;
    for (std::size_t i = 0; i < creati_.size(); ++i)
        if (creati_[i]->focusPolicy() != Qt::NoFocus)
            focalizzabili.emplace_back(controlli[i].ordineTab, creati_[i]);

    // The focus moves by tab position; the first control holds it at start.
    std::sort(focalizzabili.begin(), focalizzabili.end());
    for (std::size_t i = 1; i < focalizzabili.size(); ++i)
        setTabOrder(focalizzabili[i - 1].second, focalizzabili[i].second);
    focalizzabili.front().second->setFocus();
}

void Form8::Command1_Click()
{
    const calc::Esito esito =
        diagramma_->calcola(Text1->text().toStdString(), Text2->text().toStdString());
    // A run that failed stopped where it failed and what it drew stays; the
    // old result beside the new inputs would be wrong, so it goes.
    Label3->setText(QString::fromStdString(esito.risultato));
    // Heard at once, while the focus stays on the button.
    annunciaRisultato(*annuncio_, *Label3);
    if (!esito.errore.empty())
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(esito.errore));
}

void Form8::changeEvent(QEvent* event)
{
    // A new colour scheme: the labels' own colours are chosen again against
    // the new window colour (the chart follows by itself).
    if (event->type() == QEvent::PaletteChange)
        coloraEtichette();
    QWidget::changeEvent(event);
}

void Form8::resizeEvent(QResizeEvent* event)
{
    // The window's own size, not the event's: shown maximized on Wayland,
    // the window had its full size when the event of its first size came.
    diagramma_->seguiFinestra(size());
    QWidget::resizeEvent(event);
}

void Form8::coloraEtichette()
{
    const QColor sfondo = palette().color(QPalette::Window);
    for (std::size_t i = 0; i < creati_.size(); ++i) {
        const Controllo& c = controlli[i];
        // The rows with a text colour of their own are labels.
        if (c.coloreTesto)
            coloraTesto(*static_cast<QLabel*>(creati_[i]), *c.coloreTesto, sfondo);
    }
}

} // namespace ui
