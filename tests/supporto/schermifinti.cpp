// SPDX-License-Identifier: GPL-3.0-or-later
#include "schermifinti.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QtGlobal>

namespace prova {

// The template is relative, so the folder is made in the current directory; it and the file are
// removed when this object is destroyed.
SchermiFinti::SchermiFinti(const std::vector<SchermoFinto>& schermi)
    : cartella_(QStringLiteral("schermi-XXXXXX"))
{
    if (!cartella_.isValid())
        qFatal("no temporary directory");
    QJsonArray descritti;
    QStringList fattori;
    for (const SchermoFinto& s : schermi) {
        // Each screen becomes one JSON object with these keys, under "screens", in the file that
        // the offscreen platform reads through its configfile option.
        descritti.append(QJsonObject{{"name", s.nome},
                                     {"x", s.geometria.x()},
                                     {"y", s.geometria.y()},
                                     {"width", s.geometria.width()},
                                     {"height", s.geometria.height()},
                                     {"dpr", s.rapporto}});
        // Every digit, or 110/96 would be cut to 1.14583.
        if (s.fattore != 0)
            fattori << s.nome + QLatin1Char('=') + QString::number(s.fattore, 'g', 17);
    }
    // Relative to the current folder, for example schermi-abc123/schermi.json.
    const QString percorso =
        QDir::current().relativeFilePath(cartella_.filePath(QStringLiteral("schermi.json")));
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"screens", descritti}}).toJson()) < 0)
        qFatal("cannot write %s", qPrintable(percorso));
    // Overrides any platform already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + percorso.toLocal8Bit());
    // Clears an inherited list when no screen has a factor; otherwise it is joined as name=factor
    // pairs separated by semicolons.
    if (fattori.isEmpty())
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    else
        qputenv("QT_SCREEN_SCALE_FACTORS", fattori.join(QLatin1Char(';')).toUtf8());
    // A global factor would multiply every screen's own.
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace prova
