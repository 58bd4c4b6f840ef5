// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibilita/annuncio.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8, reports the announcement as shown or hidden; screen readers speak a notification
// when it appears.
void notifica(QObject* annuncio, bool mostrato)
{
    QAccessibleEvent evento(annuncio, mostrato ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&evento);
}
#endif

} // namespace

Annuncio::Annuncio(QWidget* finestra) : QObject(finestra)
{
    setObjectName(QStringLiteral("Annuncio"));
}

QWidget& Annuncio::finestra() const
{
    // The constructor made the window the parent, so this cast holds.
    return *static_cast<QWidget*>(parent());
}

void Annuncio::annuncia(const QString& testo)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Kept even when empty, so testo() reads empty after a run with nothing to say; no event is
    // sent then.
    testo_ = testo;
    if (!testo_.isEmpty()) {
        QAccessibleAnnouncementEvent evento(&finestra(), testo_);
        QAccessible::updateAccessibility(&evento);
    }
#else
    // Shown again, it is heard again: a reader speaks it when it appears.
    if (!testo_.isEmpty())
        notifica(this, false);
    // Hidden under its old text first, so showing it again is heard even if unchanged.
    testo_ = testo;
    if (!testo_.isEmpty())
        notifica(this, true);
#endif
}

} // namespace ui
