#!/usr/bin/env bash
# Fuzzes the stage file reader and the recovery copy's reader for a bounded time, half each:
# tools/fuzz.sh [seconds, default 60].
# Builds with clang into build-fuzz; exits non-zero on any crash, leak, sanitizer report or
# allocation beyond the limit below.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

# The library is instrumented for coverage and the sanitizers; only the target links libFuzzer.
CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORL_FUZZ=ON -DQUORL_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)" \
    --target stagefile_fuzz stagefile_seeds recoverycopy_fuzz recoverycopy_seeds

for reader in stagefile recoverycopy; do
    # Seeds: for the stage file one file of each layout, so that the run starts past the size
    # tests; for the recovery copy whole copies, past its magic and checksum.
    corpus=$build/corpus/$reader
    mkdir -p "$corpus" "$build/artifacts"
    "$build/fuzz/${reader}_seeds" "$corpus"

    # Inputs stay below 4 KiB, so any allocation of a megabyte or more answers a length field
    # instead of the file's size.
    # ASan's default quarantine of freed memory alone would pass a low RSS limit.
    ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=8} \
        "$build/fuzz/${reader}_fuzz" "$corpus" -max_total_time="$(((seconds + 1) / 2))" \
        -max_len=4096 -malloc_limit_mb=1 -rss_limit_mb=64 -artifact_prefix="$build/artifacts/" \
        -print_final_stats=1
done
