#!/usr/bin/env bash
# Runs fuzz programs for a set time, at most PARALLEL at once (one core
# each), and prints for each the inputs executed, coverage, features and
# findings.  Usage: fuzz/run.sh FUZZ_BUILD_FOLDER SECONDS PARALLEL TARGET...
# FUZZ_BUILD_FOLDER is the fuzz/ folder of a build configured with LF_FUZZ=ON.
# Each target starts from fuzz/corpus/<target>/ and keeps what it learns in
# FUZZ_BUILD_FOLDER/work/<target>/corpus; crash files land in
# FUZZ_BUILD_FOLDER/work/<target>/findings/ (copy them to fuzz/corpus/<target>/
# once fixed, so every test run replays them).
set -uo pipefail
if [ $# -lt 4 ]; then
  echo "usage: $0 FUZZ_BUILD_FOLDER SECONDS PARALLEL TARGET..." >&2
  exit 2
fi
bin="$(cd "$1" && pwd)"; seconds="$2"; parallel="$3"; shift 3
seeds="$(cd "$(dirname "$0")" && pwd)/corpus"

for target in "$@"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  work="$bin/work/$target"
  mkdir -p "$work/corpus" "$work/findings"
  echo "fuzz: $target for ${seconds}s (log: $work/log)"
  (cd "$work" && "$bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
     -timeout=10 -artifact_prefix="$work/findings/" "$work/corpus" "$seeds/$target" >"$work/log" 2>&1) &
done
wait

status=0
printf '%-18s %12s %8s %8s %9s\n' target inputs cov ft findings
for target in "$@"; do
  work="$bin/work/$target"
  runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/log" | grep -o '[0-9]*$' | tail -1)"
  last="$(grep -E '^#[0-9]+' "$work/log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*$')"
  ft="$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*$')"
  findings="$(find "$work/findings" -type f | wc -l)"
  printf '%-18s %12s %8s %8s %9s\n' "$target" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$findings"
  [ "$findings" -eq 0 ] || status=1
done
exit $status
