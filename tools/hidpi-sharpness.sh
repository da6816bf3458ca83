#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How sharp the game looks on screens above 100 %: the real window under a virtual X server
# at QT_SCALE_FACTOR 1, 1.5 and 2, photographed after F2, and for the title strip, the menu
# bar, the check button and the palette at each ratio above 1:
#   - the mean absolute Laplacian of the screenshot divided by that of the 1x screenshot
#     enlarged to the same size with bicubic filtering (1.0: no sharper than an enlargement;
#     pixel doubling scores about 1.5 at 2x, a true 2x rendering about 1.7);
#   - the share of aligned 2 x 2 pixel blocks that are not flat (0 % for pixel doubling).
# Needs Xvfb (xvfb-run), xdotool, ImageMagick and python3.
# Usage: tools/hidpi-sharpness.sh [game] [folder for the screenshots and crops]
set -euo pipefail
cd "$(dirname "$0")/.."

game=${1:-build/release/board/glowolamacz}
out=${2:-build/hidpi-sharpness}
[ -x "$game" ] || { echo "no game at $game (cmake --build --preset release)" >&2; exit 1; }
mkdir -p "$out"
game=$(realpath "$game")
out=$(realpath "$out")

# One photograph of the window at ratio $1 after F2, written to $2.
photograph() {
    local scale=$1 file=$2 home
    home=$(mktemp -d)
    HOME=$home XDG_CONFIG_HOME=$home/.config QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb \
        "$game" >/dev/null 2>&1 &
    local pid=$! id=
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name '^Glowolamacz 2\.0$' 2>/dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.05
    done
    [ -n "$id" ] || { kill "$pid"; echo "no window at $scale" >&2; exit 1; }
    sleep 0.5
    xdotool key --window "$id" F2
    sleep 0.8
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$home"
}

if [ -z "${GLOW_SHARPNESS_INNER:-}" ]; then
    GLOW_SHARPNESS_INNER=1 exec xvfb-run -a -s "-screen 0 1800x1400x24 -noreset" "$0" "$game" "$out"
fi

for scale in 1 1.5 2; do
    photograph "$scale" "$out/window-$scale.png"
done

# Regions in units: x y width height.
regions=(
    "title 16 16 633 25"
    "menu 10 50 723 24"
    "check 478 527 135 47"
    "palette 73 527 281 47"
)
for scale in 1.5 2; do
    for region in "${regions[@]}"; do
        read -r name x y w h <<<"$region"
        geometry() {  # units at ratio $1 -> WxH+X+Y in pixels
            awk -v s="$1" -v x="$x" -v y="$y" -v w="$w" -v h="$h" \
                'BEGIN { printf "%dx%d+%d+%d", int(w*s), int(h*s), int(x*s+0.5), int(y*s+0.5) }'
        }
        convert "$out/window-$scale.png" -crop "$(geometry "$scale")" +repage \
            -colorspace Gray -depth 8 "$out/$name-$scale.pgm"
        size=$(identify -format '%wx%h' "$out/$name-$scale.pgm")
        convert "$out/window-1.png" -crop "$(geometry 1)" +repage -filter Catrom \
            -resize "$size!" -colorspace Gray -depth 8 "$out/$name-$scale-bicubic.pgm"
        # Side by side for looking at: the 1x crop enlarged without filtering, then this ratio.
        convert \( "$out/window-1.png" -crop "$(geometry 1)" +repage -filter point \
            -resize "$size!" \) \( "$out/window-$scale.png" -crop "$(geometry "$scale")" \
            +repage \) -append "$out/$name-$scale-compare.png"
        convert "$out/window-$scale.png" -crop "$(geometry "$scale")" +repage \
            -depth 8 "$out/$name-$scale.ppm"
    done
done

python3 - "$out" "${regions[@]%% *}" <<'EOF'
import sys

folder, names = sys.argv[1], sys.argv[2:]

def read_pnm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    channels = 3 if fields[0] == b"P6" else 1
    w, h = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    return w, h, channels, pixels

def laplacian(path):
    w, h, _, p = read_pnm(path)
    total = 0
    for y in range(1, h - 1):
        row = y * w
        for x in range(1, w - 1):
            i = row + x
            total += abs(4 * p[i] - p[i - 1] - p[i + 1] - p[i - w] - p[i + w])
    return total / ((w - 2) * (h - 2)), w, h

def busy_blocks(path):
    w, h, c, p = read_pnm(path)
    busy = blocks = 0
    line = w * c
    for y in range(0, h - 1, 2):
        for x in range(0, w - 1, 2):
            i = y * line + x * c
            a = p[i:i + c]
            blocks += 1
            if (p[i + c:i + 2 * c] != a or p[i + line:i + line + c] != a
                    or p[i + line + c:i + line + 2 * c] != a):
                busy += 1
    return busy, blocks

for scale in ("1.5", "2"):
    lap = ref = 0.0
    busy = blocks = 0
    print(f"ratio {scale}:")
    for name in names:
        l, w, h = laplacian(f"{folder}/{name}-{scale}.pgm")
        r, _, _ = laplacian(f"{folder}/{name}-{scale}-bicubic.pgm")
        b, n = busy_blocks(f"{folder}/{name}-{scale}.ppm")
        weight = (w - 2) * (h - 2)
        lap += l * weight
        ref += r * weight
        busy += b
        blocks += n
        print(f"  {name:8s} Laplacian ratio {l / r:5.2f}   non-flat 2x2 blocks {100 * b / n:5.1f} %")
    print(f"  {'all':8s} Laplacian ratio {lap / ref:5.2f}   non-flat 2x2 blocks {100 * busy / blocks:5.1f} %")
EOF
echo "screenshots and side-by-side crops in $out"
