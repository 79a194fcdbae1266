# Shared steps of the window-manager tests: an Xvfb display of its own,
# openbox on it, the program started from a copy of the program folder,
# and readers of the frames the window manager draws. Every process a test
# starts is ended by its id when the test ends; every wait is for a
# condition, bounded generously (a busy machine can take many seconds for
# what takes a fraction of one on an idle one).
set -u

WM_PIDS=()
WM_FAILS=0
WM_TMP=""

wm_say() { echo "wm: $*"; }
wm_fail() { echo "wm: FAIL: $*"; WM_FAILS=$((WM_FAILS + 1)); }

wm_cleanup() {
    local i
    for ((i = ${#WM_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${WM_PIDS[$i]}" 2>/dev/null
    done
    for ((i = ${#WM_PIDS[@]} - 1; i >= 0; i--)); do
        for _ in $(seq 1 20); do kill -0 "${WM_PIDS[$i]}" 2>/dev/null || break; sleep 0.1; done
        kill -9 "${WM_PIDS[$i]}" 2>/dev/null
    done
    [ -n "$WM_TMP" ] && rm -rf "$WM_TMP"
}
trap wm_cleanup EXIT

# Waits up to $1 tenths of a second for the command after it to succeed.
wm_wait() {
    local tenths=$1; shift
    local n
    for ((n = 0; n < tenths; n++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

wm_need_tools() {
    local t missing=()
    for t in Xvfb openbox xdotool xwininfo xprop; do
        command -v "$t" >/dev/null || missing+=("$t")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "wm: no X server can be started here: missing ${missing[*]} (scripts/install-deps installs them)"
        exit 1
    fi
}

# The screens of the display (WM_SCREENS: sizes side by side, "1280x1024"
# unless told; two sizes make two monitors of one Xinerama screen) and its
# window manager (WM_WM: openbox unless told, or icewm).
WM_SCREENS=${WM_SCREENS:-1280x1024}
WM_WM=${WM_WM:-openbox}

# Starts Xvfb with WM_SCREENS on a free display and the window manager on
# it; exports DISPLAY. Called again (after wm_stop_display) it starts a
# display anew, with the WM_SCREENS of then.
wm_start_display() {
    wm_need_tools
    [ -n "$WM_TMP" ] || WM_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-wm.XXXXXX")
    local fifo="$WM_TMP/displayfd" n
    : >"$fifo"
    n=$(echo "$WM_SCREENS" | wc -w)
    if [ "$n" -gt 1 ]; then
        # Monitors side by side: Xvfb lays them on one another, so the X
        # server's dummy driver holds one wide screen that RandR cuts into
        # monitors.
        command -v Xorg >/dev/null || { echo "wm: two monitors need Xorg's dummy driver (scripts/install-deps)"; exit 1; }
        wm_dummy_config >"$WM_TMP/xorg.conf"
        Xorg -config "$WM_TMP/xorg.conf" -logfile "$WM_TMP/xorg.log" -noreset -nolisten tcp -displayfd 7 \
            7>"$fifo" >"$WM_TMP/xvfb.log" 2>&1 &
    else
        Xvfb -displayfd 7 -screen 0 "${WM_SCREENS}x24" -nolisten tcp -noreset 7>"$fifo" 2>"$WM_TMP/xvfb.log" &
    fi
    WM_XVFB=$!
    WM_PIDS+=($WM_XVFB)
    if ! wm_wait 100 grep -q '[0-9]' "$fifo"; then
        echo "wm: no X server could be started (Xvfb):"; cat "$WM_TMP/xvfb.log"; exit 1
    fi
    export DISPLAY=":$(tr -dc 0-9 <"$fifo")"
    if [ "$n" -gt 1 ]; then
        local x=0 i=0 size output outputs
        output=$(xrandr | awk '/ connected/ { print $1; exit }')
        for size in $WM_SCREENS; do
            local w=${size%x*} h=${size#*x}
            # The first monitor takes the output; the others stand beside it.
            outputs=none
            [ "$i" = 0 ] && outputs=$output
            xrandr --setmonitor "monitor$i" "$w/$((w / 4))x$h/$((h / 4))+$x+0" "$outputs" >/dev/null ||
                { echo "wm: the monitors could not be set"; exit 1; }
            x=$((x + w)); i=$((i + 1))
        done
        wm_say "monitors: $(xrandr --listmonitors | tail -n +2 | awk '{ print $3 }' | tr '\n' ' ')"
    fi
    command -v "$WM_WM" >/dev/null || { echo "wm: no window manager $WM_WM (scripts/install-deps installs it)"; exit 1; }
    case "$WM_WM" in
        openbox) openbox --sm-disable >"$WM_TMP/wm.log" 2>&1 & ;;
        *) "$WM_WM" >"$WM_TMP/wm.log" 2>&1 & ;;
    esac
    WM_WMPID=$!
    WM_PIDS+=($WM_WMPID)
    if ! wm_wait 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        echo "wm: $WM_WM did not start on $DISPLAY:"; cat "$WM_TMP/wm.log"; exit 1
    fi
    # A window manager with a task bar tells the area it leaves free.
    wm_wait 50 sh -c 'xprop -root _NET_WORKAREA | grep -q "="' || true
    wm_say "display $DISPLAY ($WM_SCREENS) with $WM_WM"
}

# The configuration of a dummy X server as wide as WM_SCREENS side by side.
wm_dummy_config() {
    local w h
    read -r w h < <(echo "$WM_SCREENS" | tr ' ' '\n' | awk -Fx '{ w += $1; if ($2 > h) h = $2 } END { print w, h }')
    printf '%s\n' 'Section "ServerFlags"' '    Option "AutoAddDevices" "false"' '    Option "AutoEnableDevices" "false"' \
        '    Option "DontVTSwitch" "true"' 'EndSection' 'Section "Device"' '    Identifier "dummy"' '    Driver "dummy"' \
        '    VideoRam 131072' 'EndSection' 'Section "Monitor"' '    Identifier "monitor"' '    HorizSync 5.0-1000.0' \
        '    VertRefresh 5.0-200.0' \
        "    Modeline \"wide\" 100.00 $w $((w + 40)) $((w + 80)) $((w + 120)) $h $((h + 2)) $((h + 4)) $((h + 6))" \
        'EndSection' 'Section "Screen"' '    Identifier "screen"' '    Device "dummy"' '    Monitor "monitor"' \
        '    DefaultDepth 24' '    SubSection "Display"' '        Depth 24' '        Modes "wide"' \
        "        Virtual $w $h" '    EndSubSection' 'EndSection'
}

# Ends the display and its window manager (the program must have ended).
wm_stop_display() {
    local p
    for p in "$WM_WMPID" "$WM_XVFB"; do
        kill "$p" 2>/dev/null
        wm_wait 50 sh -c "! kill -0 $p 2>/dev/null" || kill -9 "$p" 2>/dev/null
    done
}

# A busy machine beside the test (WM_BUSY: that many processes spinning,
# or "cores" for one a core this test may run on; each ended by its id
# with the test, and by itself after 15 minutes).
wm_start_load() {
    local n=${WM_BUSY:-0} i
    [ "$n" = cores ] && n=$(nproc)
    for ((i = 0; i < n; i++)); do
        timeout 900 sh -c 'while :; do :; done' &
        WM_PIDS+=($!)
    done
    [ "$n" -gt 0 ] && wm_say "$n busy processes beside the program"
    return 0
}

# A copy of the program folder to run from (its settings file is the test's).
wm_program_folder() {
    WM_PROG="$WM_TMP/program"
    cp -r "$PROGRAM_DIR" "$WM_PROG"
    rm -f "$WM_PROG/Kestrune.INI"
}

# Sets option $1 of the copy's OPTIONS.OPT to the value $2 (the first 7
# characters of the line hold the value).
wm_set_option() {
    local file="$WM_PROG/OPTIONS.OPT"
    awk -v n="$1" -v v="$2" 'NR == n { printf "%-7s%s\n", v, substr($0, 8); next } { print }' "$file" \
        >"$file.new" && mv "$file.new" "$file"
}

# The first window whose name matches the pattern (exactly, as a regular
# expression), or nothing.
wm_find() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
wm_find_any() {
    xdotool search --name "$1" 2>/dev/null | head -n 1
}
wm_await() {
    local id=""
    for _ in $(seq 1 "${2:-100}"); do
        id=$(wm_find "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Starts the program and presses Continue in the splash; waits for the
# main window and the natal input window. Sets WM_APP.
wm_start_program() {
    (cd "$WM_PROG" && QT_QPA_PLATFORM=xcb exec ./Kestrune) >"$WM_TMP/program.log" 2>&1 &
    WM_APP=$!
    WM_PIDS+=($WM_APP)
    local splash n
    splash=$(wm_await '^Kestrune$' 600) || { wm_fail "the splash never showed"; cat "$WM_TMP/program.log"; return 1; }
    # Continue (Return) until the input windows show: a key typed before
    # the splash takes keys is lost.
    for ((n = 0; n < 12; n++)); do
        xdotool windowactivate --sync "$splash" 2>/dev/null
        xdotool key Return
        wm_wait 50 sh -c "! xwininfo -id $splash | grep -q IsViewable" && break
    done
    # A case may act here (WM_AFTER_SPLASH names a function of its own).
    [ -n "${WM_AFTER_SPLASH:-}" ] && "$WM_AFTER_SPLASH"
    wm_await '^Natal Input Data$' 600 >/dev/null || { wm_fail "the input windows never showed"; return 1; }
    MAIN=$(wm_main)
    # The frames are told after the show: the placements made for them.
    wm_settle
}

# Every window on the screen with its place and size (frames included),
# without names (the main window's caption tells the time), in one read.
wm_geometries() {
    xwininfo -root -tree 2>/dev/null | sed 's/"[^"]*"//g; s/([^)]*)//g'
}
# Waits until no window on the screen has moved, changed its size, come or
# gone for a second (every placement made for a frame told late has been
# made), at most $1 tenths of a second (a minute by default).
wm_settle() {
    local most=${1:-600} last="" now
    local still=0 start=$SECONDS
    while [ $((SECONDS - start)) -lt $((most / 10)) ]; do
        now=$(wm_geometries)
        if [ -n "$now" ] && [ "$now" = "$last" ]; then
            still=$((still + 1))
            [ "$still" -ge 4 ] && return 0
        else
            still=0
            last=$now
        fi
        sleep 0.25
    done
    wm_fail "the windows were still moving after $((most / 10)) s"
    return 1
}

wm_main() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$WM_APP" 2>/dev/null); do
        xprop -id "$id" WM_NAME | grep -q '= "Kestrune' && { echo "$id"; return; }
    done
}

# "x y w h" of a window's client area on the screen.
wm_client() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width:/ { w = $2 } /^  Height:/ { h = $2 }
        END { print x, y, w, h }'
}
# "left right top bottom" of the frame the window manager draws.
wm_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | awk 'NF == 4 { print; exit } END { if (NR == 0) print "0 0 0 0" }'
}
# "x y w h" of the outer frame.
wm_outer() {
    local c e
    c=$(wm_client "$1"); e=$(wm_extents "$1")
    echo "$c $e" | awk '{ print $1 - $5, $2 - $7, $3 + $5 + $6, $4 + $7 + $8 }'
}
# "x y w h" of the title bar (the top of the frame).
wm_titlebar() {
    local c e
    c=$(wm_client "$1"); e=$(wm_extents "$1")
    echo "$c $e" | awk '{ print $1 - $5, $2 - $7, $3 + $5 + $6, $7 }'
}
# Whether two rectangles "x y w h" overlap.
wm_overlap() {
    echo "$1 $2" | awk '{ exit !($1 < $5 + $7 && $5 < $1 + $3 && $2 < $6 + $8 && $6 < $2 + $4) }'
}
# "Normal", "Iconic" or "Withdrawn" from WM_STATE; the map state.
wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'
}
wm_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# The processor time the program has used so far (clock ticks).
wm_cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$WM_APP/stat" 2>/dev/null
}
# How often the program's main thread has gone to sleep.
wm_sleeps() {
    awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$WM_APP/status" 2>/dev/null
}
# Waits until the program has handled what it was sent: its main thread
# has woken and gone to sleep again, and its processor time stands still
# over three looks a twentieth of a second apart (at most ten seconds;
# the program's clock caption costs less than a tick).
wm_idle() {
    local last now still=0 n slept woke=0
    last=$(wm_cpu_ticks)
    slept=$(wm_sleeps)
    for ((n = 0; n < 200; n++)); do
        sleep 0.05
        now=$(wm_cpu_ticks)
        [ -n "$now" ] || return 0
        [ "$woke" = 1 ] || [ "$(wm_sleeps)" = "$slept" ] || woke=1
        if [ "$now" = "$last" ]; then
            still=$((still + 1))
            [ "$woke" = 1 ] && [ "$still" -ge 3 ] && return 0
        else
            still=0; last=$now
        fi
    done
    return 0
}

# Gives a window the input focus, as a user's click would.
wm_focus() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1
    wm_wait 50 sh -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $1 ]" || true
}

# Types a key into a window (focus first) and waits until the program has
# handled it.
wm_key() {
    local id=$1; shift
    wm_focus "$id"
    xdotool key --clearmodifiers "$@"
    wm_idle
}

# The first chart: OK in the natal input window (Enter presses it).
wm_first_chart() {
    local natal
    natal=$(wm_find '^Natal Input Data$')
    wm_key "$natal" Return
    DATA=$(wm_await 'zodiac\) - Data$' 600) || { wm_fail "no Data window after OK"; return 1; }
    wm_settle
}

# A screenshot of the whole screen as PNG.
wm_screenshot() {
    mkdir -p "$OUT_DIR"
    if command -v import >/dev/null && import -version >/dev/null 2>&1; then
        import -window root "$OUT_DIR/$1" 2>/dev/null && wm_say "picture $OUT_DIR/$1" && return
    fi
    wm_say "no picture $1: ImageMagick's import is not installed"
}

# Ends the program by File > Exit (F12 in the main window) and waits for it.
wm_exit_program() {
    wm_key "$MAIN" F12
    wm_wait 600 sh -c "! kill -0 $WM_APP 2>/dev/null" || wm_fail "the program did not end after F12"
}

wm_finish() {
    if [ "$WM_FAILS" -gt 0 ]; then
        echo "wm: $WM_FAILS check(s) failed"; exit 1
    fi
    echo "wm: passed"; exit 0
}
