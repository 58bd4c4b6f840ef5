// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibilita/interfacceaccessibili.h"

#include "ui/accessibilita/annuncio.h"
#include "ui/grafico/diagramma.h"
#include "ui/riquadroimmagine.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// Whether the announcement is an object of its own: from Qt 6.8 on, Qt
// carries announcements itself.
constexpr bool annuncioNotifica = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// The window's children that are no widgets: the announcement, where it is
// an object of its own.
QList<QObject*> parti(const QWidget& finestra)
{
    QList<QObject*> trovate;
    for (QObject* const figlio : finestra.children())
        if (annuncioNotifica && qobject_cast<Annuncio*>(figlio) != nullptr)
            trovate << figlio;
    return trovate;
}

// The window: a frame, so that screen readers read its title as a window's,
// and a parent to the parts of it that are no widgets.
class FinestraAccessibile final : public QAccessibleWidget
{
public:
    explicit FinestraAccessibile(QWidget* finestra)
        : QAccessibleWidget(finestra, QAccessible::Window)
    {}

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + static_cast<int>(parti(*widget()).size());
    }

    QAccessibleInterface* child(int indice) const override
    {
        // The widgets first, as Qt lists them, then the other parts.
        const int quantiWidget = QAccessibleWidget::childCount();
        if (indice < quantiWidget)
            return QAccessibleWidget::child(indice);
        const QList<QObject*> proprie = parti(*widget());
        if (indice - quantiWidget >= proprie.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(proprie.at(indice - quantiWidget));
    }

    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        const int trovato = parti(*widget()).indexOf(figlio->object());
        return trovato < 0 ? QAccessibleWidget::indexOfChild(figlio)
                           : QAccessibleWidget::childCount() + trovato;
    }
};

// A picture box: an image, which screen readers name and describe when the
// focus lands on it.
class ImmagineAccessibile final : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit ImmagineAccessibile(RiquadroImmagine* riquadro)
        : QAccessibleWidget(riquadro, QAccessible::Graphic)
    {}

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }

    QSize imageSize() const override
    {
        return riquadro().immagine().deviceIndependentSize().toSize();
    }

    QPoint imagePosition() const override
    {
        return riquadro().mapToGlobal(riquadro().contentsRect().topLeft());
    }

private:
    const RiquadroImmagine& riquadro() const
    {
        return *static_cast<const RiquadroImmagine*>(widget());
    }
};

// A part of the window that is no widget: it has no children and takes no
// focus.
class ParteAccessibile : public QAccessibleObject
{
public:
    ParteAccessibile(QObject* parte, QWidget& finestra)
        : QAccessibleObject(parte), finestra_(finestra)
    {}

    QWindow* window() const override { return finestra_.window()->windowHandle(); }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(&finestra_);
    }

    QAccessibleInterface* child(int /*indice*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*figlio*/) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

protected:
    QWidget& finestra() const { return finestra_; }

private:
    QWidget& finestra_;
};

// The chart: read-only, named and described, over its strip of the window
// (the widget reaches a little further, and down to the window's bottom).
class DiagrammaAccessibile final : public QAccessibleWidget
{
public:
    explicit DiagrammaAccessibile(Diagramma* diagramma)
        : QAccessibleWidget(diagramma, QAccessible::Chart)
    {}

    QString text(QAccessible::Text quale) const override
    {
        switch (quale) {
        case QAccessible::Name:
            return Diagramma::nome();
        case QAccessible::Description:
            return diagramma().descrizione();
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        const QRect zona = Diagramma::zona();
        return {diagramma().parentWidget()->mapToGlobal(zona.topLeft()), zona.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.readOnly = true;
        return stato;
    }

private:
    const Diagramma& diagramma() const { return *static_cast<const Diagramma*>(widget()); }
};

// The announcement: a notification, shown while it has something to say.
class AnnuncioAccessibile final : public ParteAccessibile
{
public:
    explicit AnnuncioAccessibile(Annuncio* annuncio)
        : ParteAccessibile(annuncio, annuncio->finestra())
    {}

    QString text(QAccessible::Text quale) const override
    {
        return quale == QAccessible::Name ? annuncio().testo() : QString();
    }

    QRect rect() const override { return {}; }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override
    {
        QAccessible::State stato;
        stato.invisible = annuncio().testo().isEmpty() || !finestra().isVisible();
        stato.readOnly = true;
        return stato;
    }

private:
    Annuncio& annuncio() const { return *static_cast<Annuncio*>(object()); }
};

} // namespace

QAccessibleInterface* interfacciaFinestra(QWidget* finestra)
{
    return new FinestraAccessibile(finestra);
}

QAccessibleInterface* interfacciaParte(QObject* oggetto)
{
    if (auto* const riquadro = qobject_cast<RiquadroImmagine*>(oggetto))
        return new ImmagineAccessibile(riquadro);
    if (auto* const diagramma = qobject_cast<Diagramma*>(oggetto))
        return new DiagrammaAccessibile(diagramma);
    if (auto* const annuncio = qobject_cast<Annuncio*>(oggetto); annuncioNotifica && annuncio)
        return new AnnuncioAccessibile(annuncio);
    return nullptr;
}

} // namespace ui
