#!/usr/bin/env bash
# Builds the benchmarks optimised (build-bench/) and runs each program bench/<folder>/bench_<folder>, or
# only those named: scripts/bench.sh startup web_client. Not part of the tests: the figures are ratios
# against baselines measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null

if [[ $# -gt 0 ]]; then
    names=("$@")
else
    names=()
    for folder in bench/*/; do
        names+=("$(basename "$folder")")
    done
fi

available=$(cmake --build build-bench --target help)
targets=()
for name in "${names[@]}"; do
    grep -q "^\.\.\. bench_${name}\$" <<<"$available" && targets+=("bench_${name}")
done
[[ ${#targets[@]} -gt 0 ]] || { echo "No benchmark named ${names[*]}" >&2; exit 1; }
cmake --build build-bench -j6 --target "${targets[@]}"

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
status=0
for target in "${targets[@]}"; do
    echo
    "build-bench/bench/${target#bench_}/${target}" || status=1
done
exit $status
