// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main of every window test: headless on the offscreen platform, with
// screens of the test's own or unless the environment asks for another
// platform, and started as the program starts.

#include "schermifinti.h"

#include "ui/fabbricaaccessibile.h"

#include <QApplication>
#include <QtTest>

namespace prova {

template <class Classe> int esegui(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    ui::installaInterfacceAccessibili();
    Classe collaudo;
    return QTest::qExec(&collaudo, argc, argv);
}

} // namespace prova

#define MISURA_TEST_MAIN(Classe)                                                                   \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        return prova::esegui<Classe>(argc, argv);                                                  \
    }

// schermi, a std::vector<prova::SchermoFinto>, is worked out before the
// application starts.
#define MISURA_TEST_MAIN_SCHERMI(Classe, schermi)                                                  \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        const prova::SchermiFinti finti(schermi);                                                  \
        return prova::esegui<Classe>(argc, argv);                                                  \
    }
