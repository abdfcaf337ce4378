#!/usr/bin/env bash
# Closes the real window in the laboratory while building, during a play and with the pause menu open, after squeezing
# and stretching it and taking its focus away, and has the harness check that the room was kept. Run it under an X
# server: xvfb-run closing.sh GAME HARNESS WINDOW_REQUESTS
set -euo pipefail
game=$1 harness=$2 requests=$3
readonly ROUNDS=4
readonly ODD_SIZES=("1 1" "3000 90" "90 1600" "1 1")

work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill $pid 2> /dev/null; cat "$work/log" 2> /dev/null; rm -rf "$work"' EXIT
printf 'skip-tutorials\n' | "$harness" --data "$work/data" -

# shellcheck source=clicks.sh
source "$(dirname "$0")/clicks.sh"

# Odd sizes, then the first again, with the focus lost and found between them.
squeeze() {
  for size in "${ODD_SIZES[@]}"; do
    # shellcheck disable=SC2086
    xdotool windowsize "$window" $size sleep 0.5
    "$requests" "$window" blur
    sleep 0.3
    "$requests" "$window" focus
  done
  xdotool windowsize "$window" "$WIDTH" "$HEIGHT" sleep 1
  kill -0 $pid
}

place_mine() {
  click 294 400 3     # the laboratory
  squeeze
  click -733 -486 0.5 # a mine
  click 0 -390 1.5    # under the door
}
# A click that came too early only costs a round.
mine_kept() { saved 'mode 1' 'expect weapons.0 == 0' > /dev/null; }

building() { :; }
playing() {
  click 815 -486 2 # play
  squeeze
}
paused() {
  click -917 497 1 # pause
  squeeze
}

# Starts the game, places a mine, and closes the window at the moment.
close_while() {
  rm -f "$work/data/lab_save.svroom"
  ALSOFT_DRIVERS=null "$game" --data "$work/data" 2> "$work/log" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvath$')
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 2
  squeeze
  place_mine
  "$moment"
  "$requests" "$window" close
  timeout 30 tail --pid=$pid -f /dev/null
  wait $pid || { echo "closed while $moment, the game failed" >&2; exit 1; }
  pid=
  if grep -q '^error' "$work/log"; then exit 1; fi
}

for moment in building playing paused; do
  repeat_until close_while mine_kept
done
