# Sourced by the scripts: installs the Debian packages named that are missing, when run as
# root; otherwise names them and stops.
installer_paquets() {
  local manquants=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Paquets manquants : ${manquants[*]} (lancez ce script en root pour les installer)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
}
