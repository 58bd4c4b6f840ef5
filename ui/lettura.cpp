// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lettura.h"

#include "calc/calcolo.h"
#include "ui/twips.h"

namespace ui {

std::optional<Lettura> letturaSotto(QPoint punto, std::string_view testoProfondita,
                                    std::optional<float> fineCurva)
{
    using namespace calc::cornice;
    if (!fineCurva)
        return std::nullopt;
    // The twips that the pixel under the pointer covers, which must touch
    // the grid.
    const auto da = [](int pixel) {
        return pixel * form8::twipsPerPixel;
    };
    const auto a = [](int pixel) {
        return (pixel + 1) * form8::twipsPerPixel;
    };
    if (!(a(punto.x()) > origineX && da(punto.x()) <= origineX + larghezza &&
          a(punto.y()) > cimaY && da(punto.y()) <= origineY))
        return std::nullopt;
    try {
        const double h = calc::valoretesto(testoProfondita);
        const std::optional<calc::PuntoCurva> letto =
            calc::letturagrafico(h, da(punto.x()), a(punto.x()), *fineCurva);
        if (!letto)
            return std::nullopt;
        // As the worked example beside the chart writes it.
        const QString distanza =
            letto->oltre ? QStringLiteral("d oltre 100 km")
                         : QStringLiteral("d = %1 m")
                               .arg(QString::fromStdString(calc::testorisultato(letto->distanza)));
        // The same reading along the pixel's column of the grid.
        const QRect griglia = form8::rettangoloDaTwips(
            static_cast<int>(origineX), static_cast<int>(cimaY), static_cast<int>(larghezza),
            static_cast<int>(origineY - cimaY));
        return Lettura{
            QStringLiteral("Per h = %1 m e b = %2°: %3")
                .arg(QString::number(h), QString::number(letto->angolo, 'f', 1), distanza),
            QRect(punto.x(), griglia.top(), 1, griglia.height() + 1)};
    } catch (const calc::ErroreCalcolo&) {
        // A depth the curve could not be drawn for has no reading either.
        return std::nullopt;
    }
}

} // namespace ui
