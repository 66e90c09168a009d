#!/usr/bin/env bash
# Checks the launcher and the AppStream metainfo with Debian's validators
# (desktop-file-utils, appstream). Errors and warnings fail; hints are only shown.
#   bash tools/validate_desktop_files.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=${1:?usage: tools/validate_desktop_files.sh DESKTOP_FILE METAINFO_FILE}
metainfo=${2:?usage: tools/validate_desktop_files.sh DESKTOP_FILE METAINFO_FILE}

report=$(desktop-file-validate "$desktop" 2>&1) || { echo "$report" >&2; exit 1; }
[ -z "$report" ] || echo "$report"
if grep -qE ': (error|warning): ' <<<"$report"; then exit 1; fi
appstreamcli validate --no-net "$metainfo"
