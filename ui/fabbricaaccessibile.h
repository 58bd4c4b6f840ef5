// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives Form8 and its parts the accessible faces of ui/accessibilita when a
// screen reader asks for them.

namespace ui {

// Installs them for every object whose accessible face is asked for from now
// on: call it where the application starts, before any window exists. More
// calls add nothing.
void installaInterfacceAccessibili();

} // namespace ui
