#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running QuennickERP need. Only what
# is missing is installed; the package lists are refreshed only then.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache mold pkg-config
    qt6-base-dev libqt6sql6-mysql libgl-dev
    # mariadbd and mariadb-install-db without the system service; mariadb and mariadb-admin
    mariadb-server-core mariadb-client
    libsodium-dev
    # the barcodes of printed labels; zbarimg reads them back in the tests
    libzint-dev zbar-tools
    # the report query runner reads a result's rows as the server sends them
    libmariadb-dev
    libgtest-dev libbenchmark-dev
    # pdftotext and pdfimages: the report tests read back the PDF files they print
    poppler-utils
    # Chinese text: the program's windows, and the reports the tests print and read back
    fonts-noto-cjk
    # Qt's own buttons and dialogs in Chinese (qtbase_zh_CN.qm)
    qt6-translations-l10n
)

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
