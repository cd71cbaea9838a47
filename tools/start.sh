#!/usr/bin/env bash
# Installs what building and running the editor need, builds the editor and quorl-stage (Release, in
# build-editor/, without the tests and benchmarks that tools/test.sh builds in build/), and starts
# it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --editor
cmake -S . -B build-editor -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORL_BENCHMARKS=OFF \
    >/dev/null
cmake --build build-editor -j"$(nproc)" --target quorl-editor quorl-stage
exec build-editor/bin/quorl-editor
