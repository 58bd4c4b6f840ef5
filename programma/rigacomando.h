// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line, read before Qt starts: --help and --version answer
// without a window and without a display; an option that neither the program
// nor Qt knows stops the start with one line, and so does a machine with no
// display that Qt could open the window on, where Qt itself would abort.

#include <QtGlobal>

#include <optional>

namespace programma {

// Answers --help and --version on standard output, and a wrong command line
// or a missing display with one line on standard error. The exit status when
// the program ends here; nothing when it goes on to open its window.
std::optional<int> leggiRigaComando(int argc, const char* const* argv);

// Installed while the QApplication is made: where every platform that Qt
// tries fails (a display that was named but does not answer), Qt ends with
// a fatal message that blames the installation. This says plainly that no
// display could be opened and ends the program with status 1. Other
// messages are written as Qt writes them.
void avvioSenzaDisplay(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo);

} // namespace programma
