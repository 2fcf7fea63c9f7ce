#!/usr/bin/env bash
# End-to-end tests of the Windows program under Wine: the real lexomat.exe on the X display of
# scripts/display-session (Xvfb, openbox, German keymap), driven by xdotool, read from its trace
# (LEXOMAT_TRACE), from the registry (wine reg) and from the files it writes. Needs WINEPREFIX
# (an initialised prefix of its own, with no wineserver running) and the program folder as $1. Prints one line per case and
# fails when any case fails. Every process it starts it ends by process id.
set -uo pipefail

bin=${1:?usage: e2e.sh PROGRAM_FOLDER}
: "${WINEPREFIX:?}" "${DISPLAY:?}"
# (No menu entries of the host's desktop for the links of an installed program.)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
readonly title='Lexomat V1.01'
readonly wait_s=30 # any one expectation, generous for a loaded machine

work=$(mktemp -d "${TMPDIR:-/tmp}/lexomat-wine-e2e.XXXXXX")
game_pid=''
failures=0

stop_game() {
  [ -n "$game_pid" ] || return 0
  kill -TERM "$game_pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=''
}
server_pid=''
stop_server() {
  [ -n "$server_pid" ] || return 0
  wineserver -k 2>/dev/null # with all its clients, which outlive a server ended on its own
  for _ in $(seq 50); do kill -0 "$server_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
}
cleanup() { stop_game; stop_server; rm -rf "$work"; }
trap cleanup EXIT

# One server for every start of the run, started here so that Wine's desktop process, which it
# keeps, knows this display.
wineserver -f -p &
server_pid=$!

fail() { echo "    $*" >&2; return 1; }

