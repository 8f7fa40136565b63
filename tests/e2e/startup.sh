# startup.sh: each program opens its window, shows frames and ends with status 0 on Esc; missing
# files and a missing display end it with status 1 and a clear message.
source "$(dirname "$0")/lib.sh"

for program in kvl3lev_v2 kvl3mod; do
    case $program in
        kvl3lev_v2) title="KVL3 Level Editor \\(Ver 2\\.0\\)" ;; # xdotool matches a regular expression
        kvl3mod) title="KVL 3 Model Editor" ;;
    esac
    prepare_work
    start_program $program
    check "$program opens its window" wait_window "$title" || grep -v ALSA "$work/stderr.txt" >&2
    screenshot "$work/shot.png"
    check "$program shows frames (screenshot taken)" test -s "$work/shot.png"
    press Escape
    wait_exit
    check "$program ends with status 0 on Esc (got $exit_status)" test "$exit_status" -eq 0

    rm "$work/maintext.dat"
    start_program $program
    wait_exit
    check "$program without maintext.dat ends with status 1 (got $exit_status)" test "$exit_status" -eq 1
    check "$program names the missing file and the folder" grep -q "maintext.dat.*$work" "$work/stderr.txt"

    (cd "$work" && env -u DISPLAY "$KVL_BUILD_DIR/$program" >/dev/null 2>"$work/nodisplay.txt")
    check "$program without a display ends with status 1" test $? -eq 1
    check "$program says there is no display" grep -q "no display" "$work/nodisplay.txt"

    # --help and --version answer without a display; anything else is refused.
    check "$program --version" sh -c "env -u DISPLAY '$KVL_BUILD_DIR/$program' --version | grep -q '^$program '"
    check "$program --help" sh -c "env -u DISPLAY '$KVL_BUILD_DIR/$program' --help | grep -q '^Usage: $program'"
    env -u DISPLAY "$KVL_BUILD_DIR/$program" --bogus >/dev/null 2>&1
    check "$program refuses an unknown option with status 2" test $? -eq 2
done
finish
