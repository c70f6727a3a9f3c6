#!/usr/bin/env bash
# Stores killed with SIGKILL at a random moment, again and again: after each
# kill the database file must be sound and hold no half-written record.
# usage: store_kill_test.sh DRIVER INITDB CHECK WORK [ROUNDS]
set -euo pipefail
driver=$(realpath "$1") initdb=$(realpath "$2") check=$(realpath "$3") work=$4 rounds=${5:-20}

rm -rf "$work"
mkdir -p "$work/data/Zelvik V.6.1" "$work/config/zelvik60" "$work/home"
database="$work/data/Zelvik V.6.1/seildat60.mdb"
"$initdb" "$database"
printf '[MultiLang]\nLangId=1\nLangId_print=1\nShowDialog=False\n' > "$work/config/zelvik60/user-settings.ini"

# Boxes of a conductor record by page ("-" outside the data sheet's pages).
boxes=("- Text3" "- Text4"
       "0 Text5" "0 Text6" "0 Text7" "0 Text67" "0 Text13" "0 Text12"
       "1 Text14" "1 Text8" "1 Text9" "1 Text10" "1 Text16" "1 Text24" "1 Text30" "1 Text40" "1 Text41"
       "1 Text42" "1 Text49" "1 Text50" "1 Text57" "1 Text58" "1 Text59" "1 Text15" "1 Text31"
       "1 Text22(1)" "1 Text22(2)"
       "2 Text18" "2 Text19" "2 Text26" "2 Text27" "2 Text60" "2 Text61" "2 Text78" "2 Text79" "2 Text80"
       "2 Text81" "2 Text20" "2 Text21" "2 Text28" "2 Text29" "2 Text82" "2 Text83" "2 Text84" "2 Text85"
       "2 Text86" "2 Text87")

# Replaces a box's text as a user would: a click behind the text, backspaces, the new text.
replace() {
  local box=$1 text=$2 erase=$3
  echo "type Form1.$box \"\""
  for ((i = 0; i < erase; i++)); do echo "key Form1.$box 8"; done
  echo "type Form1.$box \"$text\""
}

# Modify and modify-and-add in turn; every numeric box of store n holds the
# two-digit n % 90 + 10 (the shortest boxes take two digits).
script() {
  local first=$1
  echo start
  echo "click Form1.Option1(1)"
  echo "set state Passwortschutz_aus -1"
  for ((n = first; n < first + 60; n++)); do
    if ((n % 2)); then echo "click Form1.Befehl7"; else echo "click Form1.Command2"; fi
    echo "tab Form1.SSTab3 0"
    for name in Text1 Text2 Text11; do replace "$name" "K$n" 30; done
    local page=0
    for entry in "${boxes[@]}"; do
      local box_page=${entry%% *} box=${entry#* }
      if [[ $box_page != - && $box_page != "$page" ]]; then
        echo "tab Form1.SSTab3 $box_page"
        page=$box_page
      fi
      replace "$box" "$((n % 90 + 10))" 12
    done
    echo "click Form1.Befehl10"
  done
  echo quit
}

# The same stores every round: names repeat, and every record must still be whole.
script 1000 > "$work/round.script"
for ((round = 1; round <= rounds; round++)); do
  (
    cd "$work"
    export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$work/home" QT_QPA_PLATFORM=offscreen
    exec "$driver" < "$work/round.script" > "$work/round.out" 2>&1
  ) &
  pid=$!
  sleep "0.$((RANDOM % 9 + 1))$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if grep -q '^ERROR\|BOX' "$work/round.out"; then
    echo "round $round: the script went wrong:"
    grep -m 5 '^ERROR\|BOX' "$work/round.out"
    exit 1
  fi
  echo -n "round $round: "
  "$check" "$database" "AL1-ST1A EN 50182"
done
