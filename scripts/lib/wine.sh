# Sourced after common.sh: the project's own Wine prefix, in code page 1251, with a display.

wine() {
    "$root/scripts/lib/run-i386" /usr/lib/wine/wine "$@" 8>&-
}

stop_wine_server() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

stop_wine() {
    stop_wine_server
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}

start_xvfb() {
    local number_file
    number_file=$(mktemp "$build/display.XXXXXX")
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$number_file" </dev/null >/dev/null 2>&1 8>&- &
    xvfb_pid=$!
    while [ ! -s "$number_file" ] && kill -0 "$xvfb_pid" 2>/dev/null; do sleep 0.05; done
    if [ ! -s "$number_file" ]; then
        say "Xvfb did not start"
        exit 1
    fi
    DISPLAY=:$(cat "$number_file")
    export DISPLAY
    rm -f "$number_file"
}

# Starts a server that stays, and Wine's services. Under emulation they have been seen to hang as they start.
boot_wine() {
    wineserver -p </dev/null >/dev/null 2>&1 8>&- || true
    timeout --foreground 120 "$root/scripts/lib/run-i386" /usr/lib/wine/wine wineboot </dev/null >/dev/null 2>&1 8>&- && return
    stop_wine_server
    return 1
}

make_prefix() {
    say "Making the Wine prefix"
    local try
    for try in 1 2 3; do
        rm -rf "$WINEPREFIX"
        # Debian's Wine does not find the fonts of its own package: the one for dialogs, and the symbols of window frames.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    ln -sf /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts"
        # A crash must end the program, not wait in a dialog.
        if boot_wine && wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1; then
            touch "$WINEPREFIX/complete"
            return
        fi
    done
    say "Wine does not start"
    exit 1
}

# Gets Wine ready for this script and for all that it starts, and stops it again when the script ends.
# Wine's server and services get no pipe of ours: they would keep whoever reads it waiting.
start_wine() {
    [ "${PLOTIX_WINE_STARTED:-}" != "$build" ] || return 0
    export PLOTIX_WINE_STARTED=$build
    export WINEPREFIX=$build/wine WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    export FIREBIRD_LOCK=$build/firebird-lock
    mkdir -p "$build/locale" "$FIREBIRD_LOCK"

    # A prefix has one server and the server one display, so a second script shares those of the first.
    exec 8>>"$build/wine.lock"
    local first=
    flock -n 8 && first=yes

    [ -d "$build/locale/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$build/locale/ru_RU.UTF-8"
    export LOCPATH=$build/locale
    { export LC_ALL=ru_RU.UTF-8; } 2>/dev/null

    if [ -z "$first" ]; then
        flock -s 8
        DISPLAY=$(cat "$build/wine.lock")
        export DISPLAY
        return
    fi

    trap stop_wine EXIT
    [ -n "${DISPLAY:-}" ] || start_xvfb
    echo "$DISPLAY" >"$build/wine.lock"
    if [ -f "$WINEPREFIX/complete" ]; then boot_wine || boot_wine; else make_prefix; fi
    # Xvfb has no window manager, so there Wine has to draw the frames itself, and not wait two seconds for one to
    # answer whenever a window is hidden.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$([ -n "${xvfb_pid:-}" ] && echo N || echo Y)" /f \
        </dev/null >/dev/null 2>&1
    flock -s 8
}
