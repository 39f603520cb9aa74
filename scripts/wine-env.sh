# Sourced: points Wine at the build's own prefix and creates that prefix once.
# Expects BUILD_DIR (the build whose programs Wine runs); never touches ~/.wine.

export WINEPREFIX="$BUILD_DIR/wineprefix"
export LANG=ja_JP.UTF-8
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="

if [[ ! -f $WINEPREFIX/.zolt-prefix-ready ]]; then
    echo "Creating the Wine prefix $WINEPREFIX (once)"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    # A virtual desktop gives windows frames and makes hiding them fast.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver -w
    touch "$WINEPREFIX/.zolt-prefix-ready"
fi
