#!/usr/bin/env bash
# Makes sure the tools and libraries the build uses are on this machine: installs what is missing
# through apt-get when run as root, otherwise says exactly what to install and stops.
#   tools/ensure-deps.sh            what building and testing need
#   tools/ensure-deps.sh --no-tests what the converter alone needs
set -u
with_tests=1
[ "${1:-}" = "--no-tests" ] && with_tests=0

missing=()
need() { missing+=("$1"); }

# What CMake itself runs: cmake, the C++ compiler it would pick and the default generator's make.
command -v cmake >/dev/null 2>&1 || need cmake
cxx=${CXX:-}
if [ -n "$cxx" ]; then
  command -v "$cxx" >/dev/null 2>&1 || need g++
else
  command -v c++ >/dev/null 2>&1 || command -v g++ >/dev/null 2>&1 || need g++
fi
command -v make >/dev/null 2>&1 || need make

# GNU Bison 3.0 or later, as the build's find_package(BISON 3.0) asks.
bison_ok=0
if command -v bison >/dev/null 2>&1; then
  version=$(bison --version 2>/dev/null | head -n 1 | grep -oE '[0-9]+(\.[0-9]+)+' | head -n 1)
  major=${version%%.*}
  [ -n "$major" ] && [ "$major" -ge 3 ] && bison_ok=1
fi
[ "$bison_ok" -eq 1 ] || need bison

# Header-only and static libraries: the files their CMake packages and headers are found by.
have_file() {
  local f
  for f in "$@"; do [ -e "$f" ] && return 0; done
  return 1
}
# The converter's own libraries: options (CLI11), the manifest (nlohmann-json), diffs (dtl).
have_file /usr/share/cmake/CLI11/CLI11Config.cmake /usr/lib/*/cmake/CLI11/CLI11Config.cmake \
  /usr/include/CLI/CLI.hpp || need libcli11-dev
have_file /usr/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake \
  /usr/lib/*/cmake/nlohmann_json/nlohmann_jsonConfig.cmake /usr/include/nlohmann/json.hpp ||
  need nlohmann-json3-dev
have_file /usr/include/dtl/dtl.hpp || need libdtl-dev
if [ "$with_tests" -eq 1 ]; then
  have_file /usr/lib/*/cmake/GTest/GTestConfig.cmake /usr/lib/cmake/GTest/GTestConfig.cmake \
    /usr/local/lib/cmake/GTest/GTestConfig.cmake || need libgtest-dev
  # Benchmarks, and the headless browser the review page's tests use. Without root the browser
  # is optional: its tests say what to install and are skipped.
  have_file /usr/lib/*/cmake/benchmark/benchmarkConfig.cmake || need libbenchmark-dev
  # The tools the tests apply the converter's diffs with.
  command -v git >/dev/null 2>&1 || need git
  command -v patch >/dev/null 2>&1 || need patch
  if ! command -v chromium >/dev/null 2>&1 && [ "$(id -u)" -eq 0 ]; then need chromium; fi
  # clang and its libFuzzer runtime, for the brief fuzz runs of the test command; without root
  # they are optional too: the targets are then only replayed.
  if [ "$(id -u)" -eq 0 ] && ! "$(dirname "$0")/has-libfuzzer.sh"; then
    clang_major=14  # Debian's clang
    if command -v clang++ >/dev/null 2>&1; then
      clang_major=$(clang++ --version | grep -oE 'version [0-9]+' | grep -oE '[0-9]+' | head -n 1)
    else
      need clang
    fi
    need "libclang-rt-${clang_major:-14}-dev"
  fi
fi

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing ${missing[*]} ..."
  export DEBIAN_FRONTEND=noninteractive
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! apt-get install -y -q "${missing[@]}" >"$log" 2>&1; then
    # The package lists may be missing or old on a new machine: refresh them and try once more.
    apt-get update -q >"$log" 2>&1 || { cat "$log" >&2; }
    if ! apt-get install -y -q "${missing[@]}" >"$log" 2>&1; then
      cat "$log" >&2
      echo "Could not install ${missing[*]} with apt-get (its messages are above)." >&2
      exit 1
    fi
  fi
  exit 0
fi
echo "Missing: ${missing[*]}" >&2
echo "Install it with:  sudo apt-get install ${missing[*]}" >&2
echo "then run this command again." >&2
exit 1
