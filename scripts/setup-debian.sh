#!/bin/sh
# Installs every Debian package the build and the tests need. Safe to run
# again: when nothing is missing it says so and returns at once.
# The lists live in scripts/packages/*.txt, one package per line.
# As root it installs with apt-get; otherwise through sudo when sudo can be
# used here (without a password, or with a terminal to ask for one). When
# neither is possible it names the missing packages and the command that
# installs them, and fails.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wanted=$(cat "$here"/packages/*.txt | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)

# One dpkg-query for the whole list; packages it does not know print nothing.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $wanted 2>/dev/null | awk '$1 == "ii" { printf "%s ", $2 }')"
missing=""
for pkg in $wanted; do
  case "$installed" in
    *" $pkg "*) ;;
    *) missing="${missing:+$missing }$pkg" ;;
  esac
done
if [ -z "$missing" ]; then
  echo "setup: all packages are installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    sudo="sudo"
  else
    echo "setup: missing Debian packages: $missing; install them as root with: apt-get install $missing" >&2
    exit 1
  fi
fi
echo "setup: installing $missing"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing
