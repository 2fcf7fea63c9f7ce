#!/usr/bin/env bash
# Tests of the Windows installer under Wine, in a fresh prefix: an older build installed silently,
# a newer build replacing it in place and the installer replacing that build of its own version;
# the installed files, Start-menu link, "Apps & Features" entry and the executables' resources
# (icon, version, manifest); an older installer refused; a game played from the installed folder
# (tests/wine/e2e.sh); and a silent removal that takes every installed file and leaves the
# player's settings and own word lists.
# Usage (on the display of scripts/display-session): installer.sh BUILD_DIR INSTALLER.msi
# BUILD_DIR is the Windows build (its bin/ is the program folder the installer was made from).
# Needs WINEPREFIX: an empty folder or none. Stops at the first failed check.
set -uo pipefail

build=$(realpath "${1:?usage: installer.sh BUILD_DIR INSTALLER.msi}")
msi=$(realpath "${2:?usage: installer.sh BUILD_DIR INSTALLER.msi}")
: "${WINEPREFIX:?}" "${DISPLAY:?}"
# No menu entries of the host's desktop for the links the installer makes.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEARCH=win64
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
bin=$build/bin

work=$(mktemp -d "${TMPDIR:-/tmp}/lexomat-wine-installer.XXXXXX")
server_pid=''
start_server() {
  wineserver -f -p &
  server_pid=$!
}
stop_server() {
  [ -n "$server_pid" ] || return 0
  wineserver -k 2>/dev/null # with all its clients, which outlive a server ended on its own
  for _ in $(seq 50); do kill -0 "$server_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
  server_pid=''
}
trap 'stop_server; rm -rf "$work"' EXIT

fail() {
  echo "FAIL $*"
  exit 1
}
pass() { echo "PASS $*"; }
seconds_since() { awk -v now="$EPOCHREALTIME" -v then="$1" 'BEGIN { printf "%.1f", now - then }'; }

mkdir -p "$WINEPREFIX"
start_server
wineboot --init >/dev/null 2>&1 || fail "wineboot"

program_files=$(winepath -u 'C:\Program Files' 2>/dev/null)
installed=$program_files/Lexomat
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The files the installer puts into the program folder, relative to it, sorted.
(cd "$bin" && printf '%s\n' lexomat.exe lexomat-listen.exe lexomat-dat.exe qtbase_de.qm History.txt Starte.wav Richtig.wav \
  Falsch.wav Fertig.wav Weiter.wav Daten/*.dat) | sort > "$work/expected"
installed_files() { (cd "$installed" && find . -type f | sed 's|^\./||' | sort); }

# "Apps & Features": the values of every uninstall entry named Lexomat, as NAME=VALUE lines, each
# entry's lines preceded by "entry".
arp_entries() {
  wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY_/ { key = $0; next }
    $1 == "DisplayName" && $3 == "Lexomat" { named[key] = 1 }
    NF >= 3 { values[key] = values[key] $1 "=" substr($0, index($0, $3)) "\n" }
    END { for (k in named) printf "entry\n%s", values[k] }'
}
arp_value() { arp_entries | sed -n "s/^$1=//p"; }
arp_count() { arp_entries | grep -c '^entry$'; }

# The Start-menu links named NAME (default Lexomat), for all users or the user (Wine puts a
# machine-wide installation's links into the user's folder).
start_menu_links() {
  find "$WINEPREFIX/drive_c" -ipath "*/Start Menu/Programs/${1:-Lexomat}.lnk" 2>/dev/null
}
desktop_links() { find "$WINEPREFIX/drive_c" -ipath '*/Desktop/*.lnk' 2>/dev/null | grep -i lexomat; }

msiexec_timed() {
  local started=$EPOCHREALTIME
  wine msiexec "$@" /qn /l*v "$work/msiexec.log"
  local status=$?
  elapsed=$(seconds_since "$started")
  return $status
}

# --- An older build, installed silently ------------------------------------------------------
# The older build: the same program with a word list the newer one no longer has, as 1.00.
old=$work/old
cp -r "$bin" "$old"
cp "$bin/Daten/tiere.dat" "$old/Daten/Ausgemustert.dat"
"$source_dir/packaging/windows/make-msi" "$build" "$old" "$work/Lexomat-1.00.msi" 1.00 ||
  fail "building the older installer"
