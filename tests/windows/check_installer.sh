#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer and uninstaller as a player meets them, case by case,
# in the test run's Wine session (tests/windows/check_packages.sh calls it):
# a running game stops both, silent runs with a non-zero status and no
# change, interactive ones with a box whose Cancel changes nothing and whose
# Retry, once the game is closed, goes on; an uninstaller that cannot remove
# a file in use says so and keeps its entry; one installation per user,
# wherever the last one went; the uninstall entry and the version resource.
# Nothing is half removed: an installation that a build before the running
# mark left, whose game runs unmarked, is refused whole, and so is an
# uninstall while any one file is held open. The
# interactive answers are keys typed into the box (Escape for Cancel, Return
# for Retry and for the uninstaller's default buttons), typed again until
# what they lead to is seen. Only the installer's Cancel is tried: its Retry
# leads through the pages to a finish that starts the game, and the function
# behind both programs' boxes is one.
#   check_installer.sh INSTALLER EXPECTED_DIR HOLD_FILE_EXE OLD_INSTALLER MARK
# EXPECTED_DIR holds what an installation must hold besides Uninstall.exe
# (the zip's folder); HOLD_FILE_EXE keeps a file in use (hold_file.cpp);
# OLD_INSTALLER is made from the script of the builds before the running
# mark (tests/windows/before_the_running_mark); MARK is the running mark's
# name.
# shellcheck source-path=SCRIPTDIR source=../check_preamble.sh
source "$(dirname "$0")/../check_preamble.sh"
set -E
# A command that fails outside the checks ends the run: say which.
last_failed=""
trap 'last_failed="line $LINENO: $BASH_COMMAND"' ERR
# Programs started in the background. A failed case may leave them running,
# and a program still running holds the test's output open: the run would
# wait for its time limit instead of ending with the failure, so a failed
# run ends them.
started=()
kill_tree() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do kill_tree "$child"; done
  kill -KILL "$1" 2>/dev/null || true
}
on_exit() {
  if [ "$1" -ne 0 ]; then for pid in "${started[@]}"; do kill_tree "$pid"; done; fi
  [ "$1" -eq 0 ] || [ -n "${failed:-}" ] ||
    echo "check_installer: ${case_name:-}: stopped with status $1 after $last_failed" >&2
}
installer=$1
expected_dir=$2
holder=$3
old_installer=$4
running_mark=$5

limit=600 # tenths of a second: every wait below gives up after a minute

# Runs a Wine program that only answers a question (reg query, winepath,
# cmd's echo) and prints its answer when it succeeds; its status is the
# program's. Under load Wine at times cannot start such a program at all:
# it says "Application could not be started", or fails without a word. That
# says nothing of the answer, so the question is asked again, for as long as
# the waits below.
wine_ask() {
  local out status
  for ((tries = 0; tries < limit / 10; tries++)); do
    status=0
    out=$("$@" 2>"$scratch/ask.err" | tr -d '\r') || status=$?
    if ! grep -q 'could not be started' - "$scratch/ask.err" <<<"$out" &&
      { [ "$status" -eq 0 ] || [ -n "$out" ] || [ -s "$scratch/ask.err" ]; }; then
      break
    fi
    sleep 1
  done
  [ "$status" -ne 0 ] || printf '%s\n' "$out"
  return "$status"
}
folder() { wine_ask winepath -u "$(wine_ask wine cmd /c echo "%$1%")"; }
default_dir="$(folder LOCALAPPDATA)/Programs/Velmoran"
other_dir_windows='C:\Games\Velmoran'
other_dir=$(wine_ask winepath -u "$other_dir_windows")
entry="$(folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Velmoran.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmoran'

# Prints the uninstall entry (reg query's output; ARGS such as /v NAME for
# one value); fails when there is none.
uninstall_entry() { wine_ask wine reg query "$key" "$@"; }

