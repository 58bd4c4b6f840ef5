// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form8.h"

#include "ui/accessibilita/accessibilita.h"
#include "ui/accessibilita/annuncio.h"
#include "ui/adattaetichette.h"
#include "ui/controlli.h"
#include "ui/filtrotasti.h"
#include "ui/grafico/diagramma.h"
#include "ui/scorrimento.h"
#include "ui/twips.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

const char* const titolo =
    "Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo";

// The client area that the window always had when restored, now the least
// it can be made.
constexpr int larghezzaTwips = 4680;
constexpr int altezzaTwips = 3195;

// The free part of the screen that the restored window takes at most,
// leaving room for its frame and the desktop's panels: nine tenths.
constexpr int decimiSchermo = 9;

} // namespace

Form8::Form8(QWidget* parent)
    : QWidget(parent),
      scorrimento_(new Scorrimento(this)),
      modulo_(new QWidget),
      diagramma_(new Diagramma(modulo_)),
      annuncio_(new Annuncio(this))
{
    setWindowTitle(QString::fromUtf8(titolo));
    setFont(carattere(Carattere::finestra));
    modulo_->setObjectName(QStringLiteral("Modulo"));
    scorrimento_->setWidget(modulo_);
    auto* const disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->addWidget(scorrimento_);
    // The chart reaches down to the form's bottom, which the window's
    // height moves where the form fits.
    modulo_->installEventFilter(this);
    creaControlli();
    dimensiona();
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
    // What is typed into either data field passes the keystroke filter.
    auto* const filtro = new FiltroTasti(filtranumerico, this);
    Text1->installEventFilter(filtro);
    Text2->installEventFilter(filtro);
}

void Form8::dimensiona()
{
    // The form is as large as its controls and the chart reach.
    QRect esteso = Diagramma::zona();
    for (const QWidget* w : creati_)
        esteso |= w->geometry();
    const QSize modulo(esteso.right() + 1, esteso.bottom() + 1);
    modulo_->setMinimumSize(modulo);

    // Restored, the window shows the whole form, with the scroll bars it
    // needs where the screen is smaller.
    const QSize libero = screen()->availableGeometry().size();
    const QSize limite(libero.width() * decimiSchermo / 10, libero.height() * decimiSchermo / 10);
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scorrimento_);
    QSize voluta = modulo;
    if (voluta.height() > limite.height())
        voluta.rwidth() += barra;
    if (voluta.width() > limite.width())
        voluta.rheight() += barra;
    setMinimumSize(rettangoloDaTwips(0, 0, larghezzaTwips, altezzaTwips).size().boundedTo(limite));
    resize(voluta.boundedTo(limite));
}

void Form8::creaControlli()
{
    creati_ = ui::creaControlli(modulo_);
    for (std::size_t i = 0; i < creati_.size(); ++i)
        if (controlli[i].tipo == Tipo::etichetta)
            adattaEtichetta(i);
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
    for (const auto& [ordine, controllo] : focalizzabili)
        controllo->installEventFilter(this);
    focalizzabili.front().second->setFocus();
}

void Form8::adattaEtichetta(std::size_t i)
{
    // The label's text gets the room it needs in its font, where neither
    // another control nor the chart lies.
    const auto grafico = Diagramma::tracciato();
    std::vector<QRect> occupato(grafico.begin(), grafico.end());
    for (std::size_t j = 0; j < creati_.size(); ++j)
        if (j != i)
            occupato.push_back(creati_[j]->geometry());
    ui::adattaEtichetta(*static_cast<QLabel*>(creati_[i]), controlli[i], occupato);
}

void Form8::Command1_Click()
{
    const calc::Esito esito =
        diagramma_->calcola(Text1->text().toStdString(), Text2->text().toStdString());
    // A run that failed stopped where it failed and what it drew stays; the
    // old result beside the new inputs would be wrong, so it goes.
    Label3->setText(QString::fromStdString(esito.risultato));
    adattaEtichetta(riga("Label3"));
    scorrimento_->ensureWidgetVisible(Label3);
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

bool Form8::eventFilter(QObject* oggetto, QEvent* event)
{
    if (oggetto == modulo_ && event->type() == QEvent::Resize)
        diagramma_->seguiModulo(modulo_->size());
    // The focus moved by the keyboard, by the program or by a screen reader:
    // the control that has it scrolls into view (the scroll area does it by
    // itself on Tab only). A click, or the focus that comes back with the
    // window or after a menu, leaves the form where it was, so that nothing
    // moves under the pointer.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason perche = static_cast<QFocusEvent*>(event)->reason();
        if (perche != Qt::MouseFocusReason && perche != Qt::ActiveWindowFocusReason &&
            perche != Qt::PopupFocusReason)
            scorrimento_->ensureWidgetVisible(static_cast<QWidget*>(oggetto));
    }
    return QWidget::eventFilter(oggetto, event);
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
