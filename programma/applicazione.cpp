// SPDX-License-Identifier: GPL-3.0-or-later
#include "programma/applicazione.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace programma {

namespace {

// Qt's own texts in Italian whatever the user's language, from the
// translations that Qt installs beside itself (qt6-translations-l10n on
// Debian). Where they are missing, Qt's texts stay in English.
void traduciQt()
{
    auto* const traduttore = new QTranslator(QCoreApplication::instance());
    if (traduttore->load(QStringLiteral("qtbase_it"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduttore);
    else
        delete traduttore;
}

} // namespace

void presentaApplicazione()
{
    traduciQt();
    QApplication::setApplicationName(QStringLiteral("misuradistanza"));
    QApplication::setApplicationVersion(QStringLiteral(MISURA_VERSIONE));
    // Lets the desktop match the window to its menu entry and icon. On X11
    // the window's class is the application name, which the entry names as
    // its StartupWMClass.
    QApplication::setDesktopFileName(QStringLiteral(MISURA_ID));
    QIcon icona;
    for (const char* file : {":/icona-16.png", ":/icona-32.png", ":/icona-48.png"})
        icona.addFile(QString::fromLatin1(file));
    QApplication::setWindowIcon(icona);
}

} // namespace programma
