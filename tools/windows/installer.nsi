; The Windows installer: for the current user alone, without administrator rights, into
; %LOCALAPPDATA%\Programs\quorl-editor. Built by tools/windows/build.sh:
;   makensis -DVERSION=1.0 -DFILES=<folder with the programs, LICENSE, README.txt, stage.ico>
;            -DAPPICON=<the editor's .ico> -DOUTFILE=<setup.exe> installer.nsi
; Silent: setup.exe /S [/GAMEFOLDER=C:\path\to\the\game] [/D=C:\install\folder]
; Everything it makes is listed once here and undone by the uninstaller; the user's stages, the
; recovery copy and the settings file are the editor's and stay.
; A 64-bit installer, like the programs it installs: Windows without 32-bit support runs it too.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define APP quorl-editor
!define UNINSTALL_KEY Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}
!define PROGID QuorlEditor.Stage
; The stage thumbnail handler's class (quorl-thumbnails.dll), and the shell's key that names a
; type's thumbnail handler.
!define THUMBNAILER {18A175E6-F602-461E-BD7F-0540B3355179}
!define THUMBNAIL_KEY {e357fccd-a995-4576-b01f-234630154e96}
; The editor's single-instance mutex: an editor running holds its executable open.
!define EDITOR_MUTEX Local\VELDRAN_003E

Name "$(AppName)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
; A newer installer goes where the older one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation
BrandingText "Quorl stage editor ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 ProductName "Quorl stage editor"
VIAddVersionKey /LANG=0 FileDescription "Quorl stage editor setup"
VIAddVersionKey /LANG=0 FileVersion "${VERSION}"
VIAddVersionKey /LANG=0 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 CompanyName "Quorl"
VIAddVersionKey /LANG=0 LegalCopyright "MIT License"

!define MUI_ICON "${APPICON}"
!define MUI_UNICON "${APPICON}"
!define MUI_ABORTWARNING
!define MUI_CUSTOMFUNCTION_GUIINIT widenNextButton
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.widenNextButton

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
Page custom gameFolderPage gameFolderPageLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
; NSIS's own "アンインストール元:" is cut before the folder's field.
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "$(UninstallFrom)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Japanese on a Japanese Windows; the first one listed, English, on any other.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString GameTitle ${LANG_JAPANESE} "ゲームのフォルダ"
LangString GameTitle ${LANG_ENGLISH} "The game's folder"
LangString GameSubtitle ${LANG_JAPANESE} "試しプレイに使うゲーム (QUORL.EXE) の場所"
LangString GameSubtitle ${LANG_ENGLISH} "Where the game (QUORL.EXE) is, for test play"
LangString GameText ${LANG_JAPANESE} "QUORL.EXE と KBGM32.DLL のあるフォルダを選んでください。空のままでもかまいません。後からでも、このインストーラーをもう一度実行するか、quorl-editor.exe --game-folder DIR で指定できます。"
LangString GameText ${LANG_ENGLISH} "Choose the folder that holds QUORL.EXE and KBGM32.DLL, or leave it empty. It can be set later by running this installer again or with quorl-editor.exe --game-folder DIR."
LangString GameBrowse ${LANG_JAPANESE} "参照..."
LangString GameBrowse ${LANG_ENGLISH} "Browse..."
LangString GameNotFolder ${LANG_JAPANESE} "フォルダではありません:"
LangString GameNotFolder ${LANG_ENGLISH} "Not a folder:"
LangString GameNoGame ${LANG_JAPANESE} "このフォルダには QUORL.EXE がありません。このまま使いますか？"
LangString GameNoGame ${LANG_ENGLISH} "This folder holds no QUORL.EXE. Use it anyway?"
LangString GameNotStored ${LANG_JAPANESE} "ゲームのフォルダを記録できませんでした。後で quorl-editor.exe --game-folder DIR で指定してください:"
LangString GameNotStored ${LANG_ENGLISH} "The game's folder could not be stored; set it later with quorl-editor.exe --game-folder DIR:"
; The program's name in the Start menu and the list of programs: in English on a Windows in another
; language, which may have no Japanese face to show it.
LangString UninstallFrom ${LANG_JAPANESE} "場所:"
LangString UninstallFrom ${LANG_ENGLISH} "Uninstalling from:"
LangString AppName ${LANG_JAPANESE} "Quorl 面エディタ"
LangString AppName ${LANG_ENGLISH} "Quorl Stage Editor"
LangString EditorRunning ${LANG_JAPANESE} "Quorl 面エディタが動いています。閉じてから OK を押してください。"
LangString EditorRunning ${LANG_ENGLISH} "The Quorl stage editor is running. Close it, then press OK."

