// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The accessible faces that Qt's own do not give the window and its parts:
// the window is a frame named by its title, with the announcement among its
// children where Qt does not carry announcements itself (before 6.8), as a
// notification; each picture box is an image with its name and
// description; the chart is a chart over its strip of the form.

class QAccessibleInterface;
class QObject;
class QWidget;

namespace ui {

// The window's face.
[[nodiscard]] QAccessibleInterface* interfacciaFinestra(QWidget* finestra);

// The face of a picture box, the chart or the announcement, known by its
// type; nothing for any other object, which keeps Qt's own face.
[[nodiscard]] QAccessibleInterface* interfacciaParte(QObject* oggetto);

} // namespace ui