msiexec_timed /i "$work/Lexomat-1.00.msi" || fail "installing the older build: msiexec exit $?"
[ "$(arp_value DisplayVersion)" = 1.00 ] || fail "the older build's entry shows version '$(arp_value DisplayVersion)'"
[ -f "$installed/Daten/Ausgemustert.dat" ] || fail "the older build's own list is not installed"
pass "older build installed"

# --- A newer build replaces it in place ------------------------------------------------------
# Another build of this version (the same program folder, its own product code), as 1.01.
"$source_dir/packaging/windows/make-msi" "$build" "$bin" "$work/Lexomat-1.01-rebuilt.msi" ||
  fail "building the rebuilt installer"
msiexec_timed /i "$work/Lexomat-1.01-rebuilt.msi" || fail "installing over the older build: msiexec exit $?"
echo "    install over the older build: $elapsed s"
[ "$(arp_count)" = 1 ] || fail "$(arp_count) entries named Lexomat in Apps & Features"
[ "$(arp_value DisplayVersion)" = 1.01 ] || fail "the entry shows version '$(arp_value DisplayVersion)'"
[ ! -e "$installed/Daten/Ausgemustert.dat" ] || fail "the older build's list is still there"
pass "a newer build replaced the older in place"

# --- This installer replaces a build of the same version in place ----------------------------
msiexec_timed /i "$msi" || fail "installing over the same version: msiexec exit $?"
echo "    install over the same version: $elapsed s"
[ "$(arp_count)" = 1 ] || fail "$(arp_count) entries named Lexomat in Apps & Features"
[ "$(arp_value DisplayVersion)" = 1.01 ] || fail "the entry shows version '$(arp_value DisplayVersion)'"
[ "$(arp_value Publisher)" = Lexomat-Entwickler ] || fail "the entry's publisher is '$(arp_value Publisher)'"
installed_files > "$work/found"
diff -u "$work/expected" "$work/found" >&2 || fail "the installed files differ from the program folder's (above)"
while read -r f; do
  cmp -s "$bin/$f" "$installed/$f" || fail "$f differs from the build's"
done < "$work/expected"
pass "the installer replaced a build of the same version in place: one entry, the build's files and no others"

# The entry's icon: Windows Installer keeps it with the product; the entry names it.
product_icon=$(wine reg query 'HKCR\Installer\Products' /s /v ProductIcon 2>/dev/null | tr -d '\r' |
  awk '$1 == "ProductIcon" { print substr($0, index($0, $3)) }')
[ -n "$product_icon" ] || fail "no icon for the product"
icon_file=$(winepath -u "$product_icon" 2>/dev/null)
icotool -l "$icon_file" > "$work/entry-icon" 2>&1 || fail "the entry's icon $product_icon is no icon"
pass "Apps & Features entry with icon ($(wc -l < "$work/entry-icon") sizes), version and publisher"

# The Start-menu entry opens the installed game; there is no desktop icon.
links=$(start_menu_links)
[ "$(printf '%s\n' "$links" | grep -c .)" = 1 ] || fail "Start-menu links named Lexomat: '${links}'"
# A shell link keeps its target's path as text, either as ANSI or as UTF-16.
link_text=$(strings -a "$links"; strings -a -el "$links")
grep -qiF 'C:\Program Files\Lexomat\lexomat.exe' <<< "$link_text" ||
  fail "the Start-menu link does not lead to the installed lexomat.exe"
links=$(start_menu_links Lexomat-Wortlisten)
[ "$(printf '%s\n' "$links" | grep -c .)" = 1 ] || fail "Start-menu links named Lexomat-Wortlisten: '${links}'"
link_text=$(strings -a "$links"; strings -a -el "$links")
grep -qiF 'C:\Program Files\Lexomat\lexomat-listen.exe' <<< "$link_text" ||
  fail "the Start-menu link Lexomat-Wortlisten does not lead to the installed lexomat-listen.exe"
[ -z "$(desktop_links)" ] || fail "a desktop icon: $(desktop_links)"
pass "Start-menu links \"Lexomat\" to the installed game and \"Lexomat-Wortlisten\" to its list editor, no desktop icon"

