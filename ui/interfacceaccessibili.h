// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The accessible faces that Qt's own do not give Form8: the window is a frame
// named by its title, with the announcement among its children; each picture
// box is an image with its name and description; the chart is a chart over
// its strip of the window; the announcement after a run is a notification.

namespace ui {

// Installs them for every object whose accessible face is asked for from now
// on: call it where the application starts, before any window exists. More
// calls add nothing.
void installaInterfacceAccessibili();

} // namespace ui