# Polls a condition (a command) every 0.1 s for up to wait_s seconds (or within_s, when set).
eventually() {
  local deadline=$((SECONDS + ${within_s:-$wait_s}))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# A folder that a Windows environment variable (TEMP, APPDATA) names, as a Unix path, in $folder
# ("wine cmd" now and then answers nothing while the server is still ending the programs of the
# case before).
windows_folder() {
  folder=$(winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')" 2>/dev/null)
  [ -n "$folder" ] && [ -d "$folder" ]
}

# The player's own word lists: Lexomat\Daten in the user's roaming application data folder.
eventually windows_folder APPDATA || { echo "e2e: the user's application data folder is unknown" >&2; exit 1; }
own=$folder/Lexomat/Daten

# The program folder: the program, Qt's German texts, the cues, the change log and one word list
# of one word. With LEXOMAT_WINE_E2E_INSTALLED=1 the folder is $1 itself, an installed program
# with its own lists, and the list of one word is a player's own list beside them, whose name
# comes first in the chooser.
if [ -n "${LEXOMAT_WINE_E2E_INSTALLED:-}" ]; then
  prog=$bin
  list=$own/A-Test.dat
else
  prog=$work/prog
  mkdir -p "$prog/Daten"
  cp "$bin/lexomat.exe" "$bin/lexomat-listen.exe" "$bin/qtbase_de.qm" "$bin/History.txt" "$bin"/*.wav "$prog/"
  # A stand-in for the updater, whose presence shows the Help menu's update item: a program of
  # ours that ends at once.
  cp "$bin/lexomat-dat.exe" "$prog/Neulader.exe"
  list=$prog/Daten/A-Test.dat
fi
mkdir -p "$(dirname "$list")"
printf 'Testliste\nHund\tBellt\n' > "$work/liste.txt"
wine "$bin/lexomat-dat.exe" pack "$(winepath -w "$work/liste.txt")" "$(winepath -w "$list")" ||
  { echo "e2e: could not pack the word list" >&2; exit 1; }

trace=$work/trace.txt
has_line() { grep -qxF -- "$1" "$trace" 2>/dev/null; }
expect_line() {
  eventually has_line "$1" && return 0
  fail "no trace line: $(printf %q "$1"); the last ones:"
  tail -5 "$trace" | sed 's/^/      /' >&2
  return 1
}

active_is() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
active_is_main() { active_is "$title"; }

# Starts the program; waits until its main window is shown and has the focus.
start_game() {
  : > "$trace"
  local started=$EPOCHREALTIME
  (cd "$prog" && LEXOMAT_TRACE=$(winepath -w "$trace") exec wine lexomat.exe) &
  game_pid=$!
  expect_line $'window\tshown' || return 1
  startup_s=$(awk -v now="$EPOCHREALTIME" -v then="$started" 'BEGIN { printf "%.2f", now - then }')
  eventually active_is_main || fail "the main window did not take the focus" || return 1
  # Keys reach the game once Qt has given one of its widgets the focus, which under Wine can come
  # a little after the window manager made the window active.
  eventually grep -q $'^focus\t' "$trace" || fail "no widget of the main window took the keyboard focus"
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
expect_end() {
  eventually game_ended || { fail "the program did not end"; return 1; }
  wait "$game_pid"
  local status=$?
  game_pid=''
  [ $status -eq 0 ] || fail "exit status $status"
}

key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }

# Closes the program with Alt+F4 and waits for its end. On a loaded machine Wine now and then
# loses the key, so it is sent again while the program runs, at most three times.
close_game() {
  for _ in 1 2 3; do
    key alt+F4
    within_s=10 eventually game_ended && break
  done
  expect_end
}

# Sends a menu's access keys until the condition (a command) holds, at most three times: under
# Wine the keys of a menu are now and then lost on their way to a window just shown.
menu_until() {
  local keys=$1
  shift
  for _ in 1 2 3; do
    key $keys
    within_s=10 eventually "$@" && return 0
    key Escape
  done
  return 1
}

reg_value() { wine reg query 'HKCU\Software\Lexomat' /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n {print $3}'; }

run_case() {
  local name=$1
  shift
  if "$@"; then
    echo "PASS $name"
  else
    echo "FAIL $name"
    failures=$((failures + 1))
    import -window root "$work/../lexomat-wine-e2e-$name.png" 2>/dev/null
    cp "$trace" "$work/../lexomat-wine-e2e-$name.trace" 2>/dev/null
  fi
  stop_game
}

# A whole game by keyboard: Ctrl+N, the chooser with Enter, the letters, the question answered No.
case_game() {
  start_game || return 1
  echo "    start-up to the shown main window: ${startup_s} s"
  key ctrl+n
  eventually active_is 'Datendatei wählen' || fail "the chooser did not open" || return 1
  key Return
  expect_line $'title\tTestliste' || return 1
  expect_line $'word\t----' || return 1
  expect_line $'cue\tStarte.wav' || return 1
  eventually active_is_main || fail "the main window did not take the focus back" || return 1
  xdotool type --delay 150 hx
  expect_line $'word\tH---' || return 1
  expect_line $'status\t2\t"X" war falsch' || return 1
  xdotool type --delay 150 und
  expect_line $'word\tHUND' || return 1
  expect_line $'box\tDas Wort "HUND" wurde richtig erraten.\\nWillst du weiter spielen?' || return 1
  key n
  expect_line $'input\t0' || return 1
  close_game
}

# The background colour chosen in its dialog is kept in the registry and is the dialog's start
# the next time: two steps down across a restart end two entries further (from the defaults of a
# fresh prefix).
hint_color_is() { [ "$(reg_value HintColor)" = "$1" ]; }
# One step down in the background colour dialog, opened from the menu and waited for.
background_one_down() {
  menu_until 'alt+a h' active_is 'Schrifthintergrund wählen' || fail "the background colour dialog did not open" || return 1
  key Down Return
}
case_settings() {
  start_game || return 1
  eventually reg_key_exists 'HKCU\Software\Lexomat' || fail "no settings key after the first start" || return 1
  background_one_down || return 1
  eventually hint_color_is 0x2 || fail "HintColor is $(reg_value HintColor), not 0x2" || return 1
  [ "$(reg_value FontName)" = Arial ] || fail "FontName $(reg_value FontName)" || return 1
  close_game || return 1
  start_game || return 1
  background_one_down || return 1
  eventually hint_color_is 0x3 || fail "after the restart HintColor is $(reg_value HintColor), not 0x3" || return 1
  close_game
}

reg_key_exists() { wine reg query "$1" >/dev/null 2>&1; }
handoff_gone() { ! reg_key_exists 'HKCU\Lexomat'; }

# A second start brings the minimised first copy to the front and ends at once; the request it
# left is taken out with its key.
# The main window by its X id, taken while it is active: minimised, it is unmapped, though the
# window manager may keep naming it the active window when no other window is there.
main_id=''
main_viewable() { xwininfo -id "$main_id" 2>/dev/null | grep -q 'Map State: IsViewable'; }
main_in_front() { main_viewable && active_is_main; }
minimise_main() { ! main_viewable || { xdotool windowminimize --sync "$main_id"; ! main_viewable; }; }
case_second_start() {
  start_game || return 1
  main_id=$(xdotool getactivewindow)
  eventually minimise_main || fail "the window was not minimised" || return 1
  (cd "$prog" && wine lexomat.exe) || fail "the second copy ended with $?" || return 1
  eventually main_in_front || fail "the first copy did not come to the front" || return 1
  eventually handoff_gone || fail "the hand-off key is still there" || return 1
  kill -0 "$game_pid" || fail "the first copy ended" || return 1
  close_game
}

# "ProgramClose" written by an outside program closes the idle copy.
case_program_close() {
  start_game || return 1
  wine reg add 'HKCU\Lexomat' /v ProgramClose /d 1 /f >/dev/null || fail "reg add failed" || return 1
  expect_end || return 1
  eventually handoff_gone || fail "the hand-off key is still there"
}

# The updater's hand-off file lands in the Windows temporary folder: five lines, CR LF, the
# hand-off key's name on the fourth.
case_updater_file() {
  local folder temp
  eventually windows_folder TEMP || fail "the Windows temporary folder is unknown" || return 1
  temp=$folder
  rm -f "$temp/Lexomat.cfg"
  start_game || return 1
  menu_until 'alt+h a' test -f "$temp/Lexomat.cfg" || fail "no Lexomat.cfg in $temp" || return 1
  [ "$(grep -c $'\r$' "$temp/Lexomat.cfg")" = 5 ] || fail "not five CR LF lines: $(od -c "$temp/Lexomat.cfg" | head)" || return 1
  [ "$(sed -n 4p "$temp/Lexomat.cfg" | tr -d '\r')" = Lexomat ] || fail "fourth line: $(sed -n 4p "$temp/Lexomat.cfg")" || return 1
  # The stand-in updater may hold the focus: the game is asked to close through its hand-off key.
  wine reg add 'HKCU\Lexomat' /v ProgramClose /d 1 /f >/dev/null || fail "reg add failed" || return 1
  expect_end
}

# The first cue of a game is heard: the null sink's recording holds sound after it, within the
# usual wait (parec delivers nothing for its first moments, so it starts well before). Not in the
# default run: under Wine 8 the sink stays silent in about one run of ten of the same build
# although the device's play position has moved (which is what the trace line "cue" stands for),
# so a failure here tells about Wine's sound path as much as about the program. Run it with
# LEXOMAT_WINE_E2E_CASES=cue_heard.
recording=$work/sink.raw
sink_peak() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$recording" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'; }
sink_sounded() { awk -v p="$(sink_peak)" 'BEGIN { exit !(p > 0.05) }'; }
case_cue_heard() {
  local recorder
  parec -d nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 > "$recording" &
  recorder=$!
  sleep 2.5
  local heard=1
  if start_game && key ctrl+n && { eventually active_is 'Datendatei wählen' || fail "the chooser did not open"; } &&
    key Return && expect_line $'cue\tStarte.wav'; then
    eventually sink_sounded || fail "the sink stayed silent for ${wait_s} s after the cue started (peak $(sink_peak))"
    heard=$?
  fi
  kill "$recorder"
  wait "$recorder" 2>/dev/null
  [ $heard -eq 0 ] || return 1
  key alt+F4
  key Return # the close query of the game that runs
  expect_end
}

# The list editor opens a list of the program's Daten folder as bundled, read-only, and Strg+S saves
# it among the player's own lists (in the user's roaming application data, whatever the host's
# XDG_DATA_HOME says) under its name, byte for byte as it was.
saved_line() { grep -q $'^saved\t' "$trace" 2>/dev/null; }
case_editor() {
  : > "$trace"
  (cd "$prog" && LEXOMAT_TRACE=$(winepath -w "$trace") exec wine lexomat-listen.exe 'Daten\A-Test.dat') &
  game_pid=$!
  expect_line $'window\tshown' || return 1
  eventually active_is 'A-Test.dat (mitgeliefert, schreibgeschützt) – Lexomat – Wortlisten' ||
    fail "the editor's window is \"$(xdotool getactivewindow getwindowname 2>/dev/null)\"" || return 1
  key ctrl+s
  eventually saved_line || fail "nothing saved" || return 1
  local saved
  saved=$(winepath -u "$(sed -n 's/^saved\t//p' "$trace")" 2>/dev/null)
  [ "$saved" = "$own/A-Test.dat" ] || fail "saved as $saved, not as $own/A-Test.dat" || return 1
  cmp -s "$prog/Daten/A-Test.dat" "$saved" || fail "the saved list differs from the bundled one" || return 1
  eventually active_is 'A-Test.dat – Lexomat – Wortlisten' || fail "the window does not name the saved list" || return 1
  key ctrl+q
  expect_end
}

for c in ${LEXOMAT_WINE_E2E_CASES:-game settings second_start program_close updater_file editor}; do
  run_case "$c" "case_$c"
done
[ $failures -eq 0 ]
