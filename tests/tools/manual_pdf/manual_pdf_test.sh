#!/bin/bash
# manual_pdf_test.sh TOOL FULL_DISK_RUNNER WORK
#
# The manual tool fails the build loudly: a picture it cannot find, or a PDF
# it cannot write (no folder, a folder in the way, a full disk), ends it with
# a non-zero status and a message naming the cause, and a PDF written before
# stays as it was.
set -u
tool=$1
full_disk=$2
work=$3
rm -rf "$work"
mkdir -p "$work/images" "$work/out"
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# A small picture the Markdown can show.
printf 'P3\n2 2\n255\n255 0 0  0 255 0\n0 0 255  255 255 255\n' > "$work/images/dot.ppm"
printf '# Title\n\nText.\n\n![Dot](images/dot.ppm)\\\n*Dot*\n' > "$work/good.md"
printf '# Title\n\n![Gone](images/gone.png)\\\n*Gone*\n\nText.\n' > "$work/missing.md"

# expect_failure NAME PATTERN COMMAND...: non-zero status and PATTERN on stderr.
expect_failure() {
    local name=$1 pattern=$2
    shift 2
    local stderr
    stderr=$("$@" 2>&1 >/dev/null)
    local status=$?
    [ "$status" -ne 0 ] || fail "$name: exit status 0"
    grep -q -- "$pattern" <<<"$stderr" || fail "$name: no message '$pattern' in: $stderr"
}

"$tool" "$work/good.md" "$work/out/good.pdf" || fail "good manual: exit status $?"
head -c 5 "$work/out/good.pdf" | grep -q '%PDF-' || fail "good manual: no PDF written"

printf 'earlier' > "$work/out/kept.pdf"
expect_failure "missing picture" "picture not found: images/gone.png" "$tool" "$work/missing.md" "$work/out/kept.pdf"
[ "$(cat "$work/out/kept.pdf")" = earlier ] || fail "missing picture: the earlier PDF was replaced"

expect_failure "no such folder" "cannot write $work/nowhere/x.pdf" "$tool" "$work/good.md" "$work/nowhere/x.pdf"
mkdir "$work/out/folder.pdf"
expect_failure "a folder in the way" "cannot write $work/out/folder.pdf" "$tool" "$work/good.md" "$work/out/folder.pdf"

mkdir "$work/full"
printf 'earlier' > "$work/full/kept.pdf"
output=$("$full_disk" "$work/full" "$tool" "$work/good.md" "$work/full/kept.pdf" 2>&1)
status=$?
if [ "$status" -eq 77 ]; then
    echo "full disk part skipped: $output"
else
    [ "$status" -ne 0 ] || fail "full disk: exit status 0"
    grep -q "cannot write $work/full/kept.pdf" <<<"$output" || fail "full disk: no message in: $output"
    [ "$(cat "$work/full/kept.pdf")" = earlier ] || fail "full disk: the earlier PDF was replaced"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "every check passed"
