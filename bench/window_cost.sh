#!/usr/bin/env bash
# The window's cost under a virtual display: processor time while the game idles, and the
# frame rate and processor time while a player taps ten times a second.
#
#   bench/window_cost.sh [path/to/glowpost]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release/app/glowpost}"
if [ -z "${WINDOW_COST_DISPLAY:-}" ]; then
  source scripts/packages.sh
  zorvikon_install_packages xvfb xauth xdotool
  WINDOW_COST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$game"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs the window for `frames` frames on a fresh game, tapping the middle of the screen ten
# times a second or not; prints "wall_seconds processor_seconds".
run() {
  local frames="$1" tap="$2" dir="$work/$1$2"
  local start end
  start="$(date +%s.%N)"
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$dir" --reset --yes --frames "$frames" >/dev/null 2>&1 &
  local pid=$!
  local ticks=0
  while kill -0 "$pid" 2>/dev/null; do
    # utime + stime of the game, in clock ticks, read while it still runs.
    ticks="$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo "$ticks")"
    if [ "$tap" = tap ]; then xdotool mousemove 640 512 click 1 2>/dev/null || true; fi
    sleep 0.1
  done
  wait "$pid" || true
  end="$(date +%s.%N)"
  awk -v s="$start" -v e="$end" -v t="$ticks" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f %.3f\n", e - s, t / hz }'
}

# The first seconds run at full speed (the boot, the load, the player's first look); the
# difference of two runs past them is idling alone.
read -r short_wall short_cpu < <(run 200 idle)
read -r long_wall long_cpu < <(run 320 idle)
awk -v w1="$short_wall" -v c1="$short_cpu" -v w2="$long_wall" -v c2="$long_cpu" 'BEGIN {
  printf "idle: %.1f s past the start-up took %.2f s of processor: %.2f%% of a core\n", w2 - w1, c2 - c1, 100 * (c2 - c1) / (w2 - w1) }'
read -r tap_wall tap_cpu < <(run 900 tap)
awk -v w="$tap_wall" -v c="$tap_cpu" 'BEGIN {
  printf "tapping: 900 frames in %.1f s: %.0f frames a second, %.0f%% of a core\n", w, 900 / w, 100 * c / w }'
