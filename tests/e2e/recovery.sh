# recovery.sh: the recovery file stays the editor's own, and nothing is lost when an editor is
# ended from outside: a level the user saved as autosave.map, an earlier run's file, a recovered
# file whose work was not saved, every name taken (the state folder), a link to font.dat, a full
# disk, two editors in one folder ended together, the level changed on disk by another program, the
# file named on the command line beside the offer, SIGTERM and SIGHUP (also while the name prompt is
# open) and the window's close button (WM_DELETE_WINDOW), in both editors.
source "$(dirname "$0")/leveleditor_lib.sh"

modeltitle='KVL 3 Model Editor'

# ended_promptly <signal>: sends the signal; the editor must end with status 0 at once: within a
# few frames of the one shown when it came (the name prompt's frames count too), whatever their
# length on a busy machine.
ended_promptly()
{
    local at started
    started=$(date +%s%N)
    # The frame shown is read right before the signal, with nothing started in between: the name
    # prompt's frames are short on a fast machine, and a process started between the two would let
    # several of them pass before the signal is sent.
    frame_read; at=$frame_no
    kill "-$1" "$program_pid"
    wait_exit
    frame_read
    echo "SIG$1: ended after $(( ($(date +%s%N) - started) / 1000000 )) ms, $((frame_no - at)) frames on"
    [ "$exit_status" -eq 0 ] && [ "$frame_no" -le $((at + 4)) ]
}

# closed_by_window_manager <title>: asks the window to close as a window manager's close button
# does (a WM_DELETE_WINDOW message), and waits for the editor to end.
closed_by_window_manager()
{
    local windows
    windows=$(xdotool search --onlyvisible --name "$1")
    # shellcheck disable=SC2086 # one argument per window
    "$KVL_SOURCE_DIR/tests/e2e/closewindow.py" $windows && wait_exit && [ "$exit_status" -eq 0 ]
}

# raise_model: a change to the model (J with 1 held: every corner 0.1 higher).
raise_model() { hold_keys 1; press j; release_keys 1; }
raised() { test "$(sed -n 1p "$work/autosave.mdl" | cut -d, -f2)" = 0.1; }

prepare_work

# A level the user saves under the recovery file's name is theirs: Esc keeps it, with no backup.
start_editor
button 1
filecommand F2 autosave.map
check "F2 autosave.map saves" said "Saved autosave.map"
quit_editor
check "Esc keeps the level the user saved as autosave.map" summary_has "$work/autosave.map" "quads 6"
check "and makes no backup of it" test ! -e "$work/autosave.map.bak"
cp "$work/autosave.map" "$work/earlier.map"

# An earlier run's file is kept through a save elsewhere, and unsaved work goes beside it.
start_editor
check "the next start offers it" said "Unsaved work from last time: F3 autosave.map"
button 1
filecommand F2 mine.map
quit_editor
check "a save elsewhere and Esc leave the earlier file as it was" cmp -s "$work/earlier.map" "$work/autosave.map"
start_editor
button 1
button 1
quit_editor
check "Esc with unsaved work leaves the earlier file as it was" cmp -s "$work/earlier.map" "$work/autosave.map"
check "and writes the work beside it" summary_has "$work/autosave.1.map" "quads 12"
check "and says so" said "autosave.1.map; autosave.map is kept"

# The file named on the command line and the offer are both shown.
start_editor missing.map
check "a missing file named on the command line is said" said "Not found: missing.map"
check "and so is the offer" said "Unsaved work from last time: F3 autosave.1.map (older: autosave.map)"
shot command-line-and-offer
quit_editor
check "nothing unsaved: Esc ends at once" test "$exit_status" -eq 0

# A link to font.dat in place of the recovery file is neither offered nor written through.
rm -f "$work"/autosave*.map
ln -s font.dat "$work/autosave.map"
cp "$work/font.dat" "$work/font.copy"
: >"$work/stderr.txt"
start_editor
check "a link is not offered as unsaved work" sh -c "! grep -q 'Unsaved work from last time' '$work/stderr.txt'"
button 1
filecommand F2 autosave.map
check "F2 refuses it" said "Not saved: autosave.map is the editor's font file; choose another name"
quit_editor
check "Esc leaves font.dat as it was" cmp -s "$work/font.copy" "$work/font.dat"
check "and keeps the work in autosave.1.map" summary_has "$work/autosave.1.map" "quads 6"
rm -f "$work"/autosave*

# A loaded recovery file goes only with its work saved: F3 autosave.map, F3 another level, F2 that
# level and Esc keep it.
rm -f "$work"/autosave*
cp "$work/earlier.map" "$work/autosave.map"
start_editor
filecommand F3 autosave.map
check "F3 loads the recovered work" said "Loaded autosave.map"
filecommand F3 sample.map
filecommand F2 sample.map
quit_editor
check "another level loaded and saved in its place leaves the recovered work" cmp -s "$work/earlier.map" "$work/autosave.map"
check "and says it is kept" said "autosave.map is kept: it holds work that no save holds"
rm -f "$work"/autosave* "$work"/sample.map.bak

