#!/usr/bin/env bash
# Builds the Debian package of the application: an optimised build of grillora-setup in build-package/,
# then `cpack -G DEB`. Prints the package's path; install it with `sudo apt install ./<that file>`.
# Run in a source checkout, as root or as a user with sudo: it installs the Debian packages that building
# the package needs (scripts/install-deps.sh --package), and no test tools.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-package -j "$(nproc)" --target grillora-setup
(cd build-package && cpack -G DEB)
ls "$PWD"/build-package/grillora-setup_*.deb
