// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/adattaetichette.h"

#include "ui/fabbricacontrolli.h"
#include "ui/twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {

// How a label's text lies, wrapped at a width in a font.
struct Disposizione
{
    QRectF inchiostro; // the ink of every line, from the contents' top-left corner
    bool frasiIntere = true;
};

// The text as QLabel lays out plain text: wrapped at larghezza, each line on
// a whole pixel, the font's leading below the one before.
Disposizione disponi(const QLabel& etichetta, const QFont& font, qreal larghezza)
{
    const QString testo = etichetta.text();
    // A caption with runs of blanks uses them to end its lines.
    const bool spaziata = testo.contains(QLatin1String("  "));
    const QFontMetricsF metriche(font, &etichetta);
    QTextLayout layout(testo, font, &etichetta);
    QTextOption opzioni(Qt::AlignLeft | Qt::AlignTop);
    opzioni.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opzioni);
    Disposizione d;
    qreal y = -metriche.leading();
    layout.beginLayout();
    for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
        riga.setLineWidth(larghezza);
        y = std::ceil(y + metriche.leading());
        const QString parte = testo.mid(riga.textStart(), riga.textLength());
        // The blanks that end a line have no ink, but would count as if.
        QString scritta = parte;
        while (scritta.endsWith(QLatin1Char(' ')))
            scritta.chop(1);
        d.inchiostro |= metriche.tightBoundingRect(scritta).translated(0, y + riga.ascent());
        const bool ultima = riga.textStart() + riga.textLength() >= testo.size();
        if (spaziata && !ultima && !parte.endsWith(QLatin1String("  ")))
            d.frasiIntere = false;
        y += riga.height();
    }
    layout.endLayout();
    return d;
}

// The right edge of the form as the table lays it out: a label grows no
// further.
int destraModulo()
{
    int destra = 0;
    for (const Controllo& c : controlli)
        destra =
            std::max(destra, rettangoloDaTwips(c.sinistra, c.alto, c.larghezza, c.altezza).right());
    return destra;
}

struct Posto
{
    QRect box;
    int sinistra = 0; // blank pixels before the text, for ink left of its start
};

// The least growth of the wrapping label's box tabella that shows its text
// whole in font, where libero allows it: the box's width first, then wider.
template <class Libero>
std::optional<Posto> cercaPosto(const QLabel& etichetta, const QFont& font, const QRect& tabella,
                                const Libero& libero)
{
    for (int larghezza = tabella.width();; ++larghezza) {
        if (!libero(QRect(tabella.topLeft(), QSize(larghezza, tabella.height()))))
            return std::nullopt;
        Disposizione d = disponi(etichetta, font, larghezza);
        const int sinistra = static_cast<int>(std::ceil(std::max(0.0, -d.inchiostro.left())));
        if (sinistra > 0)
            d = disponi(etichetta, font, larghezza - sinistra);
        if (!d.frasiIntere || d.inchiostro.left() + sinistra < 0 ||
            d.inchiostro.right() + sinistra > larghezza)
            continue;
        const int altezza = static_cast<int>(std::ceil(d.inchiostro.bottom()));
        const QRect box(tabella.topLeft(), QSize(larghezza, std::max(tabella.height(), altezza)));
        if (libero(box))
            return Posto{box, sinistra};
    }
}

} // namespace

void adattaEtichetta(QLabel& etichetta, const Controllo& c, const std::vector<QRect>& occupato)
{
    const QRect tabella = rettangoloDaTwips(c.sinistra, c.alto, c.larghezza, c.altezza);
    const int destra = destraModulo();
    // Where the box reaches beyond its place in the table, to its right and
    // below it, nothing else lies.
    const auto libero = [&](const QRect& box) {
        const QRect aDestra(QPoint(tabella.right() + 1, box.top()), box.bottomRight());
        const QRect sotto(QPoint(box.left(), tabella.bottom() + 1),
                          QPoint(std::min(box.right(), tabella.right()), box.bottom()));
        return box.right() <= destra &&
               std::none_of(occupato.begin(), occupato.end(), [&](const QRect& altro) {
                   return (!aDestra.isEmpty() && altro.intersects(aDestra)) ||
                          (!sotto.isEmpty() && altro.intersects(sotto));
               });
    };
    QFont font = carattere(c.carattere);
    const int minimo = font.pixelSize() * 2 / 3;
    for (int pixel = font.pixelSize(); pixel >= minimo; --pixel) {
        font.setPixelSize(pixel);
        etichetta.setFont(font);
        etichetta.setGeometry(tabella);
        if (c.adattaAlTesto) {
            etichetta.adjustSize();
            if (libero(etichetta.geometry()))
                return;
        } else if (c.selezionabile) {
            // Selectable, the text is laid out as a document with margins of
            // its own: the size hint is what it needs.
            const QRect box(tabella.topLeft(), tabella.size().expandedTo(etichetta.sizeHint()));
            if (libero(box)) {
                etichetta.setGeometry(box);
                return;
            }
        } else if (const std::optional<Posto> posto =
                       cercaPosto(etichetta, font, tabella, libero)) {
            // Only where ink needs them: the margins hold a border too.
            if (posto->sinistra > 0)
                etichetta.setContentsMargins(posto->sinistra, 0, 0, 0);
            etichetta.setGeometry(posto->box);
            return;
        }
    }
}

} // namespace ui
