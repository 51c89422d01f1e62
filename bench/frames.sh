#!/usr/bin/env bash
# The measures of the frames the game sends to a terminal and of what a turn costs:
#  - in the process (bench/ecrans.cpp): writes and bytes per screen of a scripted game,
#    counted at the console's platform, and a main menu's bytes against its visible text as
#    libvterm shows it;
#  - Google Benchmark (bench/temps.cpp): the end of turn, the main menu's drawing, a "9";
#  - the real program: one write per screen under strace on a 120x31 pseudo-terminal, and
#    its start-up against /bin/true with hyperfine.
#
#   bash bench/frames.sh [--strict] [--start-ups N]
#
# --strict makes the exit status 2 when a goal is missed (1 is a failed measure). Needs no
# standard input; installs what is missing (Debian packages) when run as root. The build is
# the bench preset's (build/bench), the logs go to its frames/ folder. A few seconds once built.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game run here keeps no game: the player's own files are never touched.
export ORVO_SANS_SAUVEGARDE=1

strict=()
demarrages=300
while [ $# -gt 0 ]; do
  case "$1" in
    --strict) strict=(--strict) ;;
    --start-ups) demarrages="${2:?--start-ups needs a number}"; shift ;;
    *) echo "usage: bash bench/frames.sh [--strict] [--start-ups N]" >&2; exit 1 ;;
  esac
  shift
done

source scripts/paquets.sh
installer_paquets g++ cmake ninja-build pkg-config libgtest-dev libvterm-dev libbenchmark-dev \
  hyperfine strace

build=build/bench
journaux="$build/frames"
# The build's output is shown only when it fails.
if ! sortie=$(cmake --preset bench 2>&1 &&
              cmake --build --preset bench --target orvo orvo_ecrans orvo_temps orvo_sauvegarde 2>&1); then
  echo "$sortie" >&2
  exit 1
fi
mkdir -p "$journaux"
orvo="$PWD/$build/orvo"

statut=0
"$build/bench/orvo_ecrans" "${strict[@]}" || statut=$?
[ "$statut" -le 2 ] || exit 1

echo
# Its context on standard error is shown only when it fails.
"$build/bench/orvo_temps" --benchmark_out="$journaux/temps.csv" --benchmark_out_format=csv \
  2>"$journaux/temps.err" || { cat "$journaux/temps.err" >&2; exit 1; }
# cpu_time of a benchmark, in ns.
cpu() { awk -F, -v nom="\"$1\"" '$1 == nom { print $4 }' "$journaux/temps.csv"; }
tour=$(cpu tour)
[ -n "$tour" ] || { echo "Google Benchmark n'a pas mesuré le tour" >&2; exit 1; }

# The kept game: the bytes of one save, and one save on this disk (write, fsync, renames,
# fsync of the folder), in a folder of the build's own.
(cd "$build" && ./bench/orvo_sauvegarde --benchmark_out="$PWD/frames/sauvegarde.csv" \
  --benchmark_out_format=csv 2>"$PWD/frames/sauvegarde.err") ||
  { cat "$journaux/sauvegarde.err" >&2; exit 1; }
octetsSauvegarde=$(awk -F, '$1 == "\"texteDUneSauvegarde\"" { print $NF }' "$journaux/sauvegarde.csv")
sauvegarde=$(awk -F, 'index($1, "\"sauvegardeSurLeDisque") == 1 { print $3 }' "$journaux/sauvegarde.csv")

# One write per screen from the real program, on a pseudo-terminal of 120x31: the title, the
# title again after a line it does not take, then the way out. A write for each line read,
# and one more; the lines come typed ahead, so the console reads them in fewer reads and
# sends no echo of its own before each line is whole.
echo
printf 'x\n2\n' | timeout -k 5 30 script -qec \
  "stty cols 120 rows 31; strace -qq -e trace=read,write -e signal=none -o '$journaux/strace.log' '$orvo'" \
  /dev/null >/dev/null
ecritures=$(grep -c '^write(1,' "$journaux/strace.log" || true)
lectures=2
echo "The real program under strace: $ecritures writes for $lectures lines read (goal: one more)"
[ "$ecritures" -eq $((lectures + 1)) ] || { [ ${#strict[@]} -eq 0 ] || statut=2; }

# Start-up: the game meets the end of its input at the title and stops with status 1.
echo
if "$orvo" </dev/null >/dev/null 2>&1 || [ $? -ne 1 ]; then
  echo "orvo ne s'arrête pas avec le statut 1 au bout de son entrée" >&2
  exit 1
fi
hyperfine -N -i --style basic --warmup 20 --runs "$demarrages" \
  --export-csv "$journaux/demarrage.csv" "$orvo" /bin/true
# Median wall time of a command, in s: the other processes of the machine move the mean.
mediane() { awk -F, -v nom="$1" '$1 == nom { print $4 }' "$journaux/demarrage.csv"; }
jeu=$(mediane "$orvo")
vrai=$(mediane /bin/true)

echo
echo "Summary"
awk -v tour="$tour" -v jeu="$jeu" -v vrai="$vrai" 'BEGIN {
  printf "  %-48s %10.1f us  (ratio %.3f)\n", "CPU per \"9\" on the main menu / /bin/true'"'"'s start-up", tour / 1e3, tour / 1e9 / vrai
  printf "  %-48s %10.0f us  (ratio %.2f)\n", "start-up of orvo / /bin/true (hyperfine, median)", jeu * 1e6, jeu / vrai
}'
awk -v o="$octetsSauvegarde" -v t="$sauvegarde" 'BEGIN {
  printf "  %-48s %10.0f bytes\n", "one save of a game well under way", o
  printf "  %-48s %10.2f ms\n", "one save on this disk (write, fsync, rename)", t / 1e6
}'
echo "  logs: $journaux/"
exit "$statut"
