# The rule of placement under a real window manager, on the screens people
# have: every window the program opens stands wholly on one screen's free
# area, covers no other window's title bar and not the main window's menu
# bar, and its own title bar lies under no part of the main window.
# Sourced by wm_test.sh (cases walk, monitors, saved_values, restarts,
# late_frames, screen_change).

# "x y w h" of each monitor's free area: the monitors RandR tells (the
# whole root where it tells none), each cut to the window manager's work
# area. Read once a display (WM_AREAS), as it does not change.
wm_free_areas() {
    [ -n "${WM_AREAS:-}" ] && [ "${WM_AREAS_OF:-}" = "$DISPLAY" ] && { echo "$WM_AREAS"; return; }
    local work heads
    work=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | awk '{ print $1, $2, $3, $4 }')
    heads=$(xrandr --listmonitors 2>/dev/null | awk 'NR > 1 { split($3, g, /[\/x+]/); print g[5], g[6], g[1], g[3] }')
    [ -n "$heads" ] || heads=$(xwininfo -root | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print 0, 0, w, h }')
    [ -n "$work" ] || work="0 0 100000 100000"
    WM_AREAS=$(echo "$heads" | awk -v work="$work" '{
        split(work, a, " "); x = ($1 > a[1]) ? $1 : a[1]; y = ($2 > a[2]) ? $2 : a[2]
        r = ($1 + $3 < a[1] + a[3]) ? $1 + $3 : a[1] + a[3]; b = ($2 + $4 < a[2] + a[4]) ? $2 + $4 : a[2] + a[4]
        if (r > x && b > y) print x, y, r - x, b - y }')
    WM_AREAS_OF=$DISPLAY
    echo "$WM_AREAS"
}