Var GameFolder
Var GameField

; $0: a folder where QUORL.EXE is found in one of the usual places, or "".
!macro findGameIn ROOT
    ${If} $0 == ""
        FindFirst $1 $2 "${ROOT}\*"
        ${DoWhile} $2 != ""
            ${If} $2 != "."
            ${AndIf} $2 != ".."
            ${AndIf} ${FileExists} "${ROOT}\$2\QUORL.EXE"
                StrCpy $0 "${ROOT}\$2"
                ${Break}
            ${EndIf}
            FindNext $1 $2
        ${Loop}
        FindClose $1
    ${EndIf}
!macroend

Function findUsualGameFolder
    StrCpy $0 ""
    StrCpy $3 $WINDIR 2
    !insertmacro findGameIn "$PROGRAMFILES32"
    !insertmacro findGameIn "$PROGRAMFILES64"
    !insertmacro findGameIn "$LOCALAPPDATA\Programs"
    !insertmacro findGameIn "$3"
    !insertmacro findGameIn "$3\Games"
    !insertmacro findGameIn "$DESKTOP"
    !insertmacro findGameIn "$DOCUMENTS"
FunctionEnd

; Waits until no editor runs, since its executable cannot be replaced or removed while it does.
!macro waitForEditor
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${EDITOR_MUTEX}") p .r0'
        ${If} $0 = 0
            ${Break}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(EditorRunning)" /SD IDCANCEL IDOK +2
        Abort
    ${Loop}
!macroend

; The Next button, "インストール(I)" on the page before the install and "アンインストール(U)" on the
; uninstaller's, is narrower than that caption in a Japanese face: it grows to the left by half its
; width, and Back moves with it.
!macro WIDEN_NEXT_BUTTON
    System::Call '*(i, i, i, i) p .r9'
    GetDlgItem $0 $HWNDPARENT 1
    System::Call 'user32::GetWindowRect(p r0, p r9)'
    System::Call 'user32::MapWindowPoints(p 0, p $HWNDPARENT, p r9, i 2)'
    System::Call '*$9(i .r1, i .r2, i .r3, i .r4)'
    IntOp $5 $3 - $1
    IntOp $6 $4 - $2
    IntOp $7 $5 / 2
    IntOp $1 $1 - $7
    IntOp $5 $5 + $7
    ; SWP_NOZORDER | SWP_NOACTIVATE
    System::Call 'user32::SetWindowPos(p r0, p 0, i r1, i r2, i r5, i r6, i 0x14)'
    GetDlgItem $0 $HWNDPARENT 3
    System::Call 'user32::GetWindowRect(p r0, p r9)'
    System::Call 'user32::MapWindowPoints(p 0, p $HWNDPARENT, p r9, i 2)'
    System::Call '*$9(i .r1, i .r2)'
    IntOp $1 $1 - $7
    ; and SWP_NOSIZE
    System::Call 'user32::SetWindowPos(p r0, p 0, i r1, i r2, i 0, i 0, i 0x15)'
    System::Free $9
!macroend
Function widenNextButton
    !insertmacro WIDEN_NEXT_BUTTON
FunctionEnd
Function un.widenNextButton
    !insertmacro WIDEN_NEXT_BUTTON
FunctionEnd

Function .onInit
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/GAMEFOLDER=" $GameFolder
    ${If} ${Errors}
        Call findUsualGameFolder
        StrCpy $GameFolder $0
    ${EndIf}
