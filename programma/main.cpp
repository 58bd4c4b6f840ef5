// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the command line, then starts the application as the desktop knows
// it (its name, its icon, the accessible faces of its window) and shows the
// program's one window; everything else happens in it.

#include "programma/applicazione.h"
#include "programma/rigacomando.h"
#include "ui/fabbricaaccessibile.h"
#include "ui/form8.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> fine = programma::leggiRigaComando(argc, argv))
        return *fine;

    const QtMessageHandler messaggi = qInstallMessageHandler(programma::avvioSenzaDisplay);
    QApplication applicazione(argc, argv);
    qInstallMessageHandler(messaggi);
    programma::presentaApplicazione();
    ui::installaInterfacceAccessibili();

    ui::Form8 form8;
    form8.showMaximized();
    return QApplication::exec();
}
