#!/usr/bin/env bash
# Builds the application and starts it against the stand-in account service and the simulated hub.
# Options after the command go to the demo launcher (see README).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --demo
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j "$(nproc)" --target grillora-demo grillora-standin-service grillora-standin-hub \
    grillora-standin-networkmanager
exec build/standin/demo/grillora-demo "$@"
