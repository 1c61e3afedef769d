#!/usr/bin/env bash
# Builds the game in release mode and starts it; every argument is passed on to pellix.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh
source scripts/build-env.sh
cmake --preset release
cmake --build --preset release --target pellix --parallel "$PELLIX_JOBS"
exec build/release/app/pellix "$@"