# Everything an installation consists of, with contents: both folders, the
# uninstall entry, the Start menu entry. Equal before and after means that
# a run changed nothing.
state() {
  local dir
  for dir in "$default_dir" "$other_dir"; do
    if [ -d "$dir" ]; then (cd "$dir" && find . -type f -exec md5sum {} + | sort); else echo "no $dir"; fi
  done
  uninstall_entry || echo "no uninstall entry"
  if [ -e "$entry" ]; then md5sum "$entry"; else echo "no Start menu entry"; fi
}

# Fails unless $1 holds a whole installation.
expect_installed_in() {
  local got expected
  [ -d "$1" ] || fail "nothing in $1"
  got=$(cd "$1" && find . -type f | sed 's|^\./||' | sort)
  expected=$( (cd "$expected_dir" && find . -type f | sed 's|^\./||'; echo Uninstall.exe) | sort)
  [ "$got" = "$expected" ] || fail "the installation in $1 holds:${nl}$got${nl}rather than:${nl}$expected"
  local file
  while read -r file; do
    cmp -s "$1/$file" "$expected_dir/$file" || fail "$1/$file is not the zip's"
  done < <(cd "$expected_dir" && find . -type f | sed 's|^\./||')
  [ -f "$entry" ] || fail "no Start menu entry"
  local location
  location=$(uninstall_entry /v InstallLocation |
    sed -n 's/^ *InstallLocation *REG_SZ *//p')
  [ "$(wine_ask winepath -u "$location")" = "$1" ] || fail "the uninstall entry names '$location', not $1"
}

expect_nothing_installed() {
  local dir
  for dir in "$default_dir" "$other_dir"; do
    [ ! -e "$dir" ] || fail "left behind:${nl}$(find "$dir")"
  done
  [ ! -e "$entry" ] || fail "the Start menu entry is left"
  if uninstall_entry >/dev/null; then fail "the uninstall entry is left"; fi
}

# Runs "$@" and sets status to its exit status.
run() {
  status=0
  "$@" || status=$?
}

# Fails unless "$@" ends with a non-zero status and changes nothing.
expect_refused() {
  local before after
  before=$(state)
  run "$@"
  [ "$status" -ne 0 ] || fail "$* reported success"
  after=$(state)
  [ "$after" = "$before" ] || fail "$* changed:${nl}$(diff <(echo "$before") <(echo "$after"))"
}

# The uninstaller in place (_?=), so that the call waits for it and returns
# its status; in place it cannot remove itself, which the caller does then.
uninstall_in_place() {
  local dir=$1
  shift
  wine "$dir/Uninstall.exe" "$@" "_?=$(wine_ask winepath -w "$dir")"
}

# After uninstall_in_place: fails unless only the uninstaller is left in $1,
# then removes it and the folder.
remove_the_uninstaller_left_in() {
  [ "$(ls -A "$1")" = Uninstall.exe ] || fail "the uninstaller left:${nl}$(ls -A "$1")"
  rm "$1/Uninstall.exe"
  rmdir "$1"
}

# The uninstaller as Windows' list of apps starts it: it copies itself out of
# the folder, returns at once, and removes the folder last. What it leaves
# is judged, not the status of the copy that only starts the other.
uninstall_and_wait() {
  run wine "$default_dir/Uninstall.exe" "$@"
  for _ in $(seq $limit); do
    [ -e "$default_dir" ] || return 0
    sleep 0.1
  done
  fail "the uninstaller (started with status $status) left:${nl}$(find "$default_dir")"
}

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }

wait_for_window() {
  for _ in $(seq $limit); do
    [ -n "$(visible_window "$1")" ] && return 0
    sleep 0.1
  done
  fail "no window \"$1\" appeared"
}

