// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where each control of Form8 lies, in the window's logical pixels, as fixed
// numbers: its twips divided by 15, to the nearest. A label that sizes itself
// to its text starts there and takes the size its text needs.

#include <QRect>
#include <QtGlobal>

#include <array>
#include <cstring>

namespace prova {

struct Posto
{
    const char* nome;
    QRect geometria;
    bool adatta; // sizes itself to its text
};

inline const std::array<Posto, 18> posti{{
    {"Picture2", {640, 0, 153, 73}, false},
    {"Picture1", {168, 112, 241, 145}, false},
    {"Text1", {16, 80, 57, 31}, false},
    {"Text2", {144, 80, 49, 25}, false},
    {"Command1", {8, 256, 97, 48}, false},
    {"Label12", {240, 552, 20, 13}, true},
    {"Label11", {16, 541, 25, 25}, false},
    {"Label10", {8, 392, 49, 17}, false},
    {"Label15", {408, 312, 129, 81}, false},
    {"Label9", {1, 368, 45, 13}, true},
    {"Label7", {257, 536, 103, 13}, true},
    {"Label8", {257, 392, 145, 41}, false},
    {"Label2", {216, 80, 113, 25}, false},
    {"Label6", {136, 40, 209, 33}, false},
    {"Label5", {16, 0, 209, 33}, false},
    {"Label4", {216, 272, 105, 33}, false},
    {"Label3", {336, 272, 73, 33}, false},
    {"Label1", {8, 40, 105, 33}, false},
}};

// The two labels that lie over the chart's corners, its grid showing through
// them: "100 Km" at the top left, "0        0" at the origin. No other
// control touches the chart, nor another control.
inline bool sulGrafico(const char* nome)
{
    return std::strcmp(nome, "Label10") == 0 || std::strcmp(nome, "Label11") == 0;
}

inline const Posto& posto(const char* nome)
{
    for (const Posto& p : posti)
        if (std::strcmp(p.nome, nome) == 0)
            return p;
    qFatal("no control %s", nome);
}

} // namespace prova
