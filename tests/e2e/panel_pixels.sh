# What the fare panel shows, read from the screen's pixels: sourced by the end-to-end scripts,
# which set panel, console, scale, work, screen_width, screen_height and a fail function.

# The first run's colours (0x00BBGGRR in the settings): lit segments 7525112, strip dots 65535.
lit_rgb='248 210 114'
dot_rgb='255 255 0'

# Prints one letter per fare cell 1..60 (L lit, . dark, ? a few lit pixels, - off the screen or
# under the console), then the number of lit dots on the strip and "blocks" when every dot is a
# square of scale × scale pixels standing alone.
panel_state() {
    local px py pw ph cx cy cw ch left right top bottom
    read -r px py pw ph < <(client_geometry "$panel")
    read -r cx cy cw ch < <(client_geometry "$console")
    read -r left right top bottom < <(frame_extents "$console")
    # From the strip's left edge and the top cell row to the last cell column and the strip's foot.
    local ex=$((px + 32 * scale)) ey=$((py + 40 * scale))
    local ex1=$((px + 666 * scale)) ey1=$((py + 251 * scale))
    ((ex1 <= screen_width)) || ex1=$screen_width
    ((ey1 <= screen_height)) || ey1=$screen_height
    local ew=$((ex1 - ex)) eh=$((ey1 - ey))
    import -window root "$work/screen.ppm"
    stream -map rgb -storage-type char -extract "${ew}x${eh}+${ex}+${ey}" "$work/screen.ppm" - |
        od -An -tu1 -v -w$((3 * ew)) |
        awk -v s="$scale" -v px="$px" -v py="$py" -v ex="$ex" -v ey="$ey" -v ew="$ew" -v eh="$eh" \
            -v cx0=$((cx - left)) -v cy0=$((cy - top)) -v cx1=$((cx + cw + right)) \
            -v cy1=$((cy + ch + bottom)) -v lit="$lit_rgb" -v dot="$dot_rgb" '
        BEGIN {
            split(lit, l, " "); split(dot, d, " ")
            split("95 153 210 268 326 383 441 499 556 614", left, " ")
            split("40 78 116 152 189 225", top, " ")
            for (k = 1; k <= 60; ++k) {
                c = (k - 1) % 10 + 1; r = int((k - 1) / 10) + 1
                x0[k] = px + left[c] * s; x1[k] = x0[k] + 52 * s
                y0[k] = py + top[r] * s; y1[k] = y0[k] + 20 * s
                under = x0[k] < cx1 && x1[k] > cx0 && y0[k] < cy1 && y1[k] > cy0
                seen[k] = x0[k] >= ex && x1[k] <= ex + ew && y1[k] <= ey + eh && !under
                count[k] = 0
            }
            sx0 = px + 32 * s; sx1 = sx0 + 35 * s; sy0 = py + 59 * s; sy1 = sy0 + 192 * s
            dots = 0
        }
        {
            y = ey + NR - 1
            for (k = 1; k <= 60; ++k)
                if (seen[k] && y >= y0[k] && y < y1[k])
                    for (x = x0[k]; x < x1[k]; ++x) {
                        i = 3 * (x - ex) + 1
                        if ($i == l[1] && $(i + 1) == l[2] && $(i + 2) == l[3]) ++count[k]
                    }
            if (y >= sy0 && y < sy1)
                for (x = sx0; x < sx1; ++x) {
                    i = 3 * (x - ex) + 1
                    if ($i == d[1] && $(i + 1) == d[2] && $(i + 2) == d[3]) {
                        on[x, y] = 1; ++dots
                    }
                }
        }
        END {
            cells = ""
            for (k = 1; k <= 60; ++k)
                cells = cells (!seen[k] ? "-" : count[k] >= 10 * s * s ? "L" : count[k] ? "?" : ".")
            # A dot with no lit pixel to its left or above starts a square; each square must be
            # whole with nothing lit around it, and the squares must hold every lit pixel.
            squares = 0; whole = 1
            for (key in on) {
                split(key, p, SUBSEP); x = p[1] + 0; y = p[2] + 0
                if (((x - 1, y) in on) || ((x, y - 1) in on)) continue
                ++squares
                for (i = 0; i < s; ++i)
                    for (j = 0; j < s; ++j)
                        if (!((x + i, y + j) in on)) whole = 0
                for (i = 0; i < s; ++i)
                    if (((x + s, y + i) in on) || ((x + i, y + s) in on) \
                        || ((x - 1, y + i) in on) || ((x + i, y - 1) in on)) whole = 0
            }
            print cells, dots, (whole && squares * s * s == dots ? "blocks" : "smeared")
        }'
}

# Whether the panel shows the cells (a letter per cell as panel_state prints them; cells off
# the screen are not compared) and the strip lit ("dots") or dark ("none").
panel_shows() {
    local cells=$1 strip=$2 seen dots squares
    last_seen=$(panel_state)
    read -r seen dots squares <<< "$last_seen"
    local k visible=0
    for ((k = 0; k < 60; ++k)); do
        [ "${seen:k:1}" = - ] && continue
        [ "${seen:k:1}" = "${cells:k:1}" ] || return 1
        visible=$((visible + 1))
    done
    ((visible >= 40)) || fail "only $visible fare cells are on the screen"
    [ "$squares" = blocks ] || fail "the strip's dots are not ${scale}×${scale} blocks"
    if [ "$strip" = dots ]; then ((dots > 0)); else ((dots == 0)); fi
}
