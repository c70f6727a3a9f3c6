#!/usr/bin/env bash
# Fails when an include in src/ points to a higher layer or to a folder outside
# the layer order; prints each such include and their count.
# usage: check_layers.sh SRC_DIR
set -euo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}

# Lowest first; a folder may include its own and lower folders only.
layers=(platform core main_window conductor_db editing search print app tools main.cpp)

rank_of() {
  local i
  for i in "${!layers[@]}"; do
    if [[ ${layers[$i]} == "$1" ]]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

violations=0
while IFS= read -r -d '' file; do
  relative=${file#"$src"/}
  from=${relative%%/*}
  from_rank=$(rank_of "$from")
  if ((from_rank < 0)); then
    echo "$relative: folder '$from' is not in the layer order"
    violations=$((violations + 1))
    continue
  fi
  while IFS= read -r included; do
    [[ $included == */* ]] || continue  # a header beside the file
    to=${included%%/*}
    to_rank=$(rank_of "$to")
    if ((to_rank < 0)); then
      [[ -e $src/$included ]] || continue  # not one of src/'s headers
      echo "$relative: includes $included, outside the layer order"
      violations=$((violations + 1))
    elif ((to_rank > from_rank)); then
      echo "$relative: includes $included, a higher layer than $from"
      violations=$((violations + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

echo "includes that run up or out: $violations"
((violations == 0))
