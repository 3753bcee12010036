#!/usr/bin/env bash
# Builds the kit with clang under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (float-cast-overflow included) into build-asan/ (or KIT_BUILD_DIR), with the fuzz targets, and runs the whole
# suite there. Any finding fails its test. Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export CC=clang CXX=clang++
# A failed allocation gives null, as it does without the sanitizer: the kit reports running
# out of memory where it asks for a large block.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export KIT_BUILD_DIR=${KIT_BUILD_DIR:-build-asan}
export KIT_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIT_SANITIZE=ON -DKIT_BUILD_FUZZERS=ON"
exec "$root/test.sh" "$@"
