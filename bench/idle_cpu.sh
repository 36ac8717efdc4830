#!/usr/bin/env bash
# CPU the game spends on a screen left at rest: the real program in a real
# window under Xvfb (software renderer unless LF_IDLE_RENDERER says
# otherwise), brought to each screen by a script of bench/idle/, then left
# running in real time; its CPU time (user + system, from /proc/PID/stat) is
# read over LF_IDLE_SECONDS (30) and given as a share of one core. Each
# screen runs LF_IDLE_RUNS (3) times; the table gives min and median.
#
#   bench/idle_cpu.sh [build folder] [screen ...]     (screens: menu editor library)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
shift || true
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(menu editor library)
game="$build/lanternfay"
seconds="${LF_IDLE_SECONDS:-30}"
runs="${LF_IDLE_RUNS:-3}"
renderer="${LF_IDLE_RENDERER:-software}"
[ -x "$game" ] || { echo "no game at $game (build it first)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
for n in $(seq 91 120); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  display=":$n"
  break
done
[ -n "$xvfb" ] || { echo "no free X display" >&2; exit 2; }
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

ticks="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

printf '%-8s %-9s %s\n' screen renderer "CPU of one core over ${seconds}s, each run; min; median"
for screen in "${screens[@]}"; do
  results=()
  for run in $(seq "$runs"); do
    data="$work/data-$screen-$run"
    out="$work/out-$screen-$run"
    DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER="$renderer" SDL_AUDIODRIVER=dummy \
      "$game" --data-dir "$data" --size 540x960 --script "$here/idle/$screen.script" --then-play >"$out" 2>&1 &
    game_pid=$!
    for _ in $(seq 600); do
      grep -q "script done, playing on" "$out" 2>/dev/null && break
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    if ! grep -q "script done, playing on" "$out"; then
      echo "$screen: the script did not reach its screen:" >&2
      cat "$out" >&2
      exit 1
    fi
    sleep 2  # the last frames of the script's screen settle
    before="$(cpu_ticks "$game_pid")"
    sleep "$seconds"
    after="$(cpu_ticks "$game_pid")"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    results+=("$(awk -v d="$((after - before))" -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * d / t / s}')")
  done
  sorted=($(printf '%s\n' "${results[@]}" | sort -g))
  median="${sorted[$(( (${#sorted[@]} - 1) / 2 ))]}"
  printf '%-8s %-9s %s; min %s%%; median %s%%\n' "$screen" "$renderer" "${results[*]}" "${sorted[0]}" "$median"
done