FunctionEnd

Function gameFolderPage
    !insertmacro MUI_HEADER_TEXT "$(GameTitle)" "$(GameSubtitle)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 40u "$(GameText)"
    Pop $0
    ; The button as the folder page's own: clear of the page's right edge.
    ${NSD_CreateDirRequest} 0 48u 72% 12u "$GameFolder"
    Pop $GameField
    ${NSD_CreateBrowseButton} 74% 47u 24% 14u "$(GameBrowse)"
    Pop $0
    ${NSD_OnClick} $0 browseGameFolder
    nsDialogs::Show
FunctionEnd

Function browseGameFolder
    ${NSD_GetText} $GameField $0
    nsDialogs::SelectFolderDialog "$(GameTitle)" "$0"
    Pop $0
    ${If} $0 != error
        ${NSD_SetText} $GameField $0
    ${EndIf}
FunctionEnd

Function gameFolderPageLeave
    ${NSD_GetText} $GameField $GameFolder
    ${If} $GameFolder == ""
        Return
    ${EndIf}
    ${IfNot} ${FileExists} "$GameFolder\*"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(GameNotFolder) $GameFolder"
        Abort
    ${EndIf}
    ${IfNot} ${FileExists} "$GameFolder\QUORL.EXE"
        MessageBox MB_YESNO|MB_ICONQUESTION "$(GameNoGame)" IDYES +2
        Abort
    ${EndIf}
FunctionEnd

; The editor stores the folder itself, in its own settings file and format, and says whether it
; could. The command line's parser reads a backslash before a quote as a quote, so none ends it.
Function storeGameFolder
    ${If} $GameFolder == ""
        Return
    ${EndIf}
    StrCpy $0 $GameFolder
    ${Do}
        StrCpy $1 $0 1 -1
        ${If} $1 != "\"
        ${AndIf} $1 != "/"
            ${Break}
        ${EndIf}
        StrCpy $0 $0 -1
    ${Loop}
    StrCpy $1 $0 1 -1
    ${If} $1 == ":"
        StrCpy $0 "$0\."
    ${EndIf}
    ; Its output is taken, so that it writes what it says there rather than show a box.
    nsExec::Exec '"$INSTDIR\quorl-editor.exe" --game-folder "$0"'
    Pop $1
    ${If} $1 != 0
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(GameNotStored) $GameFolder" /SD IDOK
        SetErrorLevel 2
    ${EndIf}
FunctionEnd

