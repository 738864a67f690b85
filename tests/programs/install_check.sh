#!/usr/bin/env bash
# Installs the built programs into an empty prefix and checks what lands
# there: each program, its desktop entry and its metainfo, both accepted by
# their validators, and the icon in the hicolor theme at its two sizes.
#
#   install_check.sh BUILD_DIR PROGRAM...
set -euo pipefail
build=$1
shift
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect_file() {
    [ -f "$prefix/$1" ] || { echo "FAIL: $1 was not installed" >&2; status=1; }
}
for size in 16 32; do
    expect_file "share/icons/hicolor/${size}x${size}/apps/kvod.png"
done
for program in "$@"; do
    id="ru.veltaris.$program"
    expect_file "bin/$program"
    [ -x "$prefix/bin/$program" ] || { echo "FAIL: bin/$program is not executable" >&2; status=1; }
    expect_file "share/applications/$id.desktop"
    expect_file "share/metainfo/$id.metainfo.xml"
    desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
        { appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >&2; status=1; }
    grep -qx "Exec=$program" "$prefix/share/applications/$id.desktop" ||
        { echo "FAIL: $id.desktop does not start $program" >&2; status=1; }
done
((status == 0)) && echo "installed and valid: $*"
exit "$status"
