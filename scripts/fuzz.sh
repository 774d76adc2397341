#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (build-fuzz/) and runs each for a bounded time: scripts/fuzz.sh [SECONDS-EACH] [TARGET...]. Each starts
# from its committed corpus (tests/fuzz/corpus/<target>/); new inputs go to build-fuzz/corpus/<target>/ and
# any crashing input to build-fuzz/artifacts/<target>/; tests/fuzz/corpus/<target>.dict, where there is one, is
# the target's dictionary. Exits non-zero when a target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for source in tests/fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

scripts/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DGRILLORA_FUZZ=ON -DGRILLORA_SANITIZE=ON >/dev/null
cmake --build build-fuzz -j6 --target "${targets[@]}"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_FORCE_STDERR_LOGGING=1
status=0
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    artifacts=build-fuzz/artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/")
    [[ -f tests/fuzz/corpus/$target.dict ]] && options+=(-dict="tests/fuzz/corpus/$target.dict")
    echo "== $target: $seconds s"
    if ! "build-fuzz/tests/fuzz/$target" "${options[@]}" "$corpus" "tests/fuzz/corpus/$target"; then
        echo "== $target found a fault; the input is in $artifacts/"
        status=1
    fi
done
exit $status
