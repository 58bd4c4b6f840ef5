// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart: a widget over the lower left of Form8 that runs the "Calcolo"
// button's calculation on its own canvas and shows what it drew. It keeps
// the drawing in an image of device pixels; a change of screen, size or
// colours draws it again from what the last run found, and a paint only
// copies the exposed part of the image. For those who cannot see it, it
// carries a description that each run brings up to date: the depth the
// curve was drawn for and the distances it plots at 5°, 10°, ... 50°.

#include "calc/grafico.h"
#include "ui/grafico/tela.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <string_view>

namespace ui {

class Diagramma final : public QWidget
{
    Q_OBJECT

public:
    // Created before the labels, so that the transparent ones at its corners
    // lie on top of the grid.
    explicit Diagramma(QWidget* modulo);

    [[nodiscard]] static QString nome();
    [[nodiscard]] const QString& descrizione() const { return descrizione_; }
    // Where the chart lies in the form, in its logical pixels: from the
    // frame's left edge to the end of the horizontal axis, from the top grid
    // line to the axis.
    [[nodiscard]] static QRect zona();
    // The logical pixels of the form that the chart's frame touches at any
    // device pixel ratio: its grid and its horizontal axis.
    [[nodiscard]] static std::array<QRect, 2> tracciato();

    // Follows the form's size: the chart reaches down to its bottom.
    void seguiModulo(QSize modulo);

    // The run of the "Calcolo" button on the texts of the two data fields:
    // draws the chart, brings the description up to date and returns what
    // the run found.
    calc::Esito calcola(std::string_view testoProfondita, std::string_view testoAngolo);

protected:
    bool event(QEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    // Fits the canvas to the screen, the height and the colours, drawing the
    // chart again when it had to start blank.
    void adatta();
    void descrivi(const QString& descrizione);

    Tela tela_;
    calc::Esito ultimoRun_; // what the canvas shows: before any run, the frame
    QString descrizione_;
};

} // namespace ui
