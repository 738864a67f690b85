#!/bin/sh
# Renders the SVG sources of the test pictures to the JPEGs the build embeds.
#
#   catalogue/pictures/render.sh                  every catalogue/test*/pictures
#   catalogue/pictures/render.sh DIR [DIR ...]    only the given pictures folders
#
# Each foo.svg becomes foo.jpg beside it, exactly the width x height written
# on the SVG's root element (plain pixel numbers), flattened on white,
# 8-bit sRGB, baseline, quality 85, no metadata. A source named foo.gif.svg
# becomes foo.gif instead: at most 256 colours, no dithering, and every pixel
# the SVG leaves transparent becomes the GIF's one transparent colour. The output depends only on
# the SVG and the installed tools, so rerunning leaves the files unchanged.
#
# Needs rsvg-convert (librsvg2-bin) and ImageMagick 6 or 7
# (imagemagick). The JPEGs are committed; the build does not run this.
set -eu

QUALITY=85

die() { echo "render.sh: $*" >&2; exit 1; }

command -v rsvg-convert >/dev/null 2>&1 || die "rsvg-convert not found (apt-get install librsvg2-bin)"
if command -v magick >/dev/null 2>&1; then
    IM=magick ID="magick identify"
elif convert -version 2>/dev/null | grep -q ImageMagick; then
    IM=convert ID=identify
else
    die "ImageMagick not found (apt-get install imagemagick)"
fi

here=$(cd "$(dirname "$0")" && pwd)
catalogue=$(dirname "$here")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# Prints "W H" from the root <svg> element's width and height attributes.
svg_size() {
    # Put the whole file on one line, start a new line at the first <svg
    # tag and cut that tag off at its closing bracket.
    root=$(tr '\n\r\t' '   ' <"$1" | sed 's/<svg[[:space:]]/\
&/' | sed -n '2{s/>.*//;p;}')
    w=$(printf '%s\n' "$root" | sed -n 's/.*[[:space:]]width="\([0-9][0-9]*\)\(px\)\{0,1\}".*/\1/p')
    h=$(printf '%s\n' "$root" | sed -n 's/.*[[:space:]]height="\([0-9][0-9]*\)\(px\)\{0,1\}".*/\1/p')
    [ -n "$w" ] && [ -n "$h" ] || return 1
    echo "$w $h"
}

render_gif() {
    svg=$1 w=$2 h=$3
    gif=${svg%.gif.svg}.gif
    png=$tmp/picture.png
    rsvg-convert --width="$w" --height="$h" --format=png --output="$png" "$svg" ||
        die "$svg: rsvg-convert failed"
    # Alpha becomes all or nothing, so exactly one colour ends up transparent.
    $IM "$png" -channel A -threshold 50% +channel +dither -colors 255 \
        -strip "GIF:$tmp/picture.gif" ||
        die "$svg: ImageMagick failed"
    got=$($ID -format '%w %h' "$tmp/picture.gif")
    [ "$got" = "$w $h" ] || die "$svg: rendered $got, expected $w $h"
    if ! cmp -s "$tmp/picture.gif" "$gif"; then
        mv "$tmp/picture.gif" "$gif"
    fi
    echo "$gif ${w}x${h}"
}

render() {
    svg=$1
    jpg=${svg%.svg}.jpg
    size=$(svg_size "$svg") || die "$svg: root <svg> needs integer width and height in px"
    w=${size% *} h=${size#* }
    case $svg in *.gif.svg) render_gif "$svg" "$w" "$h"; return ;; esac
    png=$tmp/picture.png
    rsvg-convert --width="$w" --height="$h" --format=png --output="$png" "$svg" ||
        die "$svg: rsvg-convert failed"
    $IM "$png" -background white -alpha remove -alpha off \
        -colorspace sRGB -type TrueColor -depth 8 \
        -sampling-factor 4:2:0 -interlace None -quality "$QUALITY" \
        -strip "JPEG:$tmp/picture.jpg" ||
        die "$svg: ImageMagick failed"
    got=$($ID -format '%w %h' "$tmp/picture.jpg")
    [ "$got" = "$w $h" ] || die "$svg: rendered $got, expected $w $h"
    # Replace only when the bytes change, so an unchanged picture keeps its mtime.
    if ! cmp -s "$tmp/picture.jpg" "$jpg"; then
        mv "$tmp/picture.jpg" "$jpg"
    fi
    echo "$jpg ${w}x${h}"
}

if [ $# -eq 0 ]; then
    set -- "$catalogue"/test*/pictures
fi

count=0
for dir in "$@"; do
    [ -d "$dir" ] || die "$dir: no such folder"
    for svg in "$dir"/*.svg; do
        [ -e "$svg" ] || continue
        render "$svg"
        count=$((count + 1))
    done
done
[ "$count" -gt 0 ] || die "no SVG sources found"
