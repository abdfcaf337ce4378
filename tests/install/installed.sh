#!/usr/bin/env bash
# Installs the game into a fresh prefix away from the build, and starts it from there: it has to find its content
# beside itself, and open the main menu without an error. Run it under an X server: xvfb-run installed.sh CMAKE BUILD
set -euo pipefail
cmake=$1 build=$2

work=$(mktemp -d)
trap 'kill $pid 2> /dev/null || true; rm -rf "$work"' EXIT
pid=
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

for file in bin/zorvath share/applications/zorvath.desktop share/icons/hicolor/scalable/apps/zorvath.svg \
  share/zorvath/authored/layers.table.yaml share/zorvath/baked/xmlLocalization.xml; do
  [[ -f $prefix/$file ]] || { echo "the installation has no $file" >&2; exit 1; }
done
grep -qx 'Exec=zorvath' "$prefix/share/applications/zorvath.desktop"
grep -qx 'Icon=zorvath' "$prefix/share/applications/zorvath.desktop"

[[ $("$prefix/bin/zorvath" --version) == "zorvath "* ]]

# Started from elsewhere, so that nothing is found by the working folder either.
cd "$work"
ALSOFT_DRIVERS=null "$prefix/bin/zorvath" --data "$work/data" 2> "$work/log" &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Zorvath$' > /dev/null
# Long enough for the content to load and the main menu to come up.
sleep 8
if ! kill -0 $pid 2> /dev/null || grep -q '^error' "$work/log"; then
  cat "$work/log" >&2
  exit 1
fi
