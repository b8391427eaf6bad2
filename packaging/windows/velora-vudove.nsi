; The Windows installer: the program and its cards\ folder in Program Files, a Start Menu entry, and
; an uninstaller registered with Add/Remove Programs that takes away everything it put there.
; Built by scripts/package-windows.sh, which defines VERSION (and VERSION4, in four parts), BUILD (the Windows build folder, with
; velora-vudove.exe and cards\), ICON and OUTFILE.
Unicode true
; A 64-bit installer: the x86 one cannot run where there is no 32-bit Windows layer at all.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define PRODUCT "Velora's Vudove"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VeloraVudove"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; Where the program itself puts its desktop shortcut when it starts.
!define PROGRAM_SHORTCUT "C:\Documents and Settings\All Users\Desktop\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
VIProductVersion "${VERSION4}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PRODUCT}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext all
  SetRegView 64
  SetOutPath "$INSTDIR"
  File "${BUILD}\velora-vudove.exe"
  SetOutPath "$INSTDIR\cards"
  File "${BUILD}\cards\*.bmp"
  SetOutPath "$INSTDIR\cards\large"
  File "${BUILD}\cards\large\*.bmp"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\velora-vudove.exe" "" "$INSTDIR\velora-vudove.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velora-vudove.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  Delete "${SHORTCUT}"
  Delete "${PROGRAM_SHORTCUT}"
  Delete "$INSTDIR\cards\large\*.bmp"
  RMDir "$INSTDIR\cards\large"
  Delete "$INSTDIR\cards\*.bmp"
  RMDir "$INSTDIR\cards"
  Delete "$INSTDIR\velora-vudove.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
