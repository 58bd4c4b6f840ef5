// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fabbricaaccessibile.h"

#include "ui/accessibilita/interfacceaccessibili.h"
#include "ui/form8.h"

#include <QAccessible>

namespace ui {

namespace {

// Qt asks once for each class of the object, from its own up; each of ours
// is known by its type.
QAccessibleInterface* fabbrica(const QString& /*classe*/, QObject* oggetto)
{
    if (auto* const finestra = qobject_cast<Form8*>(oggetto))
        return interfacciaFinestra(finestra);
    return interfacciaParte(oggetto);
}

} // namespace

void installaInterfacceAccessibili()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(fabbrica);
}

} // namespace ui
