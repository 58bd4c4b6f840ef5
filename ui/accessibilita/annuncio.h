// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader reads out by itself after a run, while the focus stays
// where it is and the window shows nothing more. From Qt 6.8 on it is an
// announcement of the window, which screen readers speak as it comes; before,
// a notification of the window that nobody sees, which they speak when it is
// shown.

#include <QObject>
#include <QString>

class QWidget;

namespace ui {

class Annuncio final : public QObject
{
    Q_OBJECT

public:
    explicit Annuncio(QWidget* finestra);

    [[nodiscard]] QWidget& finestra() const;
    // What it said last; empty once it was given nothing to say.
    [[nodiscard]] const QString& testo() const { return testo_; }

    // Says this text, even the same text again; empty, says nothing (and
    // before Qt 6.8 hides the notification, leaving no old text to read).
    void annuncia(const QString& testo);

private:
    QString testo_;
};

} // namespace ui
