#!/usr/bin/env bash
# Builds the release game and measures the frames it sends to a 120x31 pseudo-terminal:
# write(2) calls per screen (under strace), bytes per main-menu screen against its visible
# text, CPU time per turn, and start-up time against /bin/true.
#
#   bash bench/frames.sh [--turns N] [--start-ups N] [--strict]
#
# --strict makes the exit status 2 when a goal is missed (1 is a failed measure). Needs no
# standard input; installs what is missing (Debian packages) when run as root. The build goes
# to build/bench (or $ORVO_BENCH_BUILD), the logs to its frames/ folder. About 40 s once
# built: the story of a new game alone takes 18 s of real pauses.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/paquets.sh
installer_paquets g++ cmake ninja-build pkg-config libvterm-dev strace

build=${ORVO_BENCH_BUILD:-build/bench}
generateur=()
[ -f "$build/CMakeCache.txt" ] || generateur=(-G Ninja)
# The build's output is shown only when it fails.
if ! sortie=$(cmake -S . -B "$build" "${generateur[@]}" -DCMAKE_BUILD_TYPE=Release -DORVO_BENCH=ON 2>&1 &&
              cmake --build "$build" --target orvo orvo_frames -j "$(nproc)" 2>&1); then
  echo "$sortie" >&2
  exit 1
fi

# Every child is killed by the measure itself on an error; the timeout is the last guard.
timeout -k 5 150 "$build/bench/orvo_frames" --orvo "$build/orvo" --log-dir "$build/frames" "$@" </dev/null
