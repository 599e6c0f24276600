#!/bin/sh
# Runs render-views twice, both runs at the same time, and fails unless the two folders hold the same files,
# byte for byte: a render is a function of the commit, not of the clock or of how busy the machine is.
#
#   same-renders.sh RENDER-VIEWS SCRATCH-FOLDER
set -u
renderViews=$1
folder=$2

rm -rf "$folder"
"$renderViews" "$folder/first" >/dev/null &
first=$!
"$renderViews" "$folder/second" >/dev/null || exit 1
wait "$first" || exit 1
diff --recursive --brief "$folder/first" "$folder/second" || exit 1
rm -rf "$folder"
