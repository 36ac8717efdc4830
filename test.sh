#!/usr/bin/env bash
# Installs what is missing, checks that the lines the branch changed since it
# left main follow .clang-format (seconds; see scripts/check-format.sh), builds
# everything and runs every test through ctest: first the Release build in
# build/, then a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ (reusing build/'s generated art).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs="$(nproc)"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

./scripts/check-format.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The sanitizer round leaves out the screenshot galleries and text-fit sweeps,
# which replay the same screens once per language and window size (the Release
# round runs them all); under the sanitizers they were half its time. Random
# play is left to the Release round too: under the sanitizers its seeds ran
# past their ten minutes once every screen was playable; so is the shortening
# of a planted fault (dozens of replays of random play; the shrinker's own
# test runs in both rounds).
repeat_screens='^e2e_(bubbles|merge|colour|economy|menu|history|sweep)_screens_|^e2e_(shell_texts_fit|scene_languages)_|^e2e_monkey_seed_|^e2e_monkey_same_seed_|^e2e_monkey_shrinks_'
if [ "${LF_SKIP_SANITIZERS:-0}" != "1" ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLF_SANITIZE=ON -DLF_BUILD_ARTGEN=OFF \
    -DLF_GENERATED_ASSETS="$PWD/build/assets" >/dev/null
  cmake --build build-asan -j"$jobs"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs" -E "$repeat_screens")
fi
