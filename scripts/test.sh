#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, then
# builds the fuzz targets and runs each over its seeds plus PELLIX_FUZZ_SECONDS (30) of mutation.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh
source scripts/build-env.sh
cmake --preset debug-asan
cmake --build --preset debug-asan --parallel "$PELLIX_JOBS"
ctest --preset debug-asan --parallel "$PELLIX_JOBS"
bash scripts/fuzz.sh "${PELLIX_FUZZ_SECONDS:-30}"
