// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program tells the desktop about itself before it shows Form8: its
// name, its version and its icon; and Qt's own texts (the fields' menus, the
// message box's buttons) in Italian like the rest of the window. The
// program's main and the start-up benchmark both start this way.

namespace programma {

// Call once the QApplication exists.
void presentaApplicazione();

} // namespace programma
