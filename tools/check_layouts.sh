#!/usr/bin/env bash
# Fails on any qmllint warning, and on a layout that bypasses the kit or the theme.
# usage: check_layouts.sh BUILD_DIR JOBS
cd "$(dirname "$0")/.." || exit
status=0

find src -name '*.qml' -print0 | xargs -0 -P "$2" -n 20 /usr/lib/qt6/bin/qmllint -I "$1/qml" || status=1

if grep -rnE --include='*.qml' --exclude-dir=ui '^\s*(\w+: )?(Text|Image|Repeater|ListView|GridView|TextInput) \{' src; then
    echo "Screens are made of the kit in src/ui/."
    status=1
fi
if grep -rnE --include='*.qml' --exclude=Theme.qml '"#[0-9a-fA-F]{3,8}"|font\.family: "' src; then
    echo "Colours and fonts belong in Theme.qml."
    status=1
fi
exit $status
