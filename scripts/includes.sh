#!/usr/bin/env bash
# The include rules, checked over every C++ file of the repository:
#  - each file includes the standard header of each standard name it uses (from the table
#    below; a source may count on its own header's includes), where iwyu is too noisy to be
#    a gate on this code (it asks for libstdc++'s internal headers);
#  - the layers include downwards only (console <- display <- game <- ORVO.cpp), and from the
#    layer below only its public headers, as the build exposes them (needs a configured build);
#  - inside the console, the headers under the session include none above it, and a system's
#    headers are included only in that system's folder (console/posix, console/windows,
#    console/web).
#
#   bash scripts/includes.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."

construction="${1:-build/tests}"
mapfile -t fichiers < <(git ls-files '*.cpp' '*.h')

# The code without its line comments, where a name in a sentence would count as a use.
code=$(mktemp -d)
trap 'rm -rf "$code"' EXIT
for f in "${fichiers[@]}"; do
  mkdir -p "$code/$(dirname "$f")"
  sed 's://.*$::' "$f" >"$code/$f"
done

# name (an extended regex after std::) and the headers, any of which declares it.
regles=(
  "(clamp|min|max|sort|find|find_if|any_of|all_of|none_of|count|count_if|copy_n|fill|fill_n|shuffle|reverse|equal|remove_if|min_element|max_element)|<algorithm>"
  "(array)|<array>"
  "(u?int(8|16|32|64)_t|INT32_MAX|INT32_MIN|UINT64_MAX)|<cstdint>"
  "(size_t|ptrdiff_t)|<cstddef> <cstdio> <cstdlib> <cstring> <ctime> <cwchar>"
  "(string|to_string|stoi|stoull|getline)|<string>"
  "(string_view)|<string_view>"
  "(move|forward|pair|swap|exchange|make_pair)|<utility>"
  "(vector)|<vector>"
  "(deque)|<deque>"
  "(map)|<map>"
  "(function)|<functional>"
  "(optional|nullopt)|<optional>"
  "(unique_ptr|make_unique|shared_ptr|make_shared)|<memory>"
  "(ostringstream|istringstream|stringstream)|<sstream>"
  "(cout|cerr|cin)|<iostream>"
  "(istream)|<istream> <iostream> <sstream> <fstream>"
  "(ostream)|<ostream> <iostream> <sstream> <fstream>"
  "(streambuf)|<streambuf>"
  "(ifstream|ofstream|fstream)|<fstream>"
  "(runtime_error|logic_error|invalid_argument|out_of_range)|<stdexcept>"
  "(exception|exception_ptr|current_exception|rethrow_exception|terminate)|<exception>"
  "(numeric_limits)|<limits>"
  "(trunc|nearbyint|round|floor|ceil|lround|llround)|<cmath>"
  "(mt19937|mt19937_64|random_device|uniform_int_distribution|uniform_real_distribution|seed_seq)|<random>"
  "(chrono)|<chrono>"
  "(this_thread|thread)|<thread>"
  "(filesystem)|<filesystem>"
  "(initializer_list)|<initializer_list>"
  "(tuple|make_tuple)|<tuple>"
  "(iota|accumulate)|<numeric>"
  "(abort|exit|_Exit|getenv|strtoull|strtol)|<cstdlib>"
  "(printf|fprintf|snprintf|fflush|fputs|puts|FILE)|<cstdio>"
  "(strerror|memcpy|strlen|memcmp)|<cstring>"
  "(signal|raise|sig_atomic_t)|<csignal>"
  "(istreambuf_iterator|distance|back_inserter|next|prev)|<iterator>"
  "(future|promise|shared_future)|<future>"
)

ecarts=0
for regle in "${regles[@]}"; do
  noms="${regle%%|<*}"
  entetes="<${regle#*|<}"
  motif=$(sed 's/[<>]//g; s/ /|/g; s/\./\\./g' <<<"$entetes")
  while IFS= read -r f; do
    f="${f#"$code/"}"
    # A source counts on its own header (same name, .h) for what that header includes.
    propre="${f%.cpp}.h"
    if grep -qE "^#include <($motif)>" "$f" ||
       { [ "$propre" != "$f" ] && [ -f "$propre" ] && grep -qE "^#include <($motif)>" "$propre"; }; then
      continue
    fi
    nom=$(grep -ohE "std::$noms\b" "$code/$f" | head -1)
    echo "$f : $nom sans $entetes"
    ecarts=$((ecarts + 1))
  done < <(grep -rlE "std::$noms\b" "$code" || true)
done

# The layers: what each may include of the others.
declare -A permis=([console]="console" [display]="console display" [game]="console display game"
                   [.]="console display game")
for f in "${fichiers[@]}"; do
  couche="${f%%/*}"
  [ "$f" = ORVO.cpp ] && couche=.
  [ -n "${permis[$couche]:-}" ] || continue
  while IFS= read -r inclus; do
    autre="${inclus%%/*}"
    [ "$autre" != "$inclus" ] || continue
    if ! [[ " ${permis[$couche]} " == *" $autre "* ]]; then
      echo "$f : inclut $inclus, d'une couche au-dessus"
      ecarts=$((ecarts + 1))
    elif [ "$autre" != "$couche" ] && ! [ -e "$construction/couches/$autre/public/$inclus" ]; then
      [ -d "$construction/couches" ] || {
        echo "Pas de $construction/couches : configurez d'abord la construction." >&2
        exit 1
      }
      echo "$f : inclut $inclus, un en-tête interne à $autre/"
      ecarts=$((ecarts + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f")
done

# Inside the console, the headers under the session (the basic types, UTF-8, the grid, the
# platform contract, the encoders, the editor) include none of the session's or the top's:
# tests/couches/piecesDeLaConsole.txt says the order, whose calls the tests check by nm.
hauts='console/(GestionEcran|session|ouverture)\.h'
for f in $(git ls-files 'console/*.h'); do
  case "$f" in console/GestionEcran.h | console/session.h | console/ouverture.h | console/aide.h) continue ;; esac
  while IFS= read -r inclus; do
    echo "$f : inclut $inclus, d'une pièce au-dessus de la sienne"
    ecarts=$((ecarts + 1))
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f" | grep -E "^$hauts$" || true)
done

# The systems: each system's headers only in its own folder of the console (console/posix,
# console/windows, console/web), which includes no other system's. A file directly in
# console/ is portable: no header of a system (a header of C's or of a system, named .h),
# nothing of a system's folder.
for f in $(git ls-files 'console/*.cpp' 'console/*.h'); do
  dossier="${f#console/}"
  if [ "$dossier" = "${dossier#*/}" ]; then
    interdit='^(<[^>]*\.h>|"console/(posix|windows|web)/.*")$'
  else
    autres=$(tr ' ' '\n' <<<"posix windows web" | grep -vx "${dossier%%/*}" | paste -sd'|')
    interdit="^\"console/($autres)/"
  fi
  while IFS= read -r inclus; do
    echo "$f : inclut $inclus, d'un système"
    ecarts=$((ecarts + 1))
  done < <(sed -n 's/^#include \([<"][^>"]*[>"]\).*/\1/p' "$f" | grep -E "$interdit" || true)
done

if [ "$ecarts" -ne 0 ]; then
  echo "$ecarts écart(s) aux règles des inclusions" >&2
  exit 1
fi
echo "inclusions : aucune remarque"
