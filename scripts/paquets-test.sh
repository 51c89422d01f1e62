#!/usr/bin/env bash
# The game as players install it, from the release build: cmake --install into a temporary
# tree (the program's version, its manual pages in English and in French, a title screen
# quit through a pipe), the .deb and the tar archive made by CPack (fields, contents,
# lintian), and as root the .deb installed by dpkg, played from a player's PATH and removed
# again.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game run here keeps no game: the player's own files are never touched.
export ORVO_SANS_SAUVEGARDE=1
source scripts/paquets.sh
installer_paquets g++ cmake ninja-build dpkg-dev file man-db groff-base locales lintian

echec() {
  echo "paquets : $*" >&2
  exit 1
}

# Whatever happens, the temporary tree goes, and so does a package this script installed.
temporaire=$(mktemp -d)
installe=0
nettoyer() {
  if [ "$installe" -eq 1 ]; then
    dpkg -r orvo >/dev/null 2>&1 || echo "paquets : dpkg -r orvo a échoué" >&2
  fi
  rm -rf "$temporaire"
}
trap nettoyer EXIT

# A title screen, then 2: the game quits with status 0 and has drawn the title's options.
titreEtQuitter() {
  local sortie
  sortie=$(printf '2\n' | "$@") || echec "$* : le titre puis 2 ne finit pas par le statut 0"
  grep -qF "1 - Débuter une nouvelle partie" <<<"$sortie" || echec "$* : pas d'écran titre"
  grep -qF "2 - Quitter" <<<"$sortie" || echec "$* : pas d'écran titre"
  [[ "$sortie" != *$'\e'* ]] || echec "$* : des séquences d'échappement dans un tube"
}

construction=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construction/CMakeCache.txt")
[ -n "$version" ] || echec "pas de version dans $construction/CMakeCache.txt"

echo "=== cmake --install ==="
DESTDIR="$temporaire/arbre" cmake --install "$construction" --prefix /usr >/dev/null
racine="$temporaire/arbre/usr"
[ "$("$racine/games/orvo" --version)" = "orvo $version" ] ||
  echec "le programme installé ne donne pas « orvo $version »"
titreEtQuitter "$racine/games/orvo"
[[ "$(zcat "$racine/share/doc/orvo/changelog.gz" | head -1)" == "orvo ($version) "* ]] ||
  echec "doc/changelog n'a pas d'entrée pour la version $version"

page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$racine/share/man/man6/orvo.6.gz" \
  2>"$temporaire/man.err")
[ ! -s "$temporaire/man.err" ] || echec "la page de manuel a des avertissements : $(cat "$temporaire/man.err")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS TERMINAL "EXIT STATUS" FILES; do
  grep -qx "$section" <<<"$page" || echec "la page de manuel n'a pas de section $section"
done
grep -q -- "--version" <<<"$page" || echec "la page de manuel ne donne pas les options"

# The French page: where man looks for it in a French locale, with the English one kept for
# the others, and rendered without a warning by man and by groff itself (tbl and preconv
# included, as man runs them). The French locale is made for this script alone, in its
# temporary tree, so that the machine's own locales do not matter.
pageFr="$racine/share/man/fr/man6/orvo.6.gz"
[ -f "$pageFr" ] || echec "pas de page de manuel en français dans share/man/fr/man6"
mkdir "$temporaire/locales"
localedef -i fr_FR -f UTF-8 "$temporaire/locales/fr_FR.UTF-8" 2>"$temporaire/localedef.err" ||
  echec "localedef ne fait pas fr_FR.UTF-8 : $(cat "$temporaire/localedef.err")"
enFrancais=(env LOCPATH="$temporaire/locales" LANG=fr_FR.UTF-8 LC_ALL= LANGUAGE=
  MANPATH="$racine/share/man")
trouvee=$("${enFrancais[@]}" man -w orvo) || echec "man ne trouve pas orvo en français"
[ "$trouvee" = "$pageFr" ] || echec "en français, man trouve $trouvee au lieu de $pageFr"
trouvee=$(MANPATH="$racine/share/man" man -L fr -w orvo) || echec "man -L fr ne trouve pas orvo"
[ "$trouvee" = "$pageFr" ] || echec "man -L fr trouve $trouvee au lieu de $pageFr"
trouvee=$(LANG=C LC_ALL=C LANGUAGE= MANPATH="$racine/share/man" man -w orvo)
[ "$trouvee" = "$racine/share/man/man6/orvo.6.gz" ] ||
  echec "en anglais, man trouve $trouvee au lieu de la page anglaise"
page=$("${enFrancais[@]}" MANWIDTH=80 man --warnings orvo 2>"$temporaire/man.err")
[ ! -s "$temporaire/man.err" ] || echec "la page en français a des avertissements : $(cat "$temporaire/man.err")"
zcat "$pageFr" | groff -k -t -ww -z -man 2>"$temporaire/groff.err" ||
  echec "groff ne lit pas la page en français"
[ ! -s "$temporaire/groff.err" ] || echec "groff avertit sur la page en français : $(cat "$temporaire/groff.err")"
for section in NOM SYNOPSIS DESCRIPTION OPTIONS TERMINAL ENVIRONNEMENT "CODE DE RETOUR" FICHIERS; do
  grep -qx "$section" <<<"$page" || echec "la page en français n'a pas de section $section"
done
for texte in "Les bâtiments" "La fin du tour" "Premiers pas" "--lecteur-ecran"; do
  grep -qF -- "$texte" <<<"$page" || echec "la page en français ne dit rien de « $texte »"
