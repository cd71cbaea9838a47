#!/usr/bin/env bash
# Formats every C++ source with the committed .clang-format: tools/format.sh
# With --check, changes nothing and fails when a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 clang-format-14 "${mode[@]}"
