#!/bin/sh
# Draws the menu pictures (20 x 20) and the user pictures (80 x 80) of the
# main menu as PNG files. Run once; the pictures are committed and compiled
# in by gen_resources.py.
set -e
cd "$(dirname "$0")"
IM=/usr/bin/convert-im6.q16
[ -x "$IM" ] || IM=/usr/bin/convert
FONT=DejaVu-Sans-Bold
W='#FFFFFF'
# No time stamps in the files, so drawing them again changes only what changed.
PNG="-define png:exclude-chunks=date,time"

icon() { # icon <index> <draw arguments...>
  n=$1; shift
  "$IM" -size 20x20 xc:none -fill none -stroke "$W" -strokewidth 2 "$@" $PNG \
    "menu/menu_$(printf %02d "$n").png"
}
glyph() { # glyph <index> <text>
  "$IM" -size 20x20 xc:none -fill "$W" -font "$FONT" -pointsize 16 \
    -gravity center -annotate +0+0 "$2" $PNG "menu/menu_$(printf %02d "$1").png"
}

icon 0 -draw "circle 10,10 10,3"
icon 1 -draw "line 4,4 16,16" -draw "line 16,4 4,16"
icon 2 -draw "line 7,13 16,4" -draw "line 4,16 7,13" -draw "line 2,18 8,18"
icon 3 -draw "circle 10,6 10,3" -draw "line 4,18 16,18" -draw "line 10,9 10,16"
icon 4 -draw "circle 7,6 7,3" -draw "line 2,18 12,18" -draw "line 7,9 7,16" \
  -draw "rectangle 12,8 18,14"
icon 5 -draw "rectangle 2,3 18,14" -draw "line 10,14 10,18" -draw "line 6,18 14,18"
glyph 6 "?"
icon 7 -draw "line 4,18 4,10" -draw "line 10,18 10,4" -draw "line 16,18 16,8"
icon 8 -draw "circle 7,6 7,3" -draw "line 2,18 12,18" -draw "line 7,9 7,16" \
  -draw "line 12,17 18,11"
icon 9 -draw "circle 7,6 7,3" -draw "line 2,18 12,18" -draw "line 7,9 7,16" \
  -draw "line 15,6 15,14" -draw "line 11,10 19,10"
icon 10 -draw "circle 7,7 7,5" -draw "line 3,17 11,17" -draw "line 7,10 7,15" \
  -draw "line 15,6 15,14" -draw "line 11,10 19,10"
icon 11 -draw "rectangle 3,7 17,17" -draw "line 3,7 10,3" -draw "line 17,7 10,3" \
  -draw "line 10,7 10,17"
glyph 12 "i"
icon 13 -draw "rectangle 3,3 11,17" -draw "line 9,10 18,10" -draw "line 15,7 18,10" \
  -draw "line 15,13 18,10"
icon 14 -draw "line 3,10 8,15" -draw "line 8,15 17,4"
icon 15 -draw "line 15,10 5,10" -draw "line 5,10 10,5" -draw "line 5,10 10,15"
icon 16 -draw "line 4,10 16,10"
icon 17 -draw "line 10,3 10,17" -draw "line 3,10 17,10"
icon 18 -draw "line 3,2 3,9" -draw "line 3,9 7,9" -draw "line 13,7 13,17" -draw "line 8,12 18,12"
icon 19 -draw "line 5,10 15,10" -draw "line 15,10 10,5" -draw "line 15,10 10,15"

user() { # user <index> <head colour> <body colour> <extra draw arguments...>
  n=$1; head=$2; body=$3; shift 3
  "$IM" -size 80x80 xc:'#006464' -stroke none \
    -fill "$body" -draw "ellipse 40,78 28,24 180,360" \
    -fill "$head" -draw "circle 40,28 40,12" "$@" $PNG "users/user_$(printf %02d "$n").png"
}
user 0 '#C0C0C0' '#A0A0A0' -fill '#005858' -font "$FONT" -pointsize 22 \
  -gravity north -annotate +0+15 "?"
user 1 '#FFD8A0' '#40A0FF' -fill '#FFFFFF' -draw "rectangle 34,60 46,72"
user 2 '#FFD8A0' '#804000' -fill '#FFFFFF' -draw "rectangle 26,58 40,74" \
  -draw "rectangle 42,58 56,74"

# The logo of the program information screen (146 x 120): a teal board with
# the product's name, on the window's background (the picture has no alpha).
"$IM" -size 146x120 xc:"#005858" -fill '#008080' -stroke "$W" -strokewidth 3 \
  -draw "roundrectangle 4,4 141,92 14,14" -fill "$W" -stroke none \
  -draw "polygon 58,92 88,92 73,114" -font "$FONT" -pointsize 26 -gravity north \
  -annotate +0+30 "Zelmora" $PNG about/logo.png
