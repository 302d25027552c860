# Sourced by the scripts that run Windows programs under Wine. Sets up the
# environment of one Wine prefix kept in TAVRINO_WINE_STATE (made once, warm
# afterwards) and finds Qt's and the mingw runtime's DLLs through WINEPATH.
#   TAVRINO_WINE_STATE   the folder of the prefix (required)
#   TAVRINO_QT_WINDOWS   the unpacked Qt for Windows (for its bin/ and plugins/)
: "${TAVRINO_WINE_STATE:?TAVRINO_WINE_STATE names the folder of the Wine prefix}"
mkdir -p "$TAVRINO_WINE_STATE/home" "$TAVRINO_WINE_STATE/tmp"
export WINEPREFIX="$TAVRINO_WINE_STATE/prefix" WINEARCH=win64 WINEDEBUG=-all
export HOME="$TAVRINO_WINE_STATE/home"
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
if [ -n "${TAVRINO_QT_WINDOWS:-}" ]; then
    mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    export WINEPATH="Z:${TAVRINO_QT_WINDOWS//\//\\}\\bin;Z:${mingw_runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
fi

# Makes the prefix on first use. Without an X display Wine's null driver
# keeps windows working with nothing drawn; with the default driver and no
# display a Qt program spins in its event loop.
wine_prepare_prefix() {
    if [ -f "$WINEPREFIX/.tavrino-ready" ]; then return 0; fi
    rm -rf "$WINEPREFIX"
    timeout 300 wineboot -i >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    timeout 60 wineserver -w
    touch "$WINEPREFIX/.tavrino-ready"
}

# Uses the X display when one is given (the window tests), else the null driver.
wine_use_display() {
    if [ -n "${DISPLAY:-}" ]; then
        timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f >/dev/null 2>&1
    else
        timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    fi
}
