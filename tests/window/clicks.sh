# What the window tests share. They set `work` (a folder with the game's data in `data`), `harness`, `ROUNDS`, and the
# window's geometry from `xdotool getwindowgeometry --shell`.

# click X Y SECONDS: at a point of the canvas (from its middle, y up), and then waits.
click() {
  xdotool mousemove $((X + WIDTH * (960 + $1) / 1920)) $((Y + HEIGHT * (540 - $2) / 1080)) sleep 0.15 \
    mousedown 1 sleep 0.15 mouseup 1 sleep "$3"
}

# Runs a harness script on a copy of what the game has saved so far.
saved() {
  rm -rf "$work/copy"
  cp -r "$work/data" "$work/copy" && printf '%s\n' "$@" | "$harness" --data "$work/copy" -
}

# repeat_until ACTION CHECK: a busy machine slows the game by any amount, so an action that came too early is repeated.
repeat_until() {
  for ((round = 0; round < ROUNDS; ++round)); do
    "$1"
    if "$2" 2> /dev/null; then return; fi
  done
  echo "after $ROUNDS rounds of $1, $2 still fails" >&2
  exit 1
}