done

echo "=== paquets DEB et TGZ ==="
rm -f "$construction"/orvo_*.deb "$construction"/orvo-*.tar.gz
(cd "$construction" && cpack -G "DEB;TGZ" >/dev/null)
deb="$construction/orvo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || echec "pas de $deb"

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = orvo ] || echec "Package : $(champ Package)"
[ "$(champ Version)" = "$version" ] || echec "Version : $(champ Version)"
[ "$(champ Section)" = games ] || echec "Section : $(champ Section)"
[ "$(champ Architecture)" = "$(dpkg --print-architecture)" ] ||
  echec "Architecture : $(champ Architecture)"
[[ "$(champ Depends)" =~ (^|, )libc6\  ]] || echec "Depends sans libc6 : $(champ Depends)"
[[ "$(champ Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
  echec "Maintainer : $(champ Maintainer)"
description=$(champ Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || echec "Description sans texte long : $description"

# Every file with its mode and owner, directories aside.
contenu=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }')
attendu="-rwxr-xr-x root/root ./usr/games/orvo
-rw-r--r-- root/root ./usr/share/doc/orvo/README.md
-rw-r--r-- root/root ./usr/share/doc/orvo/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/orvo/copyright
-rw-r--r-- root/root ./usr/share/man/fr/man6/orvo.6.gz
-rw-r--r-- root/root ./usr/share/man/man6/orvo.6.gz"
[ "$contenu" = "$attendu" ] || echec "contenu du .deb :
$contenu
au lieu de :
$attendu"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/orvo/copyright |
  grep -q "still to be decided" || echec "le fichier copyright ne dit rien de la licence"

echo "--- lintian ---"
# Every tag shown, informational ones too; only errors fail.
statut=0
lintian --fail-on error --display-info "$deb" >"$temporaire/lintian" 2>&1 || statut=$?
grep -v "running with root privileges" "$temporaire/lintian" || true
[ "$statut" -eq 0 ] || echec "lintian trouve des erreurs dans $deb"

archive="$construction/orvo-$version-Linux.tar.gz"
mkdir "$temporaire/archive"
tar -xzf "$archive" -C "$temporaire/archive"
[ "$("$temporaire/archive/orvo-$version-Linux/games/orvo" --version)" = "orvo $version" ] ||
  echec "$archive : pas de games/orvo qui donne sa version"
[ -f "$temporaire/archive/orvo-$version-Linux/share/man/man6/orvo.6.gz" ] ||
  echec "$archive : pas de page de manuel"
[ -f "$temporaire/archive/orvo-$version-Linux/share/man/fr/man6/orvo.6.gz" ] ||
  echec "$archive : pas de page de manuel en français"

# The Windows zip, where the build has a Windows preset: orvo.exe and the README, and the
# unzipped orvo.exe runs under wine.
if cmake --list-presets 2>/dev/null | grep -q '"windows"'; then
  echo "=== paquet ZIP pour Windows ==="
  installer_paquets g++-mingw-w64-x86-64 wine wine64 unzip
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$(nproc)" --target orvo
  rm -f build/windows/orvo-*.zip
  (cd build/windows && cpack -G ZIP >/dev/null)
  zip="build/windows/orvo-$version-windows.zip"
  contenu=$(unzip -Z1 "$zip" | grep -v '/$')
  attendu="orvo-$version-windows/README.md
orvo-$version-windows/orvo.exe"
  [ "$(sort <<<"$contenu")" = "$attendu" ] || echec "contenu de $zip :
$contenu"
  unzip -q "$zip" -d "$temporaire/windows"
  # Wine without a display, in the prefix of the Windows tests; its own notes kept aside.
  statutExe=0
  reponse=$(env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX="$PWD/build/wine" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" \
    wine "$temporaire/windows/orvo-$version-windows/orvo.exe" --version \
    </dev/null 2>"$temporaire/wine.err") || statutExe=$?
  [ "$statutExe" -eq 0 ] && [ "${reponse%$'\r'}" = "orvo $version" ] ||
    echec "orvo.exe --version sous wine (statut $statutExe) : « $reponse » $(cat "$temporaire/wine.err")"
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "(pas root : le .deb n'est pas installé)"
  exit 0
fi
if dpkg-query -W -f='${Status}' orvo 2>/dev/null | grep -q installed; then
  echo "(orvo est déjà installé sur cette machine : le .deb n'y est pas essayé)"
  exit 0
fi
echo "=== dpkg -i, une partie, dpkg -r ==="
installe=1
dpkg -i "$deb" >/dev/null
# As a player: a login shell of an ordinary user, whose PATH has /usr/games.
joueur=(runuser -u nobody -- sh -lc)
[ "$("${joueur[@]}" 'command -v orvo')" = /usr/games/orvo ] || echec "orvo n'est pas sur le PATH"
titreEtQuitter "${joueur[@]}" orvo
[ "$(env LOCPATH="$temporaire/locales" LANG=fr_FR.UTF-8 LC_ALL= LANGUAGE= man -w orvo)" = \
  /usr/share/man/fr/man6/orvo.6.gz ] ||
  echec "installé, orvo n'a pas sa page en français pour man"
dpkg -r orvo >/dev/null
installe=0
[ ! -e /usr/games/orvo ] || echec "dpkg -r a laissé /usr/games/orvo"
! dpkg-query -W -f='${Status}' orvo 2>/dev/null | grep -q " installed" ||
  echec "orvo est encore installé"
