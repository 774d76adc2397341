#!/usr/bin/env bash
# Takes the README's pictures of the setup window's status bar, the Hub traffic window and the About box
# under Xvfb, into docs/. Needs root: the "no permission" picture gives the simulated hub's device node to
# the group dialout and opens it as another user.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j 6 --target grillora-status-screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/app/grillora-status-screenshots docs