# --- The executables' resources --------------------------------------------------------------
copyright=$(sed -n 's/^ *"\(Copyright [^"\\]*\)\\r\\n"$/\1/p' "$source_dir/src/resources/ResConst.h")
[ -n "$copyright" ] || fail "no copyright line in ResConst.h"
resources() {
  local exe=$installed/$1
  wrestool -x --raw --type=16 "$exe" | "$here/version-info" > "$work/version" || fail "$1: no version resource"
  local expected
  for expected in FixedFileVersion$'\t'1.1.0.0 FileVersion$'\t'1.01 ProductVersion$'\t'1.01 \
    ProductName$'\t'Lexomat CompanyName$'\t'Lexomat-Entwickler "LegalCopyright"$'\t'"$copyright" \
    OriginalFilename$'\t'"$1" Translation$'\t'"0407 04b0"; do
    grep -qxF -- "$expected" "$work/version" || { cat "$work/version" >&2; fail "$1: no '${expected/$'\t'/ = }'"; }
  done
  grep -q $'^FileDescription\t.*Lexomat' "$work/version" || fail "$1: no file description"
  # The first icon group (Explorer's) is the program's icon with every size Windows shows, and
  # is named IDI_ICON1, the name Qt loads for its windows.
  local first_group
  first_group=$(wrestool -l --type=14 "$exe" | head -1 | grep -o -- '--name=[^ ]*')
  [ "$first_group" = "--name='IDI_ICON1'" ] || fail "$1: the first icon group is $first_group, not IDI_ICON1"
  wrestool -x --type=14 --name=IDI_ICON1 "$exe" > "$work/icon.ico" || fail "$1: no icon"
  local sizes
  sizes=$(icotool -l "$work/icon.ico" | grep -o -- '--width=[0-9]*' | cut -d= -f2 | sort -n | tr '\n' ' ')
  [ "$sizes" = "16 24 32 48 256 " ] || fail "$1: icon sizes '$sizes'"
  wrestool -x --raw --type=24 --name=1 "$exe" > "$work/manifest.xml" || fail "$1: no manifest"
  grep -q 'level="asInvoker"' "$work/manifest.xml" || fail "$1: the manifest does not ask for asInvoker"
}
for exe in lexomat.exe lexomat-listen.exe; do
  resources $exe
  grep -q '<dpiAwareness[^>]*>PerMonitorV2<' "$work/manifest.xml" || fail "$exe: not aware of each monitor's DPI"
  grep -q 'name="Microsoft.Windows.Common-Controls" version="6' "$work/manifest.xml" ||
    fail "$exe: not on the common controls 6"
done
resources lexomat-dat.exe
pass "version 1.01, the copyright line, icon 16-256 px and manifest in lexomat.exe, lexomat-listen.exe and lexomat-dat.exe"

# --- An older installer leaves the newer installation alone ----------------------------------
msiexec_timed /i "$work/Lexomat-1.00.msi" && fail "the older installer replaced the newer installation"
# (Wine's log leaves out the launch condition's message; the property that raises it is there.)
grep -q '^Property(S): LEXOMAT_NEUER = {' "$work/msiexec.log" || fail "the older installer did not find the newer one"
[ "$(arp_value DisplayVersion)" = 1.01 ] || fail "after the older installer the entry shows '$(arp_value DisplayVersion)'"
installed_files | cmp -s - "$work/expected" || fail "the older installer changed the installed files"
pass "an older installer refuses to replace the newer installation"

# --- A game from the installed folder --------------------------------------------------------
stop_server # the end-to-end harness runs its own
LEXOMAT_WINE_E2E_INSTALLED=1 LEXOMAT_WINE_E2E_CASES=game "$here/e2e.sh" "$installed" || fail "a game from the installed folder"
start_server
wine reg query 'HKCU\Software\Lexomat' >/dev/null 2>&1 || fail "the game left no settings"
# The player's own list that the game was played with, in the user's roaming application data.
appdata=''
for _ in 1 2 3 4 5; do
  appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')" 2>/dev/null) && [ -d "$appdata" ] && break
  sleep 1
done
[ -d "$appdata" ] || fail "the user's application data folder is unknown"
own_list=$appdata/Lexomat/Daten/A-Test.dat
[ -f "$own_list" ] || fail "the player's own list is not in $appdata/Lexomat/Daten"

# --- Silent removal --------------------------------------------------------------------------
msiexec_timed /x "$msi" || fail "removing: msiexec exit $?"
echo "    removal: $elapsed s"
while read -r f; do
  [ ! -e "$installed/$f" ] || fail "$f is still installed"
done < "$work/expected"
[ -z "$(start_menu_links)" ] || fail "the Start-menu link is still there"
[ "$(arp_count)" = 0 ] || fail "the Apps & Features entry is still there"
[ -f "$own_list" ] || fail "the player's own list was removed"
wine reg query 'HKCU\Software\Lexomat' >/dev/null 2>&1 || fail "the player's settings were removed"
pass "silent removal: no installed file, link or entry left; the player's settings and own list kept"
