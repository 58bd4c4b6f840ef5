// SPDX-License-Identifier: GPL-3.0-or-later
#include "testointero.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace prova {

// Draws the label's text on a white canvas wider and taller than its box, takes the bounding
// rectangle of every non-white device pixel, and returns it in device pixels from the content
// box's top-left.
std::optional<QRect> inchiostro(const QLabel& etichetta, double r)
{
    const QRect contenuto = etichetta.contentsRect();
    // Room all round for ink that the box would cut.
    const int margine = 4 * etichetta.fontMetrics().height();
    const QSize logica(contenuto.width() + 2 * margine, 20 * etichetta.fontMetrics().height());
    // Sized in device pixels (logical × r, rounded) while the painter works in logical units, so
    // glyphs rasterise as they would on screen.
    QImage tela((QSizeF(logica) * r).toSize(), QImage::Format_RGB32);
    tela.setDevicePixelRatio(r);
    tela.fill(Qt::white);
    QPainter pittore(&tela);
    pittore.setFont(etichetta.font());
    pittore.setPen(Qt::black);
    const int a = etichetta.wordWrap() ? int(Qt::TextWordWrap) : 0;
    // The drawing box is as wide as the label's content so that wrapping breaks the same way;
    // TextDontClip lets ink run past it.
    pittore.drawText(QRect(margine, margine, contenuto.width(), logica.height() - margine),
                     int(etichetta.alignment()) | a | Qt::TextDontClip, etichetta.text());
    pittore.end();
    QRect ink;
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x)
            if (tela.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    // Null when nothing was drawn at all.
    if (ink.isNull())
        return std::nullopt;
    // Undoes the margin in device pixels: for example, a margin of 64 at r 1.5 is 96.
    const int spostamento = static_cast<int>(std::lround(margine * r));
    return ink.translated(-spostamento, -spostamento);
}

// right() + 1 is the exclusive edge: for a box 100 wide at r 1.25 (125 device pixels), ink whose
// right edge is at 124 fits, but ink at 125 does not.
bool dentro(const QRect& ink, QSize box, double r)
{
    return ink.left() >= 0 && ink.top() >= 0 && ink.right() + 1 <= box.width() * r &&
           ink.bottom() + 1 <= box.height() * r;
}

QString testoTagliato(const QLabel& etichetta, double r)
{
    const std::optional<QRect> ink = inchiostro(etichetta, r);
    const QSize box = etichetta.contentsRect().size();
    if (ink && dentro(*ink, box, r))
        return {};
    // A blank or whitespace-only text that leaves no ink is not reported.
    if (!ink)
        return etichetta.text().trimmed().isEmpty()
                   ? QString()
                   : QStringLiteral("%1 shows no text").arg(etichetta.objectName());
    return QStringLiteral("%1: ink over (%2, %3)-(%4, %5) device pixels, box %6 x %7 logical "
                          "pixels at ratio %8")
        .arg(etichetta.objectName())
        .arg(ink->left())
        .arg(ink->top())
        .arg(ink->right())
        .arg(ink->bottom())
        .arg(box.width())
        .arg(box.height())
        .arg(r);
}

// Counts separate bands of rows that contain any non-background pixel: rows ink, ink, blank, ink
// give 2.
int righeDiInchiostro(QLabel& etichetta)
{
    const QImage vista = etichetta.grab().toImage();
    // The palette's Window colour is taken as the label's background, and rgb() is opaque, so
    // grabbed pixels have their alpha forced to opaque before comparing.
    const QRgb sfondo = etichetta.palette().color(QPalette::Window).rgb();
    int righe = 0;
    bool sopra = false;
    for (int y = 0; y < vista.height(); ++y) {
        bool qui = false;
        for (int x = 0; x < vista.width() && !qui; ++x)
            qui = (vista.pixel(x, y) | 0xFF000000) != sfondo;
        righe += qui && !sopra;
        sopra = qui;
    }
    return righe;
}

} // namespace prova
