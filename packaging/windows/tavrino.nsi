; Per-user installer of Tavrino for 64-bit Windows (NSIS 3, UTF-8 source).
; scripts/package-windows.sh builds it from the staged portable folder:
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.1.0 -DSTAGE_DIR=<folder>
;            -DSTAGED_FILES=<list.nsh> [-DOUT_FILE=<setup.exe>] tavrino.nsi
; VERSION       the program's version (project(Tavrino VERSION ...))
; STAGE_DIR     the portable folder: tavrino.exe, its DLLs, plugins and data files
; STAGED_FILES  Delete/RMDir lines for every file and folder of STAGE_DIR, deepest
;               first, so that the uninstaller removes exactly what was installed
;
; No administrator rights: the program goes to %LOCALAPPDATA%\Programs\Tavrino,
; the Start-menu shortcut and the uninstall entry belong to the current user.
; Silent with /S (and /D=<folder> to choose the folder). The program keeps its
; backups and settings beside its executable when that folder is writable (as
; here), else in %LOCALAPPDATA%\Tavrino; the uninstaller asks before deleting
; them and keeps them when silent.

Target amd64-unicode
Unicode true

!ifndef VERSION
  !error "VERSION is not defined (makensis -DVERSION=x.y.z)"
!endif
!ifndef STAGE_DIR
  !error "STAGE_DIR is not defined (makensis -DSTAGE_DIR=<portable folder>)"
!endif
!ifndef STAGED_FILES
  !error "STAGED_FILES is not defined (scripts/package-windows.sh writes the list)"
!endif
!ifndef OUT_FILE
  !define OUT_FILE "tavrino-${VERSION}-win64-setup.exe"
!endif

!define PRODUCT "Tavrino"
!define EXE "tavrino.exe"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrino"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; The program holds this mutex while it runs (src/core/os/single_instance.h).
!define INSTANCE_MUTEX "Global\Tavrino_SingleInstance_v1"

; Windows wants four numbers in the version resource.
!searchparse /noerrors "${VERSION}" "" VERSION_MAJOR "." VERSION_MINOR "." VERSION_PATCH
!ifndef VERSION_MAJOR
  !define VERSION_MAJOR "${VERSION}"
!endif
!ifndef VERSION_MINOR
  !define VERSION_MINOR 0
!endif
!ifndef VERSION_PATCH
  !define VERSION_PATCH 0
!endif
!define VERSION4 "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS all
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PRODUCT}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${STAGE_DIR}/icon.ico"
!define MUI_UNICON "${STAGE_DIR}/icon.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the fallback; the others follow the user's Windows language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString StillRunning ${LANG_ENGLISH} "${PRODUCT} is running. Quit it (tray icon, Exit) and choose Retry, or Cancel to stop."
LangString StillRunning ${LANG_GERMAN} "${PRODUCT} läuft noch. Beenden Sie es (Symbol im Infobereich, Beenden) und wählen Sie „Wiederholen“ oder „Abbrechen“, um aufzuhören."
LangString RemoveUserData ${LANG_ENGLISH} "Also delete your saved icon layouts (the backups) and the settings of ${PRODUCT}?$\r$\n$\r$\nChoose No to keep them, for example for a later installation."
LangString RemoveUserData ${LANG_GERMAN} "Auch Ihre gespeicherten Symbolanordnungen (die Sicherungen) und die Einstellungen von ${PRODUCT} löschen?$\r$\n$\r$\nWählen Sie „Nein“, um sie zu behalten, etwa für eine spätere Installation."

; Waits until no copy of the program runs; gives up (and quits) on Cancel, and
; at once when silent: files in use cannot be replaced or removed.
!macro WAIT_UNTIL_PROGRAM_QUITS un
Function ${un}WaitUntilProgramQuits
  retry:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${INSTANCE_MUTEX}") p .r0'
    ${If} $0 != 0
      System::Call 'kernel32::CloseHandle(p r0)'
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Quit
    ${EndIf}
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_PROGRAM_QUITS ""
!insertmacro WAIT_UNTIL_PROGRAM_QUITS "un."

Function .onInit
  SetShellVarContext current
  Call WaitUntilProgramQuits
FunctionEnd

Section "${PRODUCT}" SectionProgram
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE_DIR}/*"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Function un.onInit
  SetShellVarContext current
  Call un.WaitUntilProgramQuits
FunctionEnd

; The user's own files: backups and settings beside the program (a writable
; folder, as this one) and in %LOCALAPPDATA%\Tavrino (where a copy in a
; read-only folder keeps them). Asks first; keeps them when silent.
Function un.RemoveUserData
  StrCpy $0 ""
  ${If} ${FileExists} "$INSTDIR\icon_backups\*.*"
  ${OrIf} ${FileExists} "$INSTDIR\settings.ini"
  ${OrIf} ${FileExists} "$INSTDIR\history.log"
  ${OrIf} ${FileExists} "$INSTDIR\history.log.1"
  ${OrIf} ${FileExists} "$INSTDIR\simulated_desktop.json"
  ${OrIf} ${FileExists} "$LOCALAPPDATA\${PRODUCT}\*.*"
    StrCpy $0 "found"
  ${EndIf}
  ${If} $0 == ""
    Return
  ${EndIf}
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(RemoveUserData)" /SD IDNO IDYES remove
  Return
  remove:
    RMDir /r "$INSTDIR\icon_backups"
    Delete "$INSTDIR\settings.ini"
    Delete "$INSTDIR\history.log"
    Delete "$INSTDIR\history.log.1"
    Delete "$INSTDIR\simulated_desktop.json"
    RMDir /r "$LOCALAPPDATA\${PRODUCT}"
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  ; Only what the installer put here, so nothing else in the folder is lost.
  !include "${STAGED_FILES}"
  Delete "$INSTDIR\${UNINSTALLER}"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; Written by the program for "Start Automatically at Login".
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  Call un.RemoveUserData
  RMDir "$INSTDIR"
  ; Last, so that the entry stays while anything above is unfinished.
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
