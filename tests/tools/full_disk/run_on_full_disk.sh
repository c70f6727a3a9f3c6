#!/bin/bash
# run_on_full_disk.sh FOLDER COMMAND...
#
# Runs COMMAND with FOLDER on a small filesystem of its own (tmpfs) that holds
# the folder's files and nothing else is free on, so that every write into the
# folder meets a full disk. The filesystem lives in a mount namespace of the
# command's own and vanishes with it; afterwards FOLDER holds what the command
# left there. Mounting needs root or user namespaces: where neither is allowed
# it says "full disk unavailable: REASON" and exits with 77.
set -u
folder=$1
shift

if [ "${ZELVIK_FULL_DISK_INSIDE:-}" != 1 ]; then
    if [ "$(id -u)" = 0 ]; then namespace=(-m); else namespace=(-r -m); fi
    if ! reason=$(unshare "${namespace[@]}" true 2>&1); then
        echo "full disk unavailable: no mount namespace ($reason)"
        exit 77
    fi
    ZELVIK_FULL_DISK_INSIDE=1 exec unshare "${namespace[@]}" --propagation private "$0" "$folder" "$@"
fi

kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT
cp -a "$folder/." "$kept/"
mode=$(stat -c %a "$folder")
if ! reason=$(mount -t tmpfs -o "size=2m,mode=$mode" zelvik-full-disk "$folder" 2>&1); then
    echo "full disk unavailable: $reason"
    exit 77
fi
cp -a "$kept/." "$folder/"
# Every page still free goes to a filler the command does not see in its output.
dd if=/dev/zero of="$folder/.filler" bs=4096 status=none 2>/dev/null
"$@"
result=$?
rm -f "$folder/.filler"
rm -rf "${kept:?}/"* "$kept"/.[!.]* 2>/dev/null
cp -a "$folder/." "$kept/"
umount "$folder"
# What the command left replaces the folder's files below the mount.
find "$folder" -mindepth 1 -delete
cp -a "$kept/." "$folder/"
exit $result
