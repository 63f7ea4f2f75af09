#!/usr/bin/env bash
# Succeeds when clang++ can build a libFuzzer target with the sanitizers the fuzz build uses.
set -u
command -v clang++ >/dev/null 2>&1 || exit 1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
  'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' >"$dir/probe.cpp"
clang++ -fsanitize=fuzzer,address,undefined,float-cast-overflow "$dir/probe.cpp" \
  -o "$dir/probe" >/dev/null 2>&1
