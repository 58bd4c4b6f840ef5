// SPDX-License-Identifier: GPL-3.0-or-later
#include "graficoatteso.h"

#include "ui/grafico/diagramma.h"

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace prova {

namespace {

// The strip in twips: the frame's left edge, its top grid line, the end of
// the horizontal axis.
constexpr float sinistra = 500;
constexpr float cima = 6000;
constexpr float destra = 3880;

// Device pixels of margin around the strip, where nothing may be drawn.
constexpr int margine = 3;

void metti(QImage& immagine, int x, int y, QRgb colore)
{
    if (immagine.rect().contains(x, y))
        immagine.setPixel(x, y, colore);
}

} // namespace

int pixelDispositivo(float twips, double r)
{
    const double pixel = std::floor(static_cast<double>(twips) * r / 15);
    if (!(std::fabs(pixel) <= std::numeric_limits<int>::max()))
        qFatal("a coordinate too far off the chart: %g", static_cast<double>(twips));
    return static_cast<int>(pixel);
}

std::vector<Operazione> registraRun(const char* profondita, const char* angolo)
{
    // What was drawn until a failure stays drawn.
    Registro registro;
    static_cast<void>(calc::calcolodist(registro, profondita, angolo));
    return registro.operazioni;
}

std::vector<Operazione> registraCornice()
{
    Registro registro;
    calc::disegnagriglia(registro);
    return registro.operazioni;
}

std::vector<QRect> zoneCornice(double r)
{
    std::vector<QRect> zone;
    QRect punti;
    for (const Operazione& op : registraCornice()) {
        const QPoint da(pixelDispositivo(op.x1, r), pixelDispositivo(op.y1, r));
        if (op.tipo == Operazione::Tipo::punto)
            punti |= QRect(da, da);
        else if (op.tipo == Operazione::Tipo::linea)
            zone.push_back(QRect(da, QPoint(pixelDispositivo(op.x2, r), pixelDispositivo(op.y2, r)))
                               .normalized());
    }
    zone.push_back(punti);
    return zone;
}

QImage graficoAtteso(const std::vector<Operazione>& operazioni, QSize dispositivo, double r,
                     const ColoriGrafico& colori)
{
    QImage atteso(dispositivo, QImage::Format_RGB32);
    atteso.fill(colori.sfondo);
    for (const Operazione& op : operazioni) {
        switch (op.tipo) {
        case Operazione::Tipo::pulisci:
            atteso.fill(colori.sfondo);
            break;
        case Operazione::Tipo::punto:
            metti(atteso, pixelDispositivo(op.x1, r), pixelDispositivo(op.y1, r),
                  colori.primoPiano);
            break;
        case Operazione::Tipo::puntoColorato:
            if (op.colore != prova::blu)
                qFatal("a run drew in colour %x", op.colore);
            metti(atteso, pixelDispositivo(op.x1, r), pixelDispositivo(op.y1, r), colori.curva);
            break;
        case Operazione::Tipo::linea: {
            if (op.x1 != op.x2 && op.y1 != op.y2)
                qFatal("a slanting line");
            const int x1 = pixelDispositivo(op.x1, r);
            const int x2 = pixelDispositivo(op.x2, r);
            const int y1 = pixelDispositivo(op.y1, r);
            const int y2 = pixelDispositivo(op.y2, r);
            for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
                for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
                    metti(atteso, x, y, colori.primoPiano);
            break;
        }
        }
    }
    return atteso;
}

QString confrontaStriscia(const QImage& vista, const QImage& atteso, double r,
                          const QWidget& finestra)
{
    if (vista.size() != finestra.size() * r)
        return QStringLiteral("the window is %1 x %2 device pixels, not its size at ratio %3")
            .arg(vista.width())
            .arg(vista.height())
            .arg(r);

    // The form that holds the chart and the controls, and where it lies in
    // the window, in device pixels. Scrolled by a fraction of a device pixel
    // (at a ratio that no small scroll step keeps whole), the canvas is
    // copied to the nearest whole device pixels, one to one all the same.
    const auto* const diagramma = finestra.findChild<const ui::Diagramma*>();
    if (diagramma == nullptr)
        return QStringLiteral("no chart");
    const QWidget& modulo = *diagramma->parentWidget();
    const QPoint origine = (QPointF(modulo.mapTo(&finestra, QPoint(0, 0))) * r).toPoint();
    // What of the form the window shows: the part within its parent (the
    // scroll area's viewport, or the window itself).
    const QWidget& cornice = *modulo.parentWidget();
    const QRect mostrato(cornice.mapTo(&finestra, QPoint(0, 0)) * r, cornice.size() * r);

    // The controls' rectangles in device pixels of the window, each device
    // pixel that they touch; the chart's own widget is what is compared.
    std::vector<QRect> controlli;
    for (const QWidget* w : modulo.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w == diagramma)
            continue;
        const QRectF g(QRectF(w->geometry()).translated(modulo.mapTo(&finestra, QPoint(0, 0))));
        controlli.push_back(QRect(QPoint(static_cast<int>(std::floor(g.left() * r)),
                                         static_cast<int>(std::floor(g.top() * r))),
                                  QPoint(static_cast<int>(std::ceil((g.right() + 1) * r)) - 1,
                                         static_cast<int>(std::ceil((g.bottom() + 1) * r)) - 1)));
    }
    const auto sottoControllo = [&controlli](QPoint p) {
        return std::any_of(controlli.begin(), controlli.end(),
                           [p](const QRect& c) { return c.contains(p); });
    };

    const QRect striscia =
        QRect(QPoint(pixelDispositivo(sinistra, r) - margine, pixelDispositivo(cima, r) - margine),
              QPoint(pixelDispositivo(destra, r) + margine,
                     static_cast<int>(std::ceil(modulo.height() * r)) - 1))
            .translated(origine) &
        mostrato & vista.rect();
    QString differenze;
    int quante = 0;
    for (int y = striscia.top(); y <= striscia.bottom(); ++y)
        for (int x = striscia.left(); x <= striscia.right(); ++x) {
            const QRgb visto = vista.pixel(x, y) | 0xFF000000;
            const QPoint nelModulo = QPoint(x, y) - origine;
            const QRgb previsto = atteso.valid(nelModulo) ? atteso.pixel(nelModulo) : 0;
            if (visto == previsto || sottoControllo(QPoint(x, y)))
                continue;
            if (++quante <= 5)
                differenze += QStringLiteral("(%1, %2) is %3, expected %4; ")
                                  .arg(x)
                                  .arg(y)
                                  .arg(visto, 8, 16)
                                  .arg(previsto, 8, 16);
        }
    if (quante > 0)
        differenze += QStringLiteral("%1 device pixels differ at ratio %2").arg(quante).arg(r);
    return differenze;
}

} // namespace prova
