#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (preset "fuzz", clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one over its seeds, then mutates for SECONDS.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     SECONDS defaults to 30; TARGET to all of them
#
# Targets: stored_entries scene_loader remote_config replay localization. New inputs gather in
# build/fuzz/corpus/TARGET; an input that crashes is written to build/fuzz/findings/TARGET/ and
# the script stops with a non-zero status. Run one again on a finding:
#   build/fuzz/tests/fuzz/fuzz_TARGET build/fuzz/findings/TARGET/crash-...
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-30}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(stored_entries scene_loader remote_config replay localization)

source scripts/build-env.sh
if [ "${PELLIX_FUZZ_NO_BUILD:-}" != 1 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --parallel "$PELLIX_JOBS"
fi

# Inputs too large to keep in the tree: nesting far beyond what the parsers accept.
nested() {  # LEVELS OPEN CLOSE INNER
  local open close
  open=$(head -c "$1" /dev/zero | tr '\0' '\1' | sed "s/\x01/$2/g")
  close=$(head -c "$1" /dev/zero | tr '\0' '\1' | sed "s/\x01/$3/g")
  printf '%s%s%s' "$open" "$4" "$close"
}
generated=build/fuzz/generated
mkdir -p "$generated"/{stored_entries,scene_loader,remote_config,replay,localization}
[ -s "$generated/scene_loader/children-100000-deep.json" ] ||
  { printf '{"objects": ['; nested 100000 '{"name":"A","children":[' ']}' ''; printf ']}'; } > "$generated/scene_loader/children-100000-deep.json"
[ -s "$generated/remote_config/answer-50000-deep.json" ] ||
  nested 50000 '{"a":' '}' 1 > "$generated/remote_config/answer-50000-deep.json"
[ -s "$generated/stored_entries/progress-200000-deep.json" ] ||
  { printf '{"saveData":[{"foundStars":'; nested 200000 '[' ']' ''; printf '}]}'; } > "$generated/stored_entries/progress-200000-deep.json"
[ -s "$generated/replay/events-100000-deep.json" ] || nested 100000 '[' ']' '' > "$generated/replay/events-100000-deep.json"
[ -s "$generated/localization/table-100000-deep.json" ] ||
  nested 100000 '{"languages":' '}' '[]' > "$generated/localization/table-100000-deep.json"

seeds_from_assets() {
  case "$1" in
    scene_loader) echo assets/scenes assets/resources ;;
    remote_config) echo assets/remote-config ;;
    replay) echo assets/solutions ;;
    localization) echo assets/localization ;;
  esac
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# One fuzzer a process: the targets run side by side, each into its own log, shown when it ends.
run_target() {
  local t=$1 bin=build/fuzz/tests/fuzz/fuzz_$1 corpus=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1
  mkdir -p "$corpus" "$findings"
  # shellcheck disable=SC2046
  local dirs=("$corpus" "tests/fuzz/corpus/$t" "$generated/$t" $(seeds_from_assets "$t"))
  echo "== $t: the seeds, then ${seconds} s of mutation"
  "$bin" -runs=0 -timeout=30 -artifact_prefix="$findings/" "${dirs[@]}" &&
    "$bin" -max_total_time="$seconds" -max_len=16384 -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$findings/" "${dirs[@]}"
}
logs=build/fuzz/logs
mkdir -p "$logs"
pids=()
for t in "${targets[@]}"; do
  run_target "$t" > "$logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  if ! wait "${pids[$i]}"; then failed+=("${targets[$i]}"); fi
  cat "$logs/${targets[$i]}.log" >&2
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${failed[*]} failed; see build/fuzz/findings/ and build/fuzz/logs/" >&2
  exit 1
fi
