; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: for the current user only (no administrator asked),
; into the user's own programs folder, with a Start-menu entry and an
; uninstaller that Windows lists and that removes exactly what was installed.
; scripts/windows builds it with makensis and these definitions:
;   VERSIONE   the program's version, e.g. 1.00
;   NUMERI     the same as four numbers, e.g. 1.0.0.0
;   ICONA      the program's .ico
;   FILE       an include that installs each file of the program
;   CANCELLA   an include that deletes each of them again
;   USCITA     the installer to write

; A 64-bit installer for the 64-bit program: it runs where the program runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NOME "Misura della distanza"
!define CHIAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\misuradistanza"
!define VOCE "$SMPROGRAMS\${NOME}.lnk"

Name "${NOME}"
OutFile "${USCITA}"
InstallDir "$LOCALAPPDATA\Programs\${NOME}"
InstallDirRegKey HKCU "${CHIAVE}" "InstallLocation"

VIProductVersion "${NUMERI}"
VIAddVersionKey /LANG=1040 "ProductName" "${NOME}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di ${NOME} ${VERSIONE}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "GNU General Public License, versione 3 o successiva (GPL-3.0-or-later)"

!include "MUI2.nsh"
!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\misuradistanza.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Section
    SetShellVarContext current
    !include "${FILE}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\disinstalla.exe"
    CreateShortCut "${VOCE}" "$INSTDIR\misuradistanza.exe" "" "$INSTDIR\misuradistanza.exe" 0

    WriteRegStr HKCU "${CHIAVE}" "DisplayName" "${NOME}"
    WriteRegStr HKCU "${CHIAVE}" "DisplayVersion" "${VERSIONE}"
    WriteRegStr HKCU "${CHIAVE}" "DisplayIcon" "$INSTDIR\misuradistanza.exe,0"
    WriteRegStr HKCU "${CHIAVE}" "Publisher" "MisuraDistanza"
    WriteRegStr HKCU "${CHIAVE}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${CHIAVE}" "UninstallString" '"$INSTDIR\disinstalla.exe"'
    WriteRegStr HKCU "${CHIAVE}" "QuietUninstallString" '"$INSTDIR\disinstalla.exe" /S'
    WriteRegDWORD HKCU "${CHIAVE}" "NoModify" 1
    WriteRegDWORD HKCU "${CHIAVE}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "${VOCE}"
    !include "${CANCELLA}"
    Delete "$INSTDIR\disinstalla.exe"
    ; Only when empty: a folder the user chose may hold more than the program,
    ; and the user's programs folder more programs.
    RMDir "$INSTDIR"
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${CHIAVE}"
SectionEnd
