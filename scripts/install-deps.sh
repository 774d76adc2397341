#!/usr/bin/env bash
# Installs the Debian packages that building and running need, and with them those that testing, linting
# and packaging need. With --demo, only what building and running the demo needs (scripts/demo.sh); with
# --package, only what building the Debian package needs (scripts/package.sh).
# Safe to run again.
set -euo pipefail

# Building the application, the demo and the stand-ins, and running them.
demo_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
    libqt6network6 libqt6dbus6 libqt6serialport6 qt6-qpa-plugins
    libudev-dev libssl-dev
    dbus fonts-dejavu-core
)
# Making the Debian package besides building: CPack's library dependencies (dpkg-shlibdeps) and file type
# checks.
package_packages=(dpkg-dev file)
# The tests, the lint, the sanitizer build and the package checks (scripts/test.sh).
test_packages=(
    python3-dbusmock
    desktop-file-utils appstream dpkg-dev file lintian librsvg2-bin xvfb xauth x11-utils
    curl clang libclang-rt-14-dev clang-tidy clang-format
)

case "${1:-}" in
--demo) packages=("${demo_packages[@]}") ;;
--package) packages=("${demo_packages[@]}" "${package_packages[@]}") ;;
"") packages=("${demo_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [--demo | --package]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
