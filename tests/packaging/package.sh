# package.sh: builds the Debian package with CPack, checks it with lintian, unpacks it with dpkg -x
# into a temporary root (the package is never installed) and runs the tools from there: every
# program's --version, the menu entries, the manual pages, and the launchers under X with HOME and
# XDG_DATA_HOME in a temporary folder: the working folder is prepared and the editor's window opens
# on the sample level, and a second start keeps what the user changed there and opens a new level,
# in the window size asked for.
# Needs KVL_CPACK and KVL_CMAKE (the commands), KVL_VERSION and the end-to-end tests' variables.
source "$(dirname "$0")/../e2e/lib.sh"
: "${KVL_CPACK:?}" "${KVL_CMAKE:?}" "${KVL_VERSION:?}"

tmp=$(mktemp -d /tmp/kvlpackage.XXXXXX)
trap 'stop_program; rm -rf "$tmp"' EXIT
deb=$tmp/kvl3-tools_${KVL_VERSION}_$(dpkg --print-architecture).deb
root=$tmp/root

"$KVL_CPACK" -G DEB -B "$tmp" --config "$KVL_BUILD_DIR/CPackConfig.cmake" >"$tmp/cpack.txt" 2>&1
check "cpack writes $(basename "$deb")" test -f "$deb" || { cat "$tmp/cpack.txt"; finish; }
check "the package's library dependencies come from dpkg-shlibdeps" \
    sh -c "dpkg-deb -f '$deb' Depends | grep -q 'liballegro4.4 (>= '"
lintian --fail-on error "$deb" >"$tmp/lintian.txt" 2>&1
check "lintian reports no error" test $? -eq 0
grep -v "running with root privileges" "$tmp/lintian.txt"

dpkg -x "$deb" "$root"
bin=$root/usr/bin
for program in kvl3lev_v2 kvl3mod kvl3-level kvl3-model; do
    check "the package holds $program" test -x "$bin/$program"
done
# Every program, and the command-line tool when it is built, shows the one version of the tools.
for program in "$bin"/*; do
    name=$(basename "$program")
    check "$name --version from the unpacked root" \
        test "$(env -u DISPLAY "$program" --version)" = "$name (KVL3 content tools) $KVL_VERSION"
    page=$root/usr/share/man/man1/$name.1.gz
    check "man -l shows the manual page of $name without warnings" \
        sh -c "MANWIDTH=80 man --warnings -l '$page' 2>'$tmp/man.txt' | grep -q '^NAME' && ! test -s '$tmp/man.txt'"
    case $name in
        kvl3tool) ;;
        *) check "the manual page of $name names the window options" \
               sh -c "MANWIDTH=80 man -l '$page' 2>/dev/null | grep -q -e '--window WIDTHxHEIGHT' && MANWIDTH=80 man -l '$page' | grep -q -e '--fullscreen'" ;;
    esac
done
for entry in "$root"/usr/share/applications/*.desktop; do
    name=$(basename "$entry" .desktop)
    check "$name.desktop validates" desktop-file-validate "$entry"
    check "$name.desktop starts $name" grep -qx "Exec=$name" "$entry"
    check "$name has its menu icon" test -s "$root/usr/share/icons/hicolor/48x48/apps/$name.png"
done

# launch <launcher> [arguments]: starts it from the unpacked root with HOME (and XDG_DATA_HOME when
# it is set) in the temporary folder; the launcher execs the editor, so $program_pid is the
# editor's, and the editor keeps the run's frame file, which lib.sh's waits read.
launch()
{
    rm -f "$framefile"
    KVL_FRAMEFILE=$framefile "$bin/$1" "${@:2}" >"$tmp/stdout.txt" 2>"$tmp/stderr.txt" &
    program_pid=$!
}
# the_editor_runs_in <folder> <title> [picture]: its window opens (its picture taken as
# $shots/<picture>.png when named), it runs in that folder, Esc ends it with 0.
the_editor_runs_in()
{
    check "the window \"$2\" opens" wait_window "$2" || cat "$tmp/stderr.txt" >&2
    [ -n "${3:-}" ] && shot "$3"
    check "the editor runs in $1" test "$(readlink "/proc/$program_pid/cwd")" = "$1"
    # Esc is held until the editor ends: a frame of a busy machine can outlast a short press.
    xdotool keydown Escape
    wait_exit 20
    xdotool keyup Escape
    check "Esc ends it with status 0 (got $exit_status)" test "$exit_status" -eq 0
}

export HOME=$tmp/home XDG_DATA_HOME=$tmp/data
mkdir -p "$HOME"
work=$XDG_DATA_HOME/kvl3/work
launch kvl3-level
the_editor_runs_in "$work" 'KVL3 Level Editor \(Ver 2\.0\)' first-start
check "the first start of the fresh working folder opens the sample level" grep -q "Loaded sample.map" "$tmp/stderr.txt"
check "and shows it" test "$(mean_brightness "$shots/first-start.png")" -gt 60
check "in the largest usual window that fits the screen" test "${win_w}x${win_h}" = 800x600
for f in font.dat maintext.dat animations.dat sample.map textures/night.dat models/dude.mdl models/maintext.dat; do
    check "the working folder holds $f" test -s "$work/$f"
done
check "the launcher says where the working folder is" grep -q "preparing the working folder $work" "$tmp/stderr.txt"

# The user changes a level and deletes a model; the next start keeps the one and brings back the other.
echo "the user's own cube set" >"$work/sample.cub"
rm "$work/models/dude.mdl"
launch kvl3-level --window 1000x700
the_editor_runs_in "$work" 'KVL3 Level Editor \(Ver 2\.0\)'
check "the next start opens a new level" sh -c "! grep -q 'Loaded' '$tmp/stderr.txt'"
check "in the window asked for" test "${win_w}x${win_h}" = 1000x700
check "a file the user changed is kept" test "$(cat "$work/sample.cub")" = "the user's own cube set"
check "a file the user deleted is back" cmp -s "$work/models/dude.mdl" "$root/usr/share/kvl3/content/models/dude.mdl"
check "the launcher is quiet once the folder is there" sh -c "! grep -q preparing '$tmp/stderr.txt'"

# Without XDG_DATA_HOME the working folder is in ~/.local/share; the model editor starts in models/.
unset XDG_DATA_HOME
launch kvl3-model
the_editor_runs_in "$HOME/.local/share/kvl3/work/models" 'KVL 3 Model Editor'

# Installed by cmake into ~/.local, the starter content and the working folder share
# ~/.local/share/kvl3. Without a display the editor ends at once, after the folder is prepared.
export HOME=$tmp/home-local
"$KVL_CMAKE" --install "$KVL_BUILD_DIR" --prefix "$HOME/.local" >/dev/null
env -u DISPLAY "$HOME/.local/bin/kvl3-level" >/dev/null 2>"$tmp/stderr.txt"
check "kvl3-level installed into ~/.local prepares the working folder" test -s "$HOME/.local/share/kvl3/work/sample.map"
check "and starts the editor there" grep -q "no display" "$tmp/stderr.txt" || cat "$tmp/stderr.txt"
finish
