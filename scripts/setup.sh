#!/usr/bin/env bash
# Installs what building and testing need, on a fresh Debian machine. Safe to run again.
set -euo pipefail
pkgs=(cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libffi-dev
      openjdk-17-jdk-headless python3 clang libclang-rt-14-dev tzdata zip unzip unicode-data)
# The X server of the toolkit test (java_awt_xvfb)
pkgs+=(xvfb)
# Libraries the library programs of tests/java run with (libs_*)
pkgs+=(libcommons-lang3-java libcommons-io-java libguava-java)
pkgs+=(libcommons-collections4-java libcommons-math3-java)
pkgs+=(libgoogle-gson-java libjoda-time-java libcommons-csv-java junit4 libjsoup-java libyaml-snake-java)
pkgs+=(libcommons-compress-java libcommons-codec-java libcommons-text-java libjcommander-java)
pkgs+=(libasm-java libjavassist-java)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
