// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fabbricacontrolli.h"

#include "ui/colori.h"
#include "ui/riquadroimmagine.h"
#include "ui/twips.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace ui {

namespace {

// "MS Sans Serif" where the machine has it (Windows does); otherwise the
// closest face that really is there. Where it is a bitmap font, as on
// Windows, it has its sizes for 96 dpi only: on a scaled screen its TrueType
// twin, Microsoft Sans Serif, keeps the texts within their controls.
// Liberation Sans keeps its widths; DejaVu Sans is wider.
QString cercaFamiglia()
{
    const QStringList presenti = QFontDatabase::families();
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const bool scalato = schermo != nullptr && schermo->devicePixelRatio() != 1.0;
    for (const char* famiglia :
         {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
        const QString nome = QString::fromLatin1(famiglia);
        if (presenti.contains(nome, Qt::CaseInsensitive) &&
            (!scalato || QFontDatabase::isSmoothlyScalable(nome)))
            return nome;
    }
    return QStringLiteral("Sans Serif");
}

// Every control asks for a font: the machine's faces are looked through once.
const QString& famigliaCaratteri()
{
    static const QString famiglia = cercaFamiglia();
    return famiglia;
}

// Selectable by the mouse only: Qt gives the label click focus, not tab
// focus, and Ctrl+A and Ctrl+C work once a click gave it the focus. Qt's
// labels have no menu of their own for plain text: this one copies what is
// selected, or the whole text.
void rendiCopiabile(QLabel& etichetta)
{
    etichetta.setTextInteractionFlags(Qt::TextSelectableByMouse);
    etichetta.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        &etichetta, &QWidget::customContextMenuRequested, &etichetta, [&etichetta](QPoint dove) {
            auto* const menu = new QMenu(&etichetta);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QAction* const copia = menu->addAction(QStringLiteral("&Copia"));
            copia->setEnabled(!etichetta.text().isEmpty());
            QObject::connect(copia, &QAction::triggered, &etichetta, [&etichetta] {
                QGuiApplication::clipboard()->setText(
                    etichetta.hasSelectedText() ? etichetta.selectedText() : etichetta.text());
            });
            menu->popup(etichetta.mapToGlobal(dove));
        });
}

QLabel* creaEtichetta(const Controllo& c, QWidget* parent)
{
    auto* etichetta = new QLabel(QString::fromUtf8(c.testo), parent);
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (c.coloreTesto)
        coloraTesto(*etichetta, *c.coloreTesto, parent->palette().color(QPalette::Window));
    // Opaque in the window's colour, but where the grid must show through.
    etichetta->setAutoFillBackground(!c.trasparente);
    // The pointer too passes through to the chart, for its readings.
    etichetta->setAttribute(Qt::WA_TransparentForMouseEvents, c.trasparente);
    if (c.bordo) {
        etichetta->setFrameStyle(QFrame::Box | QFrame::Plain);
        etichetta->setLineWidth(1);
    }
    etichetta->setWordWrap(!c.adattaAlTesto);
    if (c.selezionabile)
        rendiCopiabile(*etichetta);
    return etichetta;
}

QLineEdit* creaCampo(const Controllo& c, QWidget* parent)
{
    auto* campo = new QLineEdit(QString::fromUtf8(c.testo), parent);
    campo->setMaxLength(std::numeric_limits<int>::max());
    return campo;
}

QPushButton* creaPulsante(const Controllo& c, QWidget* parent)
{
    auto* pulsante = new QPushButton(QString::fromUtf8(c.testo), parent);
    // Enter clicks the button while it has the focus; the window has no
    // default button, so Enter elsewhere does nothing.
    pulsante->setAutoDefault(true);
    return pulsante;
}

// Gives a widget the name, font and place of its row.
void posiziona(QWidget& controllo, const Controllo& c)
{
    controllo.setObjectName(QString::fromLatin1(c.nome));
    controllo.setFont(carattere(c.carattere));
    controllo.setGeometry(rettangoloDaTwips(c.sinistra, c.alto, c.larghezza, c.altezza));
    if (c.adattaAlTesto)
        controllo.adjustSize();
}

QWidget* crea(const Controllo& c, QWidget* parent)
{
    switch (c.tipo) {
    case Tipo::immagine:
        return new RiquadroImmagine(QPixmap(QString::fromUtf8(c.testo)), parent);
    case Tipo::campo:
        return creaCampo(c, parent);
    case Tipo::pulsante:
        return creaPulsante(c, parent);
    case Tipo::etichetta:
        break;
    }
    return creaEtichetta(c, parent);
}

} // namespace

QFont carattere(Carattere quale)
{
    struct Misura
    {
        double punti;
        bool grassetto;
    };
    const Misura misura = [quale] {
        switch (quale) {
        case Carattere::grassetto825:
            return Misura{8.25, true};
        case Carattere::grassetto975:
            return Misura{9.75, true};
        case Carattere::grassetto135:
            return Misura{13.5, true};
        case Carattere::finestra:
            break;
        }
        return Misura{8.25, false};
    }();
    QFont font(famigliaCaratteri());
    // In pixels, like the layout, so that text and boxes scale together.
    font.setPixelSize(pixelDaPunti(misura.punti));
    font.setWeight(misura.grassetto ? QFont::Bold : QFont::Normal);
    return font;
}

QWidget* creaControllo(const Controllo& c, QWidget* parent)
{
    QWidget* const controllo = crea(c, parent);
    posiziona(*controllo, c);
    return controllo;
}

void coloraTesto(QLabel& etichetta, calc::Colore colore, const QColor& sfondo)
{
    // Only the text colour is the label's own; the rest follows the window.
    QPalette tavolozza;
    tavolozza.setColor(QPalette::WindowText,
                       QColor::fromRgb(rgbLeggibile(colore, sfondo.rgb(), contrastoTesto)));
    etichetta.setPalette(tavolozza);
}

Creati creaControlli(QWidget* modulo)
{
    Creati creati{};
    for (std::size_t i = 0; i < controlli.size(); ++i)
        creati[i] = creaControllo(controlli[i], modulo);
    return creati;
}

} // namespace ui
