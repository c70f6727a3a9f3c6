#!/usr/bin/env bash
# Makes the manuals' pictures in docs/images/ from the program itself through
# the scripted driver: the main window browsing and editing, the data sheet's
# pages and a printed data sheet, once with the German and once with the
# English interface and printout. Needs a build of the driver and the starter
# database tool (bash scripts/build.sh form-driver zelvik60-initdb) and
# pdftoppm; BUILD names another build folder. Run it again when the windows
# or the printout change, then rebuild: the manuals take the new pictures.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(realpath "${BUILD:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for language in german english; do
  folder="$work/$language"
  mkdir -p "$folder/data/Zelvik V.6.1" "$folder/config" "$folder/home"
  "$build/src/zelvik60-initdb" "$folder/data/Zelvik V.6.1/seildat60.mdb" >/dev/null
  {
    echo start
    [[ $language == english ]] && echo click frm_languageselect.Option1
    echo click frm_languageselect.OkButton
    [[ $language == english ]] && echo menu Form1.m_printer_english
    cat "$root/docs/screenshots/screenshots.script"
  } >"$folder/run.script"
  (cd "$folder" &&
    XDG_DATA_HOME="$folder/data" XDG_CONFIG_HOME="$folder/config" HOME="$folder/home" \
      QT_QPA_PLATFORM=offscreen FORM_DRIVER_SCREEN=1366x768 \
      "$build/tests/tools/form-driver" <run.script >driver.log)
  if grep -q '^ERROR' "$folder/driver.log"; then
    cat "$folder/driver.log" >&2
    exit 1
  fi
  pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$folder/sheet-1.pdf" "$folder/printed_sheet"
  for picture in table_selection browse_page1 browse_page2 browse_page3 edit_page1 printed_sheet; do
    cp "$folder/$picture.png" "$root/docs/images/${language}_$picture.png"
  done
done
ls -l "$root/docs/images"
