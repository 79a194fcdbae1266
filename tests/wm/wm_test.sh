#!/usr/bin/env bash
# The program under a real window manager (openbox on its own Xvfb display):
#   wm_test.sh CASE PROGRAM_DIR OUTPUT_DIR
# Cases: startup, minimize, shortcuts, data_minimize, offscreen, meanings,
# restart, and those of wm_place_cases.sh. Each starts and ends its own
# display, window manager and program (WM_SCREENS, WM_WM and WM_BUSY in
# wm_lib.sh choose the screens, the window manager and a load beside it).
here=$(cd "$(dirname "$0")" && pwd)
CASE=${1:?case}
PROGRAM_DIR=${2:?program folder}
OUT_DIR=${3:?output folder}
. "$here/wm_lib.sh"

names_of_row=("^Natal Input Data$" "^Names$" "^Diurnal Input Data$" "^Tip of the Day$")

# No window's outer frame lies over the main window's menu bar or over any
# other window's title bar. Each window is read once: one line per window,
# "label;client x y w h;frame l r t b", read in one awk run.
window_line() {
    local label
    label=$(xdotool getwindowname "$1" | cut -c1-24)
    [ "$1" = "$MAIN" ] && label="main window"
    echo "$label;$(wm_client "$1");$(wm_extents "$1")"
}
check_clear() {
    local what=$1; shift
    local id lines="" out
    for id in "$@"; do lines+="$(window_line "$id")"$'\n'; done
    out=$(printf '%s' "$lines" | awk -F';' -v what="$what" '
        function over(ax, ay, aw, ah, bx, by, bw, bh) { return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah }
        {
            n++; name[n] = $1; split($2, c, " "); split($3, e, " ")
            ox[n] = c[1] - e[1]; oy[n] = c[2] - e[3]; ow[n] = c[3] + e[1] + e[2]; oh[n] = c[4] + e[3] + e[4]
            cx[n] = c[1]; cy[n] = c[2]; cw[n] = c[3]; ch[n] = c[4]; th[n] = e[3]
        }
        END {
            for (a = 1; a <= n; a++) for (b = 1; b <= n; b++) {
                if (a == b) continue
                if (a == 1 && over(ox[b], oy[b], ow[b], oh[b], cx[1], cy[1], cw[1], ch[1]))
                    print what ": " name[b] " covers the main window'"'"'s menu bar"
                if (over(ox[b], oy[b], ow[b], oh[b], ox[a], oy[a], ow[a], th[a]))
                    print what ": " name[b] " covers the title bar of " name[a]
            }
        }')
    [ -n "$lines" ] && printf '%s' "$lines" | sed 's/^/wm:   /'
    if [ -n "$out" ]; then
        while IFS= read -r line; do wm_fail "$line"; done <<<"$out"
    fi
}

case_startup() {
    wm_start_program || return
    local ids=("$MAIN") n id
    for n in "${names_of_row[@]}"; do
        id=$(wm_find "$n") || true
        [ -n "$id" ] || { wm_fail "no window $n at start"; continue; }
        ids+=("$id")
    done
    wm_screenshot startup.png
    check_clear "at start" "${ids[@]}"
    # The row stands below the main window, side by side from the left.
    local main_bottom natal names diurnal
    main_bottom=$(wm_outer "$MAIN" | awk '{ print $2 + $4 }')
    natal=$(wm_outer "${ids[1]}"); names=$(wm_outer "${ids[2]}"); diurnal=$(wm_outer "${ids[3]}")
    for r in "$natal" "$names" "$diurnal"; do
        [ "$(echo "$r" | awk '{ print $2 }')" -ge "$main_bottom" ] || wm_fail "a row window starts above the main window's bottom ($r, bottom $main_bottom)"
    done
    echo "$natal $names $diurnal" | awk '{ exit !($1 + $3 <= $5 && $5 + $7 <= $9) }' ||
        wm_fail "the natal window, the names list and the diurnal window do not stand side by side"
    # Raising the main window covers nothing of theirs either.
    wm_key "$MAIN" Escape
    check_clear "after raising the main window" "${ids[@]}"
    wm_first_chart || return
    wm_screenshot first_chart.png
    check_clear "after the first chart" "$MAIN" "$DATA"
    wm_exit_program
}

# Minimizes a window, then shows it again by a key typed in the main window.
minimize_then_show() {
    local pattern=$1 key=$2 id
    wm_key "$MAIN" "$key"
    id=$(wm_await "$pattern" 300) || { wm_fail "$key did not show $pattern"; return; }
    # A window manager that keeps to the window's hints (icewm) offers no
    # way to minimize a window without a minimize button: nothing to bring
    # back then.
    if ! xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q _NET_WM_ACTION_MINIMIZE; then
        wm_say "$pattern: $WM_WM lets no one minimize it"
        return
    fi
    xdotool windowminimize --sync "$id" 2>/dev/null
    wm_wait 300 sh -c "xprop -id $id WM_STATE | grep -q Iconic" || { wm_fail "$pattern could not be minimized"; return; }
    wm_key "$MAIN" "$key"
    id=$(wm_find_any "$pattern")
    if wm_wait 300 sh -c "xprop -id $id WM_STATE | grep -q Normal" && wm_viewable "$id"; then
        wm_say "$pattern: back after $key"
    else
        wm_fail "$pattern stays minimized after $key ($(wm_state "$id"))"
    fi
}

case_minimize() {
    wm_set_option 42 0
    wm_start_program || return
    wm_first_chart || return
    local entry
    for entry in 'zodiac\) - Data$:F2' 'Chartwheels$:F9' '^Synastry:ctrl+a' 'planet list:ctrl+F7' \
                 '^Delineation by Keywords$:ctrl+F2' '^Keywords$:ctrl+F1' '^Natal Chart Meanings$:ctrl+F6'; do
        minimize_then_show "${entry%:*}" "${entry##*:}"
    done
    # The Input menu (Alt+I) shows the input windows again.
    minimize_then_show '^Natal Input Data$' alt+i
    minimize_then_show '^Diurnal Input Data$' alt+i
    wm_exit_program
}

lastpage_sum() { md5sum "$WM_PROG/reports/LASTPAGE.TXT" 2>/dev/null | cut -c1-32; }

# Keys of the main window typed into another window act there only as the
# other window's own keys (or not at all).
keys_stay_in() {
    local pattern=$1; shift
    local id key before
    id=$(wm_await "$pattern" 300) || { wm_fail "no window $pattern to type into"; return; }
    local fails=$WM_FAILS
    for key in "$@"; do
        before=$(lastpage_sum)
        wm_key "$id" "$key"
        if ! kill -0 "$WM_APP" 2>/dev/null; then
            wm_fail "$key in $pattern ended the program"; return 1
        fi
        [ "$(lastpage_sum)" = "$before" ] || wm_fail "$key in $pattern ran a Data page of the main window"
        [ -z "$(wm_find '^Synastry')" ] || { wm_fail "$key in $pattern opened KestroLine"; xdotool windowclose "$(wm_find '^Synastry')" 2>/dev/null; }
        if [ -n "$(wm_find '^Tip of the Day$')" ]; then
            wm_fail "$key in $pattern opened the tip of the day"; xdotool windowclose "$(wm_find '^Tip of the Day$')" 2>/dev/null
        fi
    done
    [ "$WM_FAILS" = "$fails" ] && wm_say "$pattern: $* stayed there"
}

case_shortcuts() {
    wm_set_option 42 0
    wm_start_program || return
    wm_first_chart || return
    local main_keys=(ctrl+c ctrl+a F2 ctrl+d ctrl+v ctrl+t ctrl+F5 F12)
    # The dial and its symbols window (Display symbols, Alt+D in the dial).
    wm_key "$MAIN" ctrl+F7
    local dial symbols
    dial=$(wm_await 'planet list' 300) || { wm_fail "no dial window"; return; }
    wm_settle
    wm_key "$dial" alt+d
    symbols=$(wm_await '^Symbols$' 300) || { wm_fail "no symbols window"; return; }
    # Text selected in the legend: Ctrl+C copies it.
    local c
    c=$(wm_client "$symbols")
    xdotool mousemove $(echo "$c" | awk '{ print $1 + 40, $2 + 30 }') click 1
    wm_idle
    xdotool key ctrl+Home shift+End
    local before
    before=$(lastpage_sum)
    keys_stay_in '^Symbols$' ctrl+c
    if command -v xclip >/dev/null; then
        local copied
        copied=$(timeout 5 xclip -selection clipboard -o 2>/dev/null)
        if grep -qi cosmodynes <<<"$copied"; then
            wm_fail "Ctrl+C in the symbols legend ran the dual cosmodynes: ${copied:0:60}"
        elif [ -z "$copied" ]; then
            wm_say "NOTE: Ctrl+C in the symbols legend left the clipboard empty (selection not checked)"
        else
            wm_say "copied: ${copied:0:60}"
        fi
    fi
    keys_stay_in '^Symbols$' "${main_keys[@]}"
    keys_stay_in 'zodiac\) - Data$' ctrl+c ctrl+a F2 ctrl+d ctrl+v ctrl+t ctrl+F5
    wm_key "$MAIN" ctrl+F6
    keys_stay_in '^Natal Chart Meanings$' "${main_keys[@]}"
    wm_exit_program
}

case_data_minimize() {
    wm_set_option 42 0
    wm_start_program || return
    wm_first_chart || return
    xdotool windowminimize --sync "$DATA" 2>/dev/null
    wm_wait 300 sh -c "xprop -id $DATA WM_STATE | grep -q Iconic" || wm_fail "the Data window could not be minimized"
    wm_settle
    if wm_viewable "$MAIN" && [ "$(wm_state "$MAIN")" = "Normal" ]; then
        wm_say "the main window stays on the screen"
    else
        wm_fail "minimizing the Data window took the main window with it ($(wm_state "$MAIN"))"
    fi
    # F2 in the main window brings the Data window back.
    wm_key "$MAIN" F2
    wm_wait 300 sh -c "xprop -id $DATA WM_STATE | grep -q Normal" || wm_fail "F2 did not bring the Data window back"
    wm_exit_program
}

# Outer frame inside the 1280 x 1024 screen.
# Outer frame on the 1280 x 1024 screen: its title bar wholly, the rest at
# most a frame's width over an edge.
on_screen() {
    wm_outer "$1" | awk '{ exit !($1 >= 0 && $2 >= 0 && $1 + $3 <= 1288 && $2 + $4 <= 1032 && $2 + 22 <= 1024) }'
}

case_offscreen() {
    wm_set_option 42 0
    # Placements from a taller screen below this one's bottom, and from a
    # monitor left of it.
    printf '%s\r\n' '[Kestrune] - Do NOT change the order of these variables.' 'KestruneTop= 30000' \
        'KestruneLeft=-20000' 'DataTop= 30000' 'DataLeft= 25000' 'wheelsTop= 30000' 'wheelsLeft= 25000' \
        'wheels_90Top=-20000' 'wheels_90Left= 30000' >"$WM_PROG/Kestrune.INI"
    wm_start_program || return
    on_screen "$MAIN" || wm_fail "the main window stays off the screen: $(wm_outer "$MAIN")"
    wm_first_chart || return
    on_screen "$DATA" || wm_fail "the Data window stays off the screen: $(wm_outer "$DATA")"
    wm_say "main $(wm_outer "$MAIN"), Data $(wm_outer "$DATA")"
    # The wheel (F9) and the dial (Ctrl+F7) kept off the screen as well.
    local entry id
    for entry in 'Chartwheels$:F9' 'planet list:ctrl+F7'; do
        wm_key "$MAIN" "${entry##*:}"
        id=$(wm_await "${entry%:*}" 300) || { wm_fail "${entry##*:} showed no window"; continue; }
        wm_settle
        on_screen "$id" || wm_fail "the window of ${entry##*:} stays off the screen: $(wm_outer "$id")"
        wm_say "${entry##*:}: $(wm_outer "$id")"
    done
    wm_exit_program
}

case_meanings() {
    wm_set_option 42 0
    wm_start_program || return
    local m k
    wm_key "$MAIN" ctrl+F6
    m=$(wm_await '^Natal Chart Meanings$' 300) || { wm_fail "Ctrl+F6 showed no meanings window"; return; }
    wm_key "$MAIN" ctrl+F2
    k=$(wm_await '^Delineation by Keywords$' 300) || { wm_fail "Ctrl+F2 showed no keyword texts window"; return; }
    wm_first_chart || return
    wm_screenshot meanings_before_data.png
    local id
    for id in "$m" "$k"; do
        wm_overlap "$(wm_outer "$id")" "$(wm_outer "$DATA")" &&
            wm_fail "the Data window opened over $(xdotool getwindowname "$id") ($(wm_outer "$id") against $(wm_outer "$DATA"))"
        on_screen "$id" || wm_fail "$(xdotool getwindowname "$id") is not wholly on the screen"
        check_clear "beside the Data window" "$MAIN" "$id"
    done
    wm_exit_program
}

# Start, move the windows, exit; start and exit twice more: the settings
# file is the same byte for byte after each later run.
case_restart() {
    wm_set_option 42 0
    wm_start_program || return
    wm_first_chart || return
    xdotool windowmove --sync "$MAIN" 60 40 2>/dev/null
    xdotool windowmove --sync "$DATA" 120 200 2>/dev/null
    wm_settle
    wm_key "$DATA" F2
    wm_exit_program
    cp "$WM_PROG/Kestrune.INI" "$WM_TMP/first.INI"
    local run
    for run in 2 3; do
        wm_start_program || return
        [ "$run" = 3 ] && { wm_first_chart || return; }
        wm_exit_program
        if cmp -s "$WM_TMP/first.INI" "$WM_PROG/Kestrune.INI"; then
            wm_say "run $run: Kestrune.INI unchanged"
        else
            wm_fail "run $run changed Kestrune.INI:"; diff "$WM_TMP/first.INI" "$WM_PROG/Kestrune.INI" | tr -d '\r'
            cp "$WM_PROG/Kestrune.INI" "$WM_TMP/first.INI"
        fi
    done
}

case_finish() { wm_finish; }

. "$here/wm_place_cases.sh"

wm_start_display
wm_start_load
wm_program_folder
"case_$CASE"
wm_finish
