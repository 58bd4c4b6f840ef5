// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The accessible faces that Qt's own do not give Form8: the window is a frame
// named by its title, with the announcement among its children where Qt does
// not carry announcements itself (before 6.8), as a notification; each
// picture box is an image with its name and description; the chart is a
// chart over its strip of the window.

namespace ui {

// Installs them for every object whose accessible face is asked for from now
// on: call it where the application starts, before any window exists. More
// calls add nothing.
void installaInterfacceAccessibili();

} // namespace ui
