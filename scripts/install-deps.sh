#!/usr/bin/env bash
# Installs the Debian packages that building and testing QuennickERP need; with "run", also
# what the running program needs. Only what is missing is installed; the package lists are
# refreshed only then.
#
#   install-deps.sh [run]
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache mold pkg-config
    qt6-base-dev libqt6sql6-mysql libgl-dev
    # mariadbd and mariadb-install-db without the system service; mariadb and mariadb-admin
    mariadb-server-core mariadb-client
    libsodium-dev
    libgtest-dev libbenchmark-dev
    # pdftotext and pdfimages: the report tests read back the PDF files they print
    poppler-utils
)
# The program's windows show Chinese text.
RUN_PACKAGES=(fonts-noto-cjk)

case ${1:-} in
"") ;;
run) PACKAGES+=("${RUN_PACKAGES[@]}") ;;
*) echo "usage: $0 [run]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "install-deps: installing ${missing[*]}"
    SUDO=""
    if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
