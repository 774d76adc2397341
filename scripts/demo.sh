#!/usr/bin/env bash
# Builds the application and starts it against the stand-in account service and the simulated hub.
# Options after the command go to the demo launcher (see README).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j "$(nproc)" --target grillora-demo
exec build/standin/demo/grillora-demo "$@"
