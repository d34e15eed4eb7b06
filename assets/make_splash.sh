#!/usr/bin/env bash
# Makes the interim splash picture: the title over the game's blue, with a
# row of the seven ball colours. Needs ImageMagick and fonts-liberation2.
# Output: a 391 x 138 baseline JFIF 1.01 stream, 4:2:0, 96 dpi.
#   bash assets/make_splash.sh [OUTPUT]     (default: assets/splash.jpg)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/splash.jpg}
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One shaded ball, 30 x 30, lit from the upper left: ambient, diffuse and a
# small white highlight; outside the circle transparent.
shade() { # base (0..1) of one channel
  echo "nx = (i - 14.5) / 14.5; ny = (j - 14.5) / 14.5;
    nz = sqrt(max(0, 1 - nx*nx - ny*ny));
    lit = max(0, -0.45*nx - 0.55*ny + 0.70*nz);
    spec = pow(max(0, -0.30*nx - 0.40*ny + 0.87*nz), 40);
    min(1, 0.15*$1 + 0.85*$1*lit + spec)"
}
ball() { # name r g b  (0..1)
  convert -size 30x30 xc:black -alpha set \
    -channel R -fx "$(shade "$2")" -channel G -fx "$(shade "$3")" -channel B -fx "$(shade "$4")" \
    -channel A -fx "nx = (i - 14.5) / 14.5; ny = (j - 14.5) / 14.5;
      min(1, max(0, (1 - sqrt(nx*nx + ny*ny)) * 14.5 + 0.5))" \
    +channel "$tmp/$1.png"
}
ball red 1 0 0; ball yellow 1 1 0; ball blue 0 0 1; ball aqua 0 1 1
ball fuchsia 1 0 1; ball lime 0 1 0; ball white 1 1 1

args=()
x=80
for b in red yellow blue aqua fuchsia lime white; do
  args+=("$tmp/$b.png" -geometry +$x+96 -composite)
  x=$((x + 34))
done

convert -size 391x138 gradient:'rgb(78,136,196)'-'rgb(24,48,92)' \
  -font "$font" -pointsize 66 -gravity north \
  -fill 'rgb(10,20,40)' -annotate +3+14 'Velmoran' \
  -fill 'rgb(255,247,40)' -annotate +0+11 'Velmoran' \
  -gravity northwest "${args[@]}" \
  -strip -type TrueColor -colorspace sRGB -sampling-factor 2x2 -interlace none \
  -density 96 -units PixelsPerInch -quality 90 "jpeg:$out"
