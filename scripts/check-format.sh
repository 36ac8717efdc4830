#!/usr/bin/env bash
# Checks that the lines a change touches follow .clang-format, without
# reformatting anything: prints what clang-format would change and exits
# non-zero if that is anything.
#
#   scripts/check-format.sh            lines changed since the branch left main
#   scripts/check-format.sh BASE       lines changed since the commit BASE
#
# Uncommitted changes count too. Lines the change does not touch are never
# checked, so older code keeps its shape until someone edits it.
set -euo pipefail
cd "$(dirname "$0")/.."
base="${1:-$(git merge-base HEAD main 2>/dev/null || echo HEAD)}"
if ! command -v git-clang-format >/dev/null; then
  echo "check-format: git-clang-format is missing (scripts/install-deps.sh installs clang-format)" >&2
  exit 2
fi
mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ file changed since $base"
  exit 0
fi
out="$(git clang-format --diff --extensions cpp,h "$base" -- "${files[@]}" 2>&1 || true)"
case "$out" in
  ""|*"no modified files to format"*|*"did not modify any files"*)
    echo "check-format: the changed lines of ${#files[@]} file(s) follow .clang-format"
    exit 0 ;;
esac
echo "$out"
echo "check-format: the changed lines above do not follow .clang-format" >&2
exit 1
