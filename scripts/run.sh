#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the program. On a machine where
# the program's data folder does not exist yet it stands in for an installer:
# it creates the folder with a starter database (the program never creates it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only what it starts: the program and the starter-database tool.
bash scripts/build.sh zelvik60 zelvik60-initdb
data_folder="${XDG_DATA_HOME:-$HOME/.local/share}/Zelvik V.6.1"
if [[ ! -d "$data_folder" ]]; then
  mkdir -p "$data_folder"
  build/src/zelvik60-initdb "$data_folder/seildat60.mdb"
fi
exec build/src/zelvik60
