#!/usr/bin/env bash
# Builds the game in release mode and starts it; every argument is passed on to pellix.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target pellix --parallel "$(nproc)"
exec build/release/app/pellix "$@"