# "client x y w h;frame l r t b;name" of a window, from two readers.
win_info() {
    local c p
    c=$(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }')
    p=$(xprop -id "$1" _NET_FRAME_EXTENTS WM_NAME 2>/dev/null)
    echo "$c;$(awk -F' = ' '/^_NET_FRAME_EXTENTS/ { gsub(",", "", $2); e = $2 }
        /^WM_NAME/ { n = substr($2, 2, 30); sub(/"$/, "", n) } END { if (e == "") e = "0 0 0 0"; print e ";" n }' <<<"$p")"
}

# The program's windows the window manager manages and shows. A search
# made while a window of the display is being destroyed (a box just
# closed) can fail whole and find nothing, so it is made again, for up to
# five seconds, until it finds the main window, which stays on the screen
# throughout the cases that read this.
program_windows() {
    local id ids try
    for ((try = 0; try < 50; try++)); do
        ids=$(xdotool search --onlyvisible --pid "$WM_APP" 2>/dev/null | sort -u)
        [ -z "${MAIN:-}" ] || grep -qx "$MAIN" <<<"$ids" && break
        sleep 0.1
    done
    # Told beside the output (which callers read): how often it was made.
    [ "$try" -gt 0 ] && echo "wm: NOTE: the program's windows were searched $((try + 1)) times" >&2
    for id in $ids; do
        xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Normal' && echo "$id"
    done
}

# Waits (at most 8 s) until a window's frame has stood still for 0.6 s.
frame_settles() {
    frames_settle 3 "$1"
}

# Waits (at most 8 s) until the frames of the windows after $1 have stood
# still for $1 looks a fifth of a second apart.
frames_settle() {
    local looks=$1 last="" now same=0 id
    shift
    for _ in $(seq 1 40); do
        now=""
        for id in "$@"; do now+="$(win_info "$id")|"; done
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge "$looks" ] && return 0
        else
            same=0; last=$now
        fi
        sleep 0.2
    done
    return 1
}

# Checks one window against the rule among the program's windows on the
# screen now. One line per window, read in one awk run.
rule_check() {
    local what=$1 id=$2 o lines
    lines="new;$(win_info "$id")"$'\n'
    for o in $(program_windows); do
        [ "$o" = "$id" ] && continue
        local role=other
        [ "$o" = "$MAIN" ] && role=main
        lines+="$role;$(win_info "$o")"$'\n'
    done
    local areas out
    areas=$(wm_free_areas | tr '\n' ';')
    out=$(printf '%s' "$lines" | awk -F';' -v what="$what" -v areas="$areas" '
        function over(ax, ay, aw, ah, bx, by, bw, bh) { return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah }
        {
            n++; role[n] = $1; name[n] = $4; split($2, c, " "); split($3, e, " ")
            ox[n] = c[1] - e[1]; oy[n] = c[2] - e[3]; ow[n] = c[3] + e[1] + e[2]; oh[n] = c[4] + e[3] + e[4]
            cx[n] = c[1]; cy[n] = c[2]; cw[n] = c[3]; ch[n] = c[4]; th[n] = e[3]
        }
        END {
            inside = 0; k = split(areas, A, ";")
            for (i = 1; i <= k; i++) {
                if (split(A[i], a, " ") < 4) continue
                if (ox[1] >= a[1] && oy[1] >= a[2] && ox[1] + ow[1] <= a[1] + a[3] && oy[1] + oh[1] <= a[2] + a[4]) inside = 1
            }
            if (!inside) print what ": " name[1] " (" ox[1] "," oy[1] " " ow[1] "x" oh[1] ") is not wholly on one screen'"'"'s free area (" areas ")"
            for (b = 2; b <= n; b++) {
                if (role[b] == "main" && over(ox[1], oy[1], ow[1], oh[1], cx[b], cy[b], cw[b], ch[b]))
                    print what ": " name[1] " covers the main window'"'"'s menu bar"
                if (over(ox[1], oy[1], ow[1], oh[1], ox[b], oy[b], ow[b], th[b]))
                    print what ": " name[1] " covers the title bar of " (role[b] == "main" ? "the main window" : name[b])
                if (role[b] == "main" && over(ox[1], oy[1], ow[1], th[1], ox[b], oy[b], ow[b], oh[b]))
                    print what ": the title bar of " name[1] " lies under the main window"
            }
        }')
    printf '%s' "$lines" | sed 's/^/wm:   /'
    if [ -n "$out" ]; then
        while IFS= read -r line; do wm_fail "$line"; done <<<"$out"
    fi
}

# Closes a window the walk opened: the window manager's close (Alt+F4),
# Esc, and Return for a box that answers neither.
close_window() {
    local id=$1 k
    for k in alt+F4 Escape Return; do
        wm_viewable "$id" || return 0
        xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id" >/dev/null 2>&1
        xdotool key --clearmodifiers "$k"
        wm_wait 15 sh -c "! xwininfo -id $id 2>/dev/null | grep -q IsViewable"
    done
    wm_viewable "$id" && wm_say "NOTE: could not close $(xdotool getwindowname "$id")"
    return 0
}

# Opens one menu item by its keys, typed in the main window, checks every
# window it opens (and every box those open) and closes them again.
walk_item() {
    local label=$1 keys=$2 before id new="" k found=0 started=$SECONDS
    before=" $(program_windows | tr '\n' ' ') "
    wm_focus "$MAIN"
    for k in $keys; do xdotool key --clearmodifiers "$k"; wm_idle; done
    for _ in $(seq 1 40); do
        new=""
        for id in $(program_windows); do [[ "$before" == *" $id "* ]] || new+="$id "; done
        [ -n "$new" ] && { found=1; break; }
        sleep 0.1
    done
    if [ "$found" = 0 ]; then
        wm_say "$label: opened no window of its own"
        return
    fi
    # A window that opens a box at once: the box too, once the program has
    # opened all it opens.
    wm_idle
    new=""
    for id in $(program_windows); do [[ "$before" == *" $id "* ]] || new+="$id "; done
    # Placed, then perhaps placed again once its frame is known: the
    # program follows a frame until it has stood for half a second, so
    # the frames must stand still for more than a second.
    # shellcheck disable=SC2086
    frames_settle 6 $new || wm_say "NOTE: the frames of $label never stood still"
    for id in $new; do rule_check "$label" "$id"; done
    local pass
    for pass in 1 2 3; do
        new=""
        for id in $(program_windows); do [[ "$before" == *" $id "* ]] || new+="$id "; done
        [ -z "$new" ] && break
        # The last opened (a box over its window) first; never the main
        # window, which no menu item opens.
        for id in $(echo "$new" | tr ' ' '\n' | tac); do [ "$id" = "$MAIN" ] || close_window "$id"; done
    done
    kill -0 "$WM_APP" 2>/dev/null || { wm_fail "$label: the program ended"; return 1; }
    wm_say "$label: checked ($((SECONDS - started)) s)"
}

# Every item of the main window's menus that opens a window, by its
# shortcut or by the menu's and the item's mnemonics. (The Data pages and
# the help texts show in the Data window.) Some ask for a date or a number
# of days in a box first.
walk_items=(
    "File > Make new .FIL file|ctrl+n"
    "Option Settings|alt+o" "Planetary Option Settings|alt+p" "Header|alt+e"
    "Wheels > Natal|F9" "Wheels > Transits|F8" "Wheels > Progressed vs Natal|shift+F12"
    "Wheels > Transits vs Natal|F11" "Wheels > KestroLine|ctrl+a" "Wheels > 90d wheel - natal|ctrl+F7"
    "Wheels > 90d wheel - natal vs transit|ctrl+F8" "Wheels > Test single wheel|ctrl+q"
    "Wheels > Test dual wheel|ctrl+w" "Wheels > Test 90d single wheel|ctrl+e" "Wheels > Test 90d dual wheel|ctrl+y"
    "Meanings > Natal|ctrl+F6" "Keywords > General|ctrl+F1" "Keywords > Keyword System|ctrl+F2"
    "Reports > Natal Report|ctrl+F3" "Reports > Transit Report|ctrl+F4"
    "Help > Tip of the Day|ctrl+t" "Help > About|alt+h u"
)

# The walk on the display's screen (WM_SCREENS): after the first chart,
# every item one after another; the dial and its symbols window as well.
case_walk() {
    wm_set_option 42 0
    wm_start_program || return
    wm_first_chart || return
    rule_check "the Data window" "$DATA"
    local entry
    for entry in "${walk_items[@]}"; do
        walk_item "${entry%%|*}" "${entry##*|}" || return
    done
    # The dial's symbols window (Alt+D in the dial) with the input windows
    # shown (Alt+I).
    wm_key "$MAIN" alt+i
    wm_await '^Natal Input Data$' 50 >/dev/null || wm_fail "Alt+I showed no input window"
    local dial symbols
    wm_key "$MAIN" ctrl+F7
    dial=$(wm_await 'planet list' 80) || { wm_fail "no dial window"; return; }
    frame_settles "$dial"
    rule_check "the dial beside the input windows" "$dial"
    wm_key "$dial" alt+d
    symbols=$(wm_await '^Symbols$' 80) || { wm_fail "no symbols window"; return; }
    frame_settles "$symbols"
    rule_check "the dial's symbols window" "$symbols"
    wm_screenshot "walk_${WM_SCREENS// /_}.png"
    wm_exit_program
}

# Placements kept on a second monitor, then that monitor gone: the main
# window, the Data window and the wheel come back clear of one another.
case_monitors() {
    wm_set_option 42 0
    wm_start_program || return
    wm_first_chart || return
    wm_key "$MAIN" F9
    local wheel
    wheel=$(wm_await 'Chartwheels$' 80) || { wm_fail "F9 showed no wheel"; return; }
    frame_settles "$wheel"
    local second_x
    second_x=$(echo "$WM_SCREENS" | awk '{ split($1, s, "x"); print s[1] }')
    # The wheel level with the main window, right of it: brought back to
    # the one screen there is, both land on its right edge.
    xdotool windowmove --sync "$MAIN" $((second_x + 100)) 60 2>/dev/null
    xdotool windowmove --sync "$wheel" $((second_x + 700)) 70 2>/dev/null
    xdotool windowmove --sync "$DATA" $((second_x + 100)) 200 2>/dev/null
    wm_idle
    wm_key "$wheel" Escape
    wm_exit_program
    wm_say "kept: $(tr -d '\r' <"$WM_PROG/Kestrune.INI" | grep -E '^(Kestrune|Data|wheels)(Top|Left)' | tr '\n' ' ')"
    wm_stop_display
    WM_SCREENS=${WM_SCREENS%% *}
    wm_start_display
    wm_start_program || return
    rule_check "the main window, its monitor gone" "$MAIN"
    wm_first_chart || return
    frame_settles "$DATA"
    rule_check "the Data window, its monitor gone" "$DATA"
    wm_key "$MAIN" F9
    wheel=$(wm_await 'Chartwheels$' 80) || { wm_fail "F9 showed no wheel"; return; }
    frame_settles "$wheel"
    rule_check "the wheel, its monitor gone" "$wheel"
    wm_screenshot monitor_gone.png
    wm_exit_program
}

# Values typed into the settings file by hand, each in range: a wheel and
# a dial over the main window's menu bar, a Data window over its title.
case_saved_values() {
    wm_set_option 42 0
    printf '%s\r\n' '[Kestrune] - Do NOT change the order of these variables.' 'KestruneTop= 0' \
        'KestruneLeft= 0' 'DataTop= 150' 'DataLeft= 600' 'wheelsTop= 0' 'wheelsLeft= 4500' \
        'wheelsHeight= 7500' 'wheelsWidth= 7500' 'wheels_90Top= 300' 'wheels_90Left= 1500' \
        'display_symbolsTop= 0' 'display_symbolsLeft= 0' >"$WM_PROG/Kestrune.INI"
    wm_start_program || return
    wm_first_chart || return
    frame_settles "$DATA"
    rule_check "the Data window kept over the main window" "$DATA"
    local entry id
    for entry in 'Chartwheels$:F9:wheel' 'planet list:ctrl+F7:dial'; do
        local pattern=${entry%%:*} rest=${entry#*:}
        wm_key "$MAIN" "${rest%%:*}"
        id=$(wm_await "$pattern" 80) || { wm_fail "${rest%%:*} showed no window"; continue; }
        frame_settles "$id"
        rule_check "the ${rest##*:} kept over the menu bar" "$id"
        close_window "$id"
    done
    wm_exit_program
}

# Starts and exits again and again after a first start and exit: $1
# starts, each told as "start N$2" and, when $3 names a function, that
# function acting just after the splash (WM_AFTER_SPLASH, with WM_RUN the
# start's number). Each start's row stands clear of the main window's menu
# bar and of one another's title bars, and each exit leaves the settings
# file byte for byte what the first one wrote.
restart_again() {
    local tries=$1 told=$2 after=${3:-} same=0 n id ids what
    wm_set_option 42 0
    wm_start_program || return
    wm_exit_program
    cp "$WM_PROG/Kestrune.INI" "$WM_TMP/first.INI"
    WM_AFTER_SPLASH=$after
    for ((WM_RUN = 1; WM_RUN <= tries; WM_RUN++)); do
        what="start $WM_RUN$told"
        wm_start_program || break
        ids=("$MAIN")
        for n in "${names_of_row[@]:0:3}"; do
            id=$(wm_find "$n") || true
            [ -n "$id" ] && ids+=("$id")
        done
        for id in "${ids[@]}"; do frame_settles "$id"; done
        check_clear "$what" "${ids[@]}"
        [ "$WM_RUN" = "$tries" ] && wm_screenshot "${CASE}_${WM_WM}.png"
        wm_exit_program
        if cmp -s "$WM_TMP/first.INI" "$WM_PROG/Kestrune.INI"; then
            same=$((same + 1))
        else
            wm_fail "$what changed Kestrune.INI:"; diff "$WM_TMP/first.INI" "$WM_PROG/Kestrune.INI" | tr -d '\r'
            cp "$WM_PROG/Kestrune.INI" "$WM_TMP/first.INI"
        fi
    done
    WM_AFTER_SPLASH=
    wm_say "Kestrune.INI byte-equal after $same of $tries starts$told"
}

# Start and exit again and again (WM_TRIES times, 8 unless told; under
# WM_BUSY a busy machine beside it).
case_restarts() {
    restart_again "${WM_TRIES:-8}" ""
}

# A window manager that tells the frames late: it stands still (stopped)
# for a while just after the splash, longer than the program waits for the
# main window's frame, so the start-up row is placed before any frame is
# known and every frame comes at once afterwards, in the window manager's
# order (WM_TRIES starts, 4 unless told; each frozen for 0.5 to 3 s).
freeze_window_manager() {
    local tenths=$(( (WM_RUN % 6) * 5 + 5 ))
    kill -STOP "$WM_WMPID"
    ( sleep "$((tenths / 10)).$((tenths % 10))"; kill -CONT "$WM_WMPID" ) &
    WM_PIDS+=($!)
}

case_late_frames() {
    restart_again "${WM_TRIES:-4}" ", frames told late" freeze_window_manager
}

# Settings kept on the display's screen (1920 x 1080) with the main window
# at its bottom edge, then the program started on 1366 x 768: every window
# takes a place that keeps the rule there, the wheel clear of the main
# window's title and menu bars and of the Data window's title bar.
case_screen_change() {
    wm_set_option 42 0
    wm_start_program || return
    wm_first_chart || return
    xdotool windowmove --sync "$MAIN" 500 2000 2>/dev/null
    wm_settle
    wm_key "$MAIN" F9
    wm_await 'Chartwheels$' 80 >/dev/null || { wm_fail "F9 showed no wheel"; return; }
    wm_settle
    wm_exit_program
    wm_say "kept: $(tr -d '\r' <"$WM_PROG/Kestrune.INI" | grep -E '^(Kestrune|Data|wheels)' | tr '\n' ' ')"
    wm_stop_display
    WM_SCREENS=1366x768
    wm_start_display
    wm_start_program || return
    rule_check "the main window on the smaller screen" "$MAIN"
    wm_first_chart || return
    rule_check "the Data window on the smaller screen" "$DATA"
    local wheel
    wm_key "$MAIN" F9
    wheel=$(wm_await 'Chartwheels$' 80) || { wm_fail "F9 showed no wheel"; return; }
    frame_settles "$wheel"
    wm_settle
    rule_check "the wheel on the smaller screen" "$wheel"
    wm_screenshot screen_change.png
    wm_exit_program
}