Section
    !insertmacro waitForEditor
    SetShellVarContext current
    ; The user's programs folder may be made here; if so, the uninstaller removes it when empty.
    ${IfNot} ${FileExists} "$LOCALAPPDATA\Programs\*"
        WriteRegDWORD HKCU "${UNINSTALL_KEY}" MadeProgramsFolder 1
    ${EndIf}
    SetOutPath "$INSTDIR"
    File "${FILES}\quorl-editor.exe"
    File "${FILES}\quorl-stage.exe"
    File "${FILES}\quorl-thumbnails.dll"
    File "${FILES}\stage.ico"
    File "${FILES}\LICENSE"
    File "${FILES}\README.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The entry an earlier install made goes first: it may bear the name in the other language.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" DisplayName
    ${If} $0 != ""
        Delete "$SMPROGRAMS\$0.lnk"
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\$(AppName).lnk" "$INSTDIR\quorl-editor.exe" "" \
        "$INSTDIR\quorl-editor.exe" 0

    ; The stage file type, for this user: Windows matches the extension in any case.
    WriteRegStr HKCU "Software\Classes\.lvx" "" "${PROGID}"
    WriteRegStr HKCU "Software\Classes\.lvx\OpenWithProgids" "${PROGID}" ""
    WriteRegStr HKCU "Software\Classes\${PROGID}" "" "Quorl 面"
    WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\stage.ico"
    WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" \
        '"$INSTDIR\quorl-editor.exe" "%1"'
    ; Explorer's thumbnails of stage files, drawn by the handler in its isolation host.
    WriteRegStr HKCU "Software\Classes\CLSID\${THUMBNAILER}" "" "Quorl stage thumbnails"
    WriteRegStr HKCU "Software\Classes\CLSID\${THUMBNAILER}\InprocServer32" "" \
        "$INSTDIR\quorl-thumbnails.dll"
    WriteRegStr HKCU "Software\Classes\CLSID\${THUMBNAILER}\InprocServer32" ThreadingModel \
        Apartment
    WriteRegStr HKCU "Software\Classes\.lvx\ShellEx\${THUMBNAIL_KEY}" "" "${THUMBNAILER}"

    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "$(AppName)"
    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "Quorl"
    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\quorl-editor.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" EstimatedSize $0

    Call storeGameFolder
    ; Explorer shows the new type and icon without a new logon.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section Uninstall
    !insertmacro waitForEditor
    SetShellVarContext current
    ; The entry bears the name the list of programs shows, in the language of the install.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" DisplayName
    ${If} $0 != ""
        Delete "$SMPROGRAMS\$0.lnk"
    ${EndIf}

    ; The extension may have been given to another program since: then only our entry goes.
    ReadRegStr $0 HKCU "Software\Classes\.lvx" ""
    ${If} $0 == "${PROGID}"
        DeleteRegValue HKCU "Software\Classes\.lvx" ""
    ${EndIf}
    DeleteRegValue HKCU "Software\Classes\.lvx\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty HKCU "Software\Classes\.lvx\OpenWithProgids"
    DeleteRegKey HKCU "Software\Classes\.lvx\ShellEx\${THUMBNAIL_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Classes\.lvx\ShellEx"
    DeleteRegKey /ifempty HKCU "Software\Classes\.lvx"
    DeleteRegKey HKCU "Software\Classes\${PROGID}"
    DeleteRegKey HKCU "Software\Classes\CLSID\${THUMBNAILER}"
    DeleteRegKey /ifempty HKCU "Software\Classes\CLSID"
    ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" MadeProgramsFolder
    DeleteRegKey HKCU "${UNINSTALL_KEY}"

    ; File by file: whatever else the user put into the folder stays, and so does the folder.
    Delete "$INSTDIR\quorl-editor.exe"
    Delete "$INSTDIR\quorl-stage.exe"
    ; Explorer may still hold the thumbnail handler loaded: it is then moved out of the folder
    ; and removed at the user's next logon.
    ClearErrors
    Delete "$INSTDIR\quorl-thumbnails.dll"
    ${If} ${Errors}
        GetTempFileName $2 "$TEMP"
        Delete "$2"
        Rename "$INSTDIR\quorl-thumbnails.dll" "$2"
        WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\RunOnce" \
            "quorl-thumbnails" '"$SYSDIR\cmd.exe" /c del /f /q "$2"'
    ${EndIf}
    Delete "$INSTDIR\stage.ico"
    Delete "$INSTDIR\LICENSE"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ${If} $1 = 1
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The uninstaller runs from a copy of itself in the temporary folder, which it cannot remove
; while it runs: a hidden command removes the copy and its folder (when empty) once it ends. It
; ends when its window closes, after the last page, whether the work was done or stopped; a silent
; one when the work is done or stopped.
Function un.removeOwnCopy
    ${If} $EXEPATH != "$INSTDIR\uninstall.exe"
        ; Out of the folder first: the command starts in $OUTDIR, and a folder in use stays.
        SetOutPath "$TEMP"
        ExecShell "" "$SYSDIR\cmd.exe" '/c ping -n 3 127.0.0.1 >nul & del /f /q "$EXEPATH" & rmdir "$EXEDIR"' SW_HIDE
    ${EndIf}
FunctionEnd

Function un.onGUIEnd
    Call un.removeOwnCopy
FunctionEnd

Function un.onUninstSuccess
    ${If} ${Silent}
        Call un.removeOwnCopy
    ${EndIf}
FunctionEnd

Function un.onUninstFailed
    ${If} ${Silent}
        Call un.removeOwnCopy
    ${EndIf}
FunctionEnd