# Every recovery name taken (ten earlier runs' files): the work goes to the state folder, named
# after the working folder, and the next start moves it back once there is room.
for name in autosave.map autosave.{1..9}.map; do cp "$work/earlier.map" "$work/$name"; done
start_editor
button 1
quit_editor
check "with every name taken Esc still ends with status 0" test "$exit_status" -eq 0
check "saying where the work went" said "unsaved changes written to $XDG_STATE_HOME/kvl3/"
kept=$(find "$XDG_STATE_HOME/kvl3" -name 'autosave.map' -type f)
check "the state folder holds the work" summary_has "$kept" "quads 6"
rm -f "$work"/autosave.{5..9}.map
start_editor
check "the next start moves it back and offers it" said "Unsaved work from last time: F3 autosave.5.map"
check "out of the state folder" test ! -e "$kept"
quit_editor
check "it is the work" summary_has "$work/autosave.5.map" "quads 6"
rm -f "$work"/autosave*

# A full disk, the state folder included: Esc cannot write the work, stays open and says so; the
# second Esc ends without it, saying what was lost, with status 1.
launch=(bash -c 'ulimit -f 8; exec "$@"' limited)
start_editor
button 1
press Escape
frames 3
check "Esc that cannot write the unsaved work leaves the editor open" running
check "and says why and what to do" said "Unsaved work could not be written: autosave.map: File too large; "
check "... Esc again to quit without it" said "F2 to save elsewhere, Esc again to quit without it"
shot full-disk
quit_editor
check "the second Esc ends the editor with status 1 (got $exit_status)" test "$exit_status" -eq 1
check "saying what was lost" said "unsaved changes lost: "
check "... the change by its name" said "Lost: 1 change to the new level (stamp cube)"
launch=()

# Two editors in one folder ended together (a logout): each keeps its own work in a file of its own.
start_editor
button 1
first_pid=$program_pid first_frames=$framefile
framefile=$run/frame-second.txt
(cd "$work" && KVL_FRAMEFILE=$framefile exec "$KVL_BUILD_DIR/kvl3lev_v2" >"$work/stdout-second.txt" 2>"$work/stderr-second.txt") &
program_pid=$!
check "a second level editor opens over the first" wait_window "$editortitle"
press End
button 1
kill -TERM "$first_pid" "$program_pid"
wait_exit
second_status=$exit_status
program_pid=$first_pid framefile=$first_frames
wait_exit
check "both end with status 0 ($exit_status, $second_status)" test "$exit_status" -eq 0 -a "$second_status" -eq 0
files=("$work"/autosave*.map)
cubes=0 objects=0
for f in "${files[@]}"; do
    summary_has "$f" "quads 6" && cubes=$((cubes + 1))
    [ "$(summary_count "$f" "object ")" -eq 1 ] && objects=$((objects + 1))
done
check "two recovery files, one for each editor (${files[*]##*/})" test "${#files[@]}" -eq 2
check "one holds the first editor's cube, the other the second's object" test "$cubes $objects" = "1 1"
rm -f "$work"/autosave* "$work"/*-second.txt

# The level changed on disk by another program while it is open: said, and F2 replaces it only
# when pressed again, keeping that version as sample.map.bak.
start_editor sample.map
check "the sample is loaded" eventually "$patience" said "Loaded sample.map"
echo >>"$work/sample.map"
cp "$work/sample.map" "$work/theirs.map"
check "the change on disk is said" until_clock 5 said "sample.map was changed on disk by another program"
button 1
filecommand F2 sample.map
check "F2 over it is refused once, saying why" said "Not saved: sample.map was changed on disk since it was read"
check "the other program's version stays" cmp -s "$work/theirs.map" "$work/sample.map"
filecommand F2 sample.map
want=$(( $(level_summary "$work/theirs.map" | sed -n 's/^quads //p') + 6 ))
check "F2 again replaces it with the level and its new cube" summary_has "$work/sample.map" "quads $want"
check "keeping the other program's version as sample.map.bak" cmp -s "$work/theirs.map" "$work/sample.map.bak"
quit_editor
rm -f "$work"/theirs.map "$work"/sample.map.bak

# SIGTERM, SIGHUP while the name prompt is open, and the close button: the work is written first.
start_editor
button 1
check "SIGTERM ends the level editor at its next frame with status 0" ended_promptly TERM
check "after writing the unsaved work" summary_has "$work/autosave.map" "quads 6"
rm -f "$work"/autosave*

start_editor
button 1
press F2
press p
press a
check "SIGHUP with the name prompt open ends the level editor promptly" ended_promptly HUP
check "after writing the unsaved work" summary_has "$work/autosave.map" "quads 6"
check "and saves nothing under the half-typed name" test ! -e "$work/pa"
rm -f "$work"/autosave*

start_editor
button 1
check "the close button ends the level editor with status 0" closed_by_window_manager "$editortitle"
check "after writing the unsaved work" summary_has "$work/autosave.map" "quads 6"

start_program kvl3mod
check "the model editor opens its window" wait_window "$modeltitle"
raise_model
check "SIGTERM ends the model editor at its next frame with status 0" ended_promptly TERM
check "after writing the unsaved model" raised
rm -f "$work"/autosave*

start_program kvl3mod
wait_window "$modeltitle"
raise_model
check "the close button ends the model editor with status 0" closed_by_window_manager "$modeltitle"
check "after writing the unsaved model" raised

finish
