// SPDX-License-Identifier: GPL-3.0-or-later
#include "programma/rigacomando.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace programma {

namespace {

const char* const aiuto =
    "Uso: misuradistanza [OPZIONE...]\n"
    "Apre la finestra che calcola la distanza di un bersaglio attivo mediante la\n"
    "riflessione dal fondo e ne disegna il diagramma.\n"
    "\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "      --version  mostra il nome e la versione ed esce\n"
    "\n"
    "Valgono anche le opzioni standard di Qt, per esempio -platform nome,\n"
    "-style stile e -reverse. Altre notizie in man misuradistanza.\n";

const char* const nessunDisplay = "misuradistanza: nessun display su cui aprire la finestra\n";

// Qt's own options, which QApplication takes out of the command line itself:
// those of every Qt program, of Qt Widgets and of the X11 platform. Each may
// start with one dash or two.
struct OpzioneQt
{
    std::string_view nome;
    bool valore = false; // the next argument is its value
};

constexpr std::array<OpzioneQt, 21> opzioniQt{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse"},
    {"session", true},
    {"style", true},
    {"testability"},
    {"stylesheet", true},
    {"widgetcount"},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"geometry", true},
    {"icon", true},
    {"title", true},
    {"nograb"},
    {"dograb"},
}};

// Written as -style=stile instead of as two arguments.
constexpr std::array<std::string_view, 2> opzioniQtUguale{"style=", "stylesheet="};

int sbagliata(const char* perche, std::string_view argomento)
{
    std::fprintf(stderr, "misuradistanza: %s: %.*s (misuradistanza --help per l'uso)\n", perche,
                 static_cast<int>(argomento.size()), argomento.data());
    return 2;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

std::optional<std::string> variabile(const char* nome)
{
    const char* const valore = std::getenv(nome);
    if (valore == nullptr)
        return std::nullopt;
    return std::string(valore);
}

// The platforms that Qt tries in turn, separated by ';', as Qt 6 picks them
// here: the one that -platform names, else QT_QPA_PLATFORM, else Wayland in
// a Wayland session and then X11, Debian's default.
std::string piattaforme(const std::optional<std::string>& opzione)
{
    if (opzione)
        return *opzione;
    if (const auto scelta = variabile("QT_QPA_PLATFORM"); scelta && !scelta->empty())
        return *scelta;
    if (variabile("WAYLAND_DISPLAY") || variabile("XDG_SESSION_TYPE") == "wayland")
        return "wayland;xcb";
    return "xcb";
}

// The compositor's socket, found as a Wayland client looks for it: an
// absolute WAYLAND_DISPLAY, or that name (wayland-0 when unset) in
// XDG_RUNTIME_DIR; a socket already open is handed over in WAYLAND_SOCKET.
bool socketWayland()
{
    if (variabile("WAYLAND_SOCKET"))
        return true;
    std::filesystem::path percorso(variabile("WAYLAND_DISPLAY").value_or("wayland-0"));
    if (!percorso.is_absolute()) {
        const auto cartella = variabile("XDG_RUNTIME_DIR");
        if (!cartella)
            return false;
        percorso = std::filesystem::path(*cartella) / percorso;
    }
    std::error_code errore;
    return std::filesystem::is_socket(percorso, errore);
}

// Whether Qt could open a window on one of the platforms it would try. An X11
// display or a Wayland socket must be there; other platforms (offscreen,
// vnc, eglfs ...) need none, and Qt says itself whether they start.
bool displayPresente(const std::optional<std::string>& piattaforma,
                     const std::optional<std::string>& display)
{
    const std::string elenco = piattaforme(piattaforma);
    std::string_view resto = elenco;
    while (!resto.empty()) {
        const std::string_view voce = resto.substr(0, resto.find(';'));
        resto.remove_prefix(std::min(resto.size(), voce.size() + 1));
        // Arguments for the platform follow its name after ':'.
        const std::string_view nome = voce.substr(0, voce.find(':'));
        if (nome == "xcb") {
            const auto schermo = display ? display : variabile("DISPLAY");
            if (schermo && !schermo->empty())
                return true;
        } else if (nome.starts_with("wayland")) {
            if (socketWayland())
                return true;
        } else if (!nome.empty()) {
            return true;
        }
    }
    return false;
}

#else

bool displayPresente(const std::optional<std::string>&, const std::optional<std::string>&)
{
    return true;
}

#endif

} // namespace

std::optional<int> leggiRigaComando(int argc, const char* const* argv)
{
    std::optional<std::string> piattaforma; // -platform, which Qt obeys
    std::optional<std::string> display;     // -display, which Qt's X11 platform obeys
    for (int i = 1; i < argc; ++i) {
        const std::string_view argomento = argv[i];
        if (argomento == "-h" || argomento == "--help") {
            std::fputs(aiuto, stdout);
            return 0;
        }
        if (argomento == "--version") {
            std::fputs("misuradistanza " MISURA_VERSIONE "\n", stdout);
            return 0;
        }
        if (argomento.size() < 2 || argomento.front() != '-')
            return sbagliata("argomento inatteso", argomento);
        std::string_view nome = argomento.substr(argomento.starts_with("--") ? 2 : 1);
        if (std::any_of(opzioniQtUguale.begin(), opzioniQtUguale.end(),
                        [nome](std::string_view o) { return nome.starts_with(o); }))
            continue;
        const auto* const opzione =
            std::find_if(opzioniQt.begin(), opzioniQt.end(),
                         [nome](const OpzioneQt& o) { return o.nome == nome; });
        if (opzione == opzioniQt.end())
            return sbagliata("opzione sconosciuta", argomento);
        if (!opzione->valore)
            continue;
        if (++i == argc)
            return sbagliata("opzione senza valore", argomento);
        if (nome == "platform")
            piattaforma = argv[i];
        else if (nome == "display")
            display = argv[i];
    }
    if (!displayPresente(piattaforma, display)) {
        std::fputs(nessunDisplay, stderr);
        return 1;
    }
    return std::nullopt;
}

void avvioSenzaDisplay(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
{
    if (tipo != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contesto, testo)));
        return;
    }
    std::fputs(nessunDisplay, stderr);
    std::_Exit(1);
}

} // namespace programma
