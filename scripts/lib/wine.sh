# Sourced after common.sh: the project's own Wine, in code page 1251, with a display.
#
# A desk is a prefix with its server and its display. Desk 0 is the one for everything; scripts/test adds copies of it,
# so that tests which need the keyboard focus can run side by side. What we start in the background gets no pipe of
# ours: it would keep whoever reads that pipe waiting.

wine_command=("$root/scripts/lib/run-i386" /usr/lib/wine/wine)
# Set only in the script that started the display.
xvfb_pid=

wine() { "${wine_command[@]}" "$@" 8>&-; }

quietly() { "$@" </dev/null >/dev/null 2>&1 8>&-; }

# await_output FILE PID: waits until a process in the background has written something; fails when it ends first.
await_output() {
    while [ ! -s "$1" ] && kill -0 "$2" 2>/dev/null; do sleep 0.05; done
    [ -s "$1" ]
}

stop_wine_server() {
    quietly wineserver -k || true
    quietly wineserver -w || true
}

stop_wine() {
    local pid
    for pid in "${desk_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_wine_server
    for pid in "${desk_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    : >"$WINEPREFIX.lock"
}

start_xvfb() {
    local number=$WINEPREFIX.display
    : >"$number"
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$number" </dev/null >/dev/null 2>&1 8>&- &
    xvfb_pid=$!
    await_output "$number" $xvfb_pid || fail "Xvfb did not start"
    DISPLAY=:$(cat "$number")
    export DISPLAY
}

# Starts a server that stays, and Wine's services. Under emulation they have been seen to hang as they start.
boot_wine() {
    quietly wineserver -p || true
    quietly timeout --foreground 150 "${wine_command[@]}" wineboot && return
    stop_wine_server
    return 1
}

set_registry_value() {
    local command=(wine reg add "HKCU\\Software\\Wine\\$1" /v "$2" /t "$3" /d "$4" /f)
    quietly "${command[@]}" || quietly "${command[@]}"
}

make_prefix() {
    say "Making the Wine prefix"
    for _ in 1 2 3; do
        rm -rf "$WINEPREFIX"
        # Debian's Wine does not find the fonts of its own package: that of dialogs, and the symbols of window frames.
        mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
        ln -s /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts"
        # A crash must end the program, not wait in a dialog.
        if boot_wine && set_registry_value WineDbg ShowCrashDialog REG_DWORD 0; then
            stop_wine_server
            touch "$WINEPREFIX/made"
            return
        fi
    done
    fail "Wine does not start"
}

# All but a few megabytes of a prefix are libraries that nobody changes.
copy_first_prefix() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX/drive_c/windows/temp"
    cp -a "$build"/wine/{*.reg,.update-timestamp,dosdevices} "$WINEPREFIX"
    cp -a "$build/wine/drive_c/users" "$WINEPREFIX/drive_c"
    find "$build/wine/drive_c/windows" -mindepth 1 -maxdepth 1 ! -name temp -exec cp -al -t "$WINEPREFIX/drive_c/windows" {} +
}

keep_desktop() {
    local program=$build/keep_desktop.exe source=$root/scripts/lib/keep_desktop.c ready=$WINEPREFIX.ready
    [ "$program" -nt "$source" ] || i686-w64-mingw32-gcc-posix "$source" -o "$program"
    : >"$ready"
    "${wine_command[@]}" "$program" </dev/null >"$ready" 2>/dev/null 8>&- &
    disown
    await_output "$ready" $! || fail "Wine's desktop did not start"
}

# start_wine [DESK]: gets Wine ready for this script and for all that it starts, and stops it when the script ends.
# Under CTest the desk is the one that the test was given.
start_wine() {
    local given=${CTEST_RESOURCE_GROUP_0_DESKS:-id:0}
    local desk=${1:-${given//[!0-9,]/}}
    desk=${desk%,*}
    local prefix=$build/wine
    [ "$desk" = 0 ] || prefix=$build/desks/$desk
    [ "${PLOTIX_WINE_STARTED:-}" != "$prefix" ] || return 0

    export PLOTIX_WINE_STARTED=$prefix WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    export FIREBIRD_LOCK=$build/firebird-lock
    mkdir -p "$build/locale" "$build/desks" "$FIREBIRD_LOCK"
    [ -d "$build/locale/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$build/locale/ru_RU.UTF-8"
    export LOCPATH=$build/locale
    { export LC_ALL=ru_RU.UTF-8; } 2>/dev/null

    # A prefix has one server and the server one display, so a second script shares those of the first.
    exec 8>>"$prefix.lock"
    if ! flock -n 8; then
        flock -s 8
        DISPLAY=$(cat "$prefix.lock")
        export DISPLAY
        return
    fi

    xvfb_pid= desk_pids=()
    trap stop_wine EXIT
    [ -n "${DISPLAY:-}" ] || start_xvfb
    echo "$DISPLAY" >"$prefix.lock"
    if [ "$desk" != 0 ]; then copy_first_prefix; elif [ ! -f "$prefix/made" ]; then make_prefix; fi
    boot_wine || boot_wine || boot_wine || fail "Wine does not start"
    # Xvfb has no window manager, so there Wine has to draw the frames itself, and not wait two seconds for one to
    # answer whenever a window is hidden.
    set_registry_value 'X11 Driver' Managed REG_SZ "$([ -n "$xvfb_pid" ] && echo N || echo Y)"
    keep_desktop
    flock -s 8
}

# start_desks COUNT FILE: as start_wine, with that many desks on displays of our own. FILE lists those that came up,
# for CTest.
start_desks() {
    unset DISPLAY
    start_wine 0
    # Where Wine was running already, it is not ours to add to.
    local count=$1 desk desks='{"id": "0"}'
    [ -n "$xvfb_pid" ] || count=1

    for ((desk = 1; desk < count; ++desk)); do
        : >"$build/desks/$desk.up"
        (
            unset DISPLAY
            start_wine $desk
            trap 'kill $!; exit' TERM
            sleep infinity 8>&- &
            echo up >"$build/desks/$desk.up"
            wait $!
        ) </dev/null >/dev/null 2>&1 &
        desk_pids[desk]=$!
    done
    for ((desk = 1; desk < count; ++desk)); do
        if await_output "$build/desks/$desk.up" "${desk_pids[desk]}"; then
            desks+=", {\"id\": \"$desk\"}"
        else
            say "Going on without desk $desk, which did not start"
        fi
    done
    echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"desks\": [$desks]}]}" >"$2"
}
