// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one window. It builds the chart and its eighteen controls
// from the table in controlli.h on a form that scrolls where the window is
// smaller, runs the chart's calculation on the texts of
// the two data fields when "Calcolo" is clicked, and shows the result and
// announces it, or the failure. It does no arithmetic of its own.

#include "ui/fabbricacontrolli.h"

#include <QWidget>

#include <cstddef>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class Annuncio;
class Diagramma;
class Scorrimento;

class Form8 : public QWidget
{
    Q_OBJECT

public:
    explicit Form8(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* event) override;

private:
    void Command1_Click();
    void creaControlli();
    void adattaEtichetta(std::size_t i);
    void coloraEtichette();
    void dimensiona();

    // The form, which holds the chart and the controls, in the scroll area
    // that fills the window.
    Scorrimento* scorrimento_ = nullptr;
    QWidget* modulo_ = nullptr;
    Diagramma* diagramma_ = nullptr;
    Annuncio* annuncio_ = nullptr;
    Creati creati_{}; // every control, row by row of the table
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label3 = nullptr;
};

} // namespace ui