# Types key $2 into the window named $1 until "$3 ..." succeeds; only while
# a window of that name has the focus, or the key would go elsewhere (an
# Escape into the game ends it). The pages of NSIS's window have a space
# after their title.
type_into() {
  local title=$1 key=$2 window
  shift 2
  for _ in $(seq $((limit / 5))); do
    "$@" && return 0
    if [ "$(xdotool getwindowfocus getwindowname 2>/dev/null | sed 's/ *$//')" = "$title" ]; then
      xdotool key "$key"
    else
      window=$(visible_window "$title")
      [ -z "$window" ] || xdotool windowactivate "$window" 2>/dev/null || true
    fi
    sleep 0.5
  done
  "$@" || fail "typing $key into \"$title\" never led to: $*"
}

gone() { ! kill -0 "$1" 2>/dev/null; }

# Runs "$2 ..." interactively, answers its box named $1 with Cancel, and
# returns its exit status. Wine's trace of the program's boxes gives their
# texts: the first is left in $scratch/box, as the trace writes it (a
# backslash doubled).
cancel_in_the_box() {
  local title=$1 status=0
  shift
  WINEDEBUG=trace+msgbox "$@" 2>"$scratch/trace" &
  local program=$!
  started+=("$program")
  wait_for_window "$title"
  type_into "$title" Escape gone $program
  wait $program || status=$?
  sed -n 's/.*MSGBOX_OnInit L"\(.*\)"\r\?$/\1/p' "$scratch/trace" | head -n 1 >"$scratch/box"
  return $status
}

# Fails unless the box that cancel_in_the_box answered says "$1", where {}
# (if any) stands for the Windows path of the file at Unix path $2.
expect_the_box_to_say() {
  local text=$1 path
  if [[ "$text" == *'{}'* ]]; then
    path=$(wine_ask winepath -w "$2" | sed 's/\\/\\\\/g')
    text="${text%%'{}'*}$path${text#*'{}'}"
  fi
  grep -q -F -- "$text" "$scratch/box" || fail "the box says '$(cat "$scratch/box")', not '$text'"
}

# The game from $1, until its main window is up and the title picture gone.
# It holds its running mark from its first moment, but a box that opened
# before the main window would lose the focus to it, and a key meant for the
# box would go to the game.
start_game() {
  wine "$1/velmoran.exe" >/dev/null 2>&1 &
  game=$!
  started+=("$game")
  for _ in $(seq $limit); do
    [ -n "$(visible_window Velmoran)" ] && [ -z "$(visible_window TitleForm)" ] && return 0
    sleep 0.1
  done
  fail "the game shows no main window of its own alone"
}

# The window system's close, as taskkill posts it, judged by the game's end.
# taskkill ends with status 1 before it posts anything when it cannot list
# the processes, and under load Wine at times cannot start it at all (as
# wine_ask says): such a close never reached the game and says nothing of
# it, so it is posted again while the game runs. A close that reaches a game
# already closing does nothing more.
close_game() {
  local tries
  for ((tries = 0; tries < limit / 50; tries++)); do
    wine taskkill /im velmoran.exe >"$scratch/taskkill" 2>&1 || true
    for _ in $(seq 50); do
      gone "$game" && break 2
      sleep 0.1
    done
  done
  gone "$game" || fail "the game still runs after taskkill's closes; the last said: $(cat "$scratch/taskkill")"
  wait "$game" || fail "the game ended with status $?"
}

# Back to no installation at all, whatever a case left.
clean() {
  rm -rf "$default_dir" "$other_dir" "$entry"
  wine reg delete "$key" /f >/dev/null 2>&1 || true
}

# A mark in an installed file: a run that replaces the files takes it away,
# one that changes nothing keeps it.
mark() { echo "mark" >>"$1/README.txt"; }
marked() { grep -q '^mark$' "$1/README.txt"; }

