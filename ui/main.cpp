// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the command line, then starts the application as the desktop knows
// it (its name, its icon, the accessible faces of its window) and shows the
// program's one window; everything else happens in it.

#include "ui/applicazione.h"
#include "ui/form8.h"
#include "ui/interfacceaccessibili.h"
#include "ui/rigacomando.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> fine = ui::leggiRigaComando(argc, argv))
        return *fine;

    const QtMessageHandler messaggi = qInstallMessageHandler(ui::avvioSenzaDisplay);
    QApplication applicazione(argc, argv);
    qInstallMessageHandler(messaggi);
    ui::presentaApplicazione();
    ui::installaInterfacceAccessibili();

    ui::Form8 form8;
    form8.showMaximized();
    return QApplication::exec();
}
