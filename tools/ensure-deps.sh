#!/usr/bin/env bash
# Makes sure the tools the build needs are on this machine: installs what is missing through
# apt-get when run as root, otherwise says exactly what to install and stops.
set -u
missing=()
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v make >/dev/null 2>&1 || missing+=(make)
command -v bison >/dev/null 2>&1 || missing+=(bison)
if [ ! -f /usr/include/gtest/gtest.h ] && [ ! -f /usr/local/include/gtest/gtest.h ]; then
  missing+=(libgtest-dev)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing ${missing[*]} ..."
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get install -y -q "${missing[@]}" >/dev/null 2>&1; then
    apt-get update -q >/dev/null 2>&1
    apt-get install -y -q "${missing[@]}" >/dev/null || {
      echo "Could not install ${missing[*]} with apt-get." >&2
      exit 1
    }
  fi
  exit 0
fi
echo "Missing: ${missing[*]}" >&2
echo "Install it with:  sudo apt-get install ${missing[*]}" >&2
echo "then run this command again." >&2
exit 1
