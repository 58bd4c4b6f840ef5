# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech server for Orca that writes what it would say to a file.

Orca loads its speech server from the module its settings name; this one
takes the place of a sound card in the tests: every utterance becomes one
line of the file named by MISURA_PAROLE, written at once so that the test
can read it while Orca runs.

Orca has renamed the methods it calls on a speech server (getInfo became
get_info, sayAll say_all, ...). The server answers to the names that the
loading Orca's own base class declares, so that it works with each Orca
without knowing its version.
"""

import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _attivo = None

    @staticmethod
    def getFactoryName():
        return "File"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._server()]

    @classmethod
    def _server(cls, info=None):
        if cls._attivo is None:
            cls._attivo = cls()
        return cls._attivo

    @classmethod
    def shutdownActiveServers(cls):
        if cls._attivo is not None:
            cls._attivo.shutdown()
            cls._attivo = None

    def __init__(self):
        super().__init__()
        self._file = open(os.environ["MISURA_PAROLE"], "a", encoding="utf-8")

    def _scrivi(self, testo):
        if self._file is None or not testo:
            return
        # One utterance, one line.
        self._file.write(" ".join(str(testo).split()) + "\n")
        self._file.flush()

    def _info(self):
        return ["File", "file"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        self._scrivi(text)

    def _carattere(self, character, acss=None):
        self._scrivi(character)

    def _tasto(self, event, acss=None):
        self._scrivi(getattr(event, "event_string", ""))

    def _leggi_tutto(self, utteranceIterator, progressCallback):
        for contesto, _voce in utteranceIterator:
            self._scrivi(getattr(contesto, "utterance", contesto))

    def shutdown(self):
        if self._file is not None:
            self._file.close()
            self._file = None


# Each method under the names Orca has given it over time.
NOMI = {
    "_server": ("getSpeechServer", "get_speech_server"),
    "_info": ("getInfo", "get_info"),
    "_carattere": ("speakCharacter", "speak_character"),
    "_tasto": ("speakKeyEvent", "speak_key_event"),
    "_leggi_tutto": ("sayAll", "say_all"),
}

for proprio, nomi in NOMI.items():
    dichiarati = [nome for nome in nomi if hasattr(speechserver.SpeechServer, nome)]
    if not dichiarati:
        raise ImportError("this Orca's speech server declares none of " + ", ".join(nomi))
    for nome in dichiarati:
        setattr(SpeechServer, nome, SpeechServer.__dict__[proprio])
