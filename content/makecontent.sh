#!/usr/bin/env bash
# makecontent.sh <generator> <output folder> <staging folder> [dat tool]: runs the content generator
# and builds the Allegro datafiles from its images, so the output folder is a complete working folder.
set -euo pipefail
gen=$1
out=$2
stage=$3
dat=${4:-dat}
# Both folders are the generator's own: start them afresh so no file of an older run stays behind.
rm -rf "$stage" "$out"
mkdir -p "$out/models" "$out/textures"
"$gen" "$out" "$stage"

# -s1 strips the grabber's dates and file names, so every build gives the same bytes.
names=()
for i in $(seq 0 172); do names+=("$(printf '%03d.tga' "$i")"); done
for set in main night; do
  (cd "$stage/$set" && "$dat" -s1 -c0 -bpp 24 -k -t BMP -a texture.dat "${names[@]}" >/dev/null)
done
(cd "$stage/font" && "$dat" -s1 -c0 -k -t FONT -a font.dat font_comicfont.bmp >/dev/null &&
  "$dat" -s1 font.dat font_comicfont.bmp NAME=font_comicfont >/dev/null)

cp "$stage/main/texture.dat" "$out/maintext.dat"
cp "$stage/night/texture.dat" "$out/textures/night.dat"
cp "$stage/font/font.dat" "$out/font.dat"
