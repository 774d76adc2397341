#!/usr/bin/env bash
# Checks the C++ sources against the repository's .clang-format and .clang-tidy, and the pane libraries
# against the pane kit's wiring rule (scripts/pane-wiring.query); fails on any finding.
#
#   scripts/lint.sh [--fix] [--build DIR] [-j N] [PATH...]
#
# PATH: files or folders to check (default: src standin tests bench). A header is checked through the
# sources that include it; only findings in the given paths are reported.
# --fix: apply clang-tidy's fixes and clang-format's layout to those files, then check them again.
# --build: the built build directory whose compile_commands.json clang-tidy reads (default: build). It
# must have been built, so that the forms' and moc's generated files exist.
# -j: clang-tidy processes at once (default: all cores).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

fix=0
build=$top/build
jobs=$(nproc)
paths=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --fix) fix=1 ;;
    --build) build=$(realpath -m "$2"); shift ;;
    -j) jobs=$2; shift ;;
    -h | --help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "lint: unknown option $1" >&2; exit 2 ;;
    *)
        [[ -e $1 ]] || { echo "lint: no such file or folder: $1" >&2; exit 2; }
        path=$(realpath --relative-to="$top" "$1")
        [[ $path == ..* ]] && { echo "lint: $1 is outside the repository" >&2; exit 2; }
        paths+=("$path")
        ;;
    esac
    shift
done
cd "$top"
[[ ${#paths[@]} -eq 0 ]] && paths=(src standin tests bench)

database=$build/compile_commands.json
[[ -f $database ]] || { echo "lint: $database is missing; configure and build $build first" >&2; exit 2; }

git rev-parse --is-inside-work-tree > /dev/null 2>&1 || { echo "lint: needs the git checkout, to know its files" >&2; exit 2; }
# Tracked and new (not ignored) files, so that a file not yet committed is checked too.
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- "${paths[@]}" | grep -E '\.(cpp|h)$' | sort -u)
[[ ${#files[@]} -eq 0 ]] && { echo "lint: no C++ files in ${paths[*]}"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# clang-tidy reads a database of only the chosen sources (a header stands for the source beside it), one
# entry each: a source built into several targets is checked once, and generated files not at all.
printf '%s\n' "${files[@]}" > "$work/files"
python3 - "$top" "$database" "$work/files" "$work/compile_commands.json" <<'EOF'
import json, os, sys
top, database, chosen, out = sys.argv[1:]
wanted = set()
for name in open(chosen).read().split():
    stem, ext = os.path.splitext(os.path.join(top, name))
    wanted.add(stem + '.cpp')
entries = {}
for entry in json.load(open(database)):
    name = os.path.normpath(os.path.join(entry['directory'], entry['file']))
    if name in wanted and name not in entries:
        entries[name] = entry
json.dump(list(entries.values()), open(out, 'w'), indent=1)
print(f'lint: clang-tidy on {len(entries)} sources')
for name in sorted(n for n in wanted - entries.keys() if os.path.exists(n)):
    print(f'lint: not built, so not checked by clang-tidy (configure and build again): {os.path.relpath(name, top)}')
EOF

# Findings are reported in the chosen paths only (so never in Qt's or in the build's generated files).
escape() { sed -e 's/[].[^$*+?(){}|\\]/\\&/g' <<< "$1"; }
alternatives=()
for path in "${paths[@]}"; do alternatives+=("$(escape "$path")"); done
header_filter="^$(escape "$top")/($(IFS='|'; echo "${alternatives[*]}"))(/.*)?\$"

# tidy HEADING [run-clang-tidy options]: runs clang-tidy and, if it found anything, counts it by check.
tidy() {
    local heading=$1 status=0
    shift
    run-clang-tidy -quiet -j "$jobs" -p "$work" -clang-tidy-binary "$(command -v clang-tidy)" \
        -header-filter "$header_filter" "$@" 2>&1 | sed -E 's/\x1b\[[0-9;]*m//g' > "$work/tidy.log" || status=$?
    # Drop the per-file command lines and clang's counts of what it filtered out.
    sed -E '/^\S*clang-tidy(-[0-9]+)? /d; /^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$/d;
            /^Suppressed [0-9]+ warnings/d; /^Use -header-filter=/d' "$work/tidy.log"
    if [[ $status -ne 0 ]]; then
        echo "lint: $heading"
        # A finding in a header is reported once for every source that includes it; it counts once.
        grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): .*\]$' "$work/tidy.log" | sort -u |
            sed -E 's/.*\[([a-z0-9.-]+)(,-warnings-as-errors)?\]$/\1/' | sort | uniq -c | sort -rn || true
    fi
    return $status
}

if [[ $fix -eq 1 ]]; then
    echo "lint: applying clang-tidy's fixes"
    tidy "clang-tidy's findings by check, which it now tried to fix:" -fix -format -style=file || true
    clang-format -i "${files[@]}"
fi

status=0
echo "lint: clang-format on ${#files[@]} files"
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "lint: clang-format: files out of the layout above (scripts/lint.sh --fix rewrites them)"
    status=1
fi
tidy "clang-tidy's findings by check:" || status=1

# The pane kit's rule, checked on the code's structure (scripts/pane-wiring.query): in the pane libraries no
# handler is wired past a pane's entry.
mapfile -t pane_sources < <(printf '%s\n' "${files[@]}" | grep -E '^src/(account|registration|wifi|utilities)/.*\.cpp$' || true)
if [[ ${#pane_sources[@]} -gt 0 ]]; then
    echo "lint: the pane kit's wiring rule on ${#pane_sources[@]} sources"
    printf '%s\n' "${pane_sources[@]}" |
        xargs -P "$jobs" -I{} sh -c 'clang-query -p "$1" -f "$2" "$3" 2>/dev/null | grep -E "\"wiredPastThePaneKit\" binds here" || true' \
            sh "$work" "$top/scripts/pane-wiring.query" {} |
        sed -E 's/: note: "wiredPastThePaneKit" binds here$//' | sort -u > "$work/wiring.log"
    if [[ -s $work/wiring.log ]]; then
        sed 's/$/: a handler wired past the pane kit: go through the pane'"'"'s entry (PaneEntry::on, run, answering)/' "$work/wiring.log"
        echo "lint: pane handlers wired past the kit: $(wc -l < "$work/wiring.log")"
        status=1
    fi
fi
[[ $status -eq 0 ]] && echo "lint: clean"
exit $status
