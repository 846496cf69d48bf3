#!/bin/bash
# Draws the splash picture of the examination program (300 x 150, JPEG) into
# resources/splash.jpg with ImageMagick: a blue ground, an answer sheet with
# ticked boxes, and the product's name. Run it again after changing the
# drawing; the picture is kept in the tree.
set -euo pipefail
cd "$(dirname "$0")/../resources"
SANS=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
SERIF=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
convert -size 300x150 gradient:'#1c3f8c-#0b1a3d' \
  -fill '#fffffa' -stroke '#3c3c5a' -strokewidth 2 -draw 'rectangle 18,22 88,128' \
  -stroke '#2846a0' -fill none -strokewidth 2 \
  -draw 'rectangle 28,36 38,46' -draw 'rectangle 28,62 38,72' -draw 'rectangle 28,88 38,98' \
  -stroke '#96a0be' -strokewidth 2 \
  -draw 'line 46,41 78,41' -draw 'line 46,67 78,67' -draw 'line 46,93 78,93' \
  -stroke '#149628' -strokewidth 5 -draw 'polyline 27,64 34,74 60,44' \
  -stroke none -fill '#c8d4f0' -font "$SANS" -pointsize 14 -annotate +108+50 'Brenvik' \
  -fill '#ffffff' -font "$SERIF" -pointsize 26 -annotate +106+84 'TESTOMIR' \
  -fill '#f0c83c' -font "$SANS" -pointsize 22 -annotate +108+112 '2002' \
  -fill '#c8d4f0' -font "$SANS" -pointsize 9 -annotate +108+134 'program egzaminacyjny' \
  -strip -interlace none -sampling-factor 2x2 -quality 90 splash.jpg
