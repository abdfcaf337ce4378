#!/usr/bin/env bash
# Plays the tutorial in a real window with real mouse events, leaves through the menus, and has the harness check what
# was saved. Run it under an X server: xvfb-run opening.sh GAME HARNESS
#
# A busy machine slows the game down by any amount, so no click is trusted to come at the right moment: each round of
# clicks does no harm out of turn, and is repeated until its result shows.
set -euo pipefail
game=$1 harness=$2
readonly ROUNDS=8

work=$(mktemp -d)
ALSOFT_DRIVERS=null "$game" --data "$work/data" 2> "$work/log" &
pid=$!
trap 'kill $pid 2> /dev/null || true; cat "$work/log"; rm -rf "$work"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvath$')
eval "$(xdotool getwindowgeometry --shell "$window")"

# shellcheck source=clicks.sh
source "$(dirname "$0")/clicks.sh"

play_tutorial() {
  click 294 400 3     # the laboratory
  click 30 -340 0.5   # the welcome
  click -733 -486 0.5 # a mine
  click 0 -390 1.5    # under the door
  click 815 -486 4    # play
  click 815 -486 3    # stop
  click 917 497 1     # the damage report
  click 716 402 1     # close it
  click 30 -340 1     # the last lesson
}
tutorial_is_over() { saved 'expect tutorial >= 8'; }

leave() {
  click -917 497 1  # pause
  click -656 -304 2 # main menu
  click 780 -400 1  # quit
}
game_has_quit() { ! kill -0 $pid; }

sleep 2
repeat_until play_tutorial tutorial_is_over
repeat_until leave game_has_quit
wait $pid
if grep -q '^error' "$work/log"; then exit 1; fi
saved 'mode 1' 'expect record > 0' 'expect weapons.0 == 0'
