#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, where missing.
# poppler-utils (pdftotext, pdftoppm) reads back the PDF files the printing tests write.
set -euo pipefail
# qt6-translations-l10n: the toolkit's own button texts in the desktop's language.
packages=(g++ cmake make qt6-base-dev qt6-translations-l10n libsqlite3-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation2 poppler-utils xvfb xauth)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