case_install_and_uninstall_silently() {
  run wine "$installer" /S
  [ "$status" -eq 0 ] || fail "the installer ended with status $status"
  expect_installed_in "$default_dir"
  # The size that the list of installed apps shows, in kilobytes.
  local size kilobytes
  size=$(uninstall_entry /v EstimatedSize | sed -n 's/.*REG_DWORD *//p')
  kilobytes=$(find "$default_dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
  if [ -z "$size" ] || [ $((size - kilobytes)) -lt -1 ] || [ $((size - kilobytes)) -gt 1 ]; then
    fail "EstimatedSize is '$size', the files take $kilobytes KB"
  fi
  uninstall_and_wait /S
  expect_nothing_installed
}

case_silent_uninstall_while_the_game_runs() {
  wine "$installer" /S
  start_game "$default_dir"
  expect_refused uninstall_in_place "$default_dir" /S
  close_game
  uninstall_and_wait /S
  expect_nothing_installed
}

case_interactive_uninstall_while_the_game_runs_cancelled() {
  wine "$installer" /S
  start_game "$default_dir"
  expect_refused cancel_in_the_box "Velmoran Uninstall" uninstall_in_place "$default_dir"
  close_game
}

case_interactive_uninstall_retried_once_the_game_is_closed() {
  wine "$installer" /S
  start_game "$default_dir"
  uninstall_in_place "$default_dir" &
  local uninstaller=$!
  started+=("$uninstaller")
  wait_for_window "Velmoran Uninstall"
  [ -e "$default_dir/velmoran.exe" ] || fail "the uninstaller did not wait for the game"
  close_game
  # Retry, then the confirmation page's Uninstall, then the last page's Close.
  type_into "Velmoran Uninstall" Return gone $uninstaller
  run wait $uninstaller
  [ "$status" -eq 0 ] || fail "the uninstaller ended with status $status"
  remove_the_uninstaller_left_in "$default_dir"
  expect_nothing_installed
}

case_silent_upgrade_while_the_game_runs() {
  wine "$installer" /S
  mark "$default_dir"
  start_game "$default_dir"
  expect_refused wine "$installer" /S
  close_game
  run wine "$installer" /S
  [ "$status" -eq 0 ] || fail "the installer ended with status $status once the game was closed"
  expect_installed_in "$default_dir"
  ! marked "$default_dir" || fail "the installer kept the old files"
}

case_interactive_upgrade_while_the_game_runs_cancelled() {
  wine "$installer" /S
  start_game "$default_dir"
  expect_refused cancel_in_the_box "Velmoran Setup" wine "$installer"
  expect_the_box_to_say "Velmoran is running. Close the game, then choose Retry to go on installing"
  close_game
}

case_install_into_another_folder() {
  wine "$installer" /S
  start_game "$default_dir"
  expect_refused wine "$installer" /S "/D=$other_dir_windows"
  close_game
  run wine "$installer" /S "/D=$other_dir_windows"
  [ "$status" -eq 0 ] || fail "the installer into $other_dir_windows ended with status $status"
  [ ! -e "$default_dir" ] || fail "the old installation is left:${nl}$(find "$default_dir")"
  expect_installed_in "$other_dir"
  # Without /D= the next one goes where this one went.
  mark "$other_dir"
  run wine "$installer" /S
  [ "$status" -eq 0 ] || fail "the installer without /D= ended with status $status"
  [ ! -e "$default_dir" ] || fail "the installer without /D= went to $default_dir"
  expect_installed_in "$other_dir"
  ! marked "$other_dir" || fail "the installer without /D= kept the old files"
  run uninstall_in_place "$other_dir" /S
  [ "$status" -eq 0 ] || fail "the uninstaller ended with status $status"
  remove_the_uninstaller_left_in "$other_dir"
  expect_nothing_installed
}

# Holds $1 open as another program might, until release_the_held_file.
hold() {
  held=$1
  wine "$holder" "$(wine_ask winepath -w "$held")" >"$scratch/holder" 2>&1 &
  holder_pid=$!
  started+=("$holder_pid")
  for _ in $(seq $limit); do
    grep -qs held "$scratch/holder" && return 0
    gone $holder_pid && fail "hold_file ended: $(cat "$scratch/holder")"
    sleep 0.1
  done
  fail "hold_file never held $held"
}

release_the_held_file() {
  kill $holder_pid
  wait $holder_pid || true
}

# Whichever file is held, the program itself among them, the uninstaller
# removes nothing, neither the program nor its Start menu entry, and ends
# with status 2; once the file is free, it removes everything.
case_uninstall_that_cannot_remove_a_file() {
  local file
  for file in fonts/DejaVuSans.ttf velmoran.exe LICENSE.txt; do
    clean
    wine "$installer" /S
    hold "$default_dir/$file"
    expect_refused uninstall_in_place "$default_dir" /S
    [ "$status" -eq 2 ] || fail "with $file held the uninstaller ended with status $status, not 2"
    expect_refused cancel_in_the_box "Velmoran Uninstall" uninstall_in_place "$default_dir"
    if [ "$file" = velmoran.exe ]; then
      expect_the_box_to_say "Velmoran is running from {}, or another program holds that file" \
        "$default_dir/$file"
    else
      expect_the_box_to_say "{} is in use by another program" "$default_dir/$file"
    fi
    release_the_held_file
    uninstall_and_wait /S
    expect_nothing_installed
  done
}

# The installation that an installer of the builds before the running mark
# leaves: made by that time's script, whose uninstaller removes what it can
# and reports success, with a game that holds no mark this installer knows:
# the program with one letter of the mark's name changed in its bytes.
install_a_build_before_the_running_mark() {
  wine "$old_installer" /S
  local exe="$default_dir/velmoran.exe" unmarked=${running_mark%?}~
  [ -f "$exe" ] || fail "the old installer left no velmoran.exe:${nl}$(state)"
  grep -q -a -F "$running_mark" "$exe" || fail "velmoran.exe carries no mark named $running_mark"
  MARK=$running_mark UNMARKED=$unmarked perl -pi -e 's/\Q$ENV{MARK}\E/$ENV{UNMARKED}/g' "$exe"
  ! grep -q -a -F "$running_mark" "$exe" || fail "the mark is still in $exe"
}

# Its game runs from the folder: both a silent upgrade (status 2) and the
# player's Cancel in the box change nothing, its fonts and Start menu entry
# stay; once the game is closed, the upgrade replaces it all.
case_upgrade_of_a_build_before_the_running_mark_while_its_game_runs() {
  install_a_build_before_the_running_mark
  mark "$default_dir"
  start_game "$default_dir"
  expect_refused wine "$installer" /S
  [ "$status" -eq 2 ] || fail "the silent installer ended with status $status, not 2"
  expect_refused cancel_in_the_box "Velmoran Setup" wine "$installer"
  expect_the_box_to_say "Velmoran is running from {}" "$default_dir/velmoran.exe"
  close_game
  run wine "$installer" /S
  [ "$status" -eq 0 ] || fail "the installer ended with status $status once the game was closed"
  expect_installed_in "$default_dir"
  ! marked "$default_dir" || fail "the installer kept the old files"
}

case_version_resource() {
  # The resource's strings, UTF-16 in the installer's resource section.
  local strings
  strings=$(strings -el "$installer" | tr '\n' ' ')
  local version
  version=$(sed -n 's/^Velmoran \([0-9.]*\)\r\?$/\1/p' "$expected_dir/README.txt")
  for pair in "ProductName Velmoran" "ProductVersion $version" "FileVersion $version" \
    "CompanyName The Velmoran developers"; do
    [[ "$strings" == *"$pair"* ]] || fail "no \"$pair\" in the version resource"
  done
}

for case_name in $(declare -F | sed -n 's/^declare -f case_//p'); do
  clean
  "case_$case_name"
  echo "check_installer: $case_name: passed"
done
clean
