// browser.h: a grid of choices over the picture (the texture browser of both editors, the level
// editor's model browser): each choice a tile with its number, picked with a left click.
//
// Tab opens a browser; Tab again or a right click closes it with nothing changed; the wheel and
// Page Up / Page Down scroll when the grid does not fit. A left click on a tile leaves the pick in
// the shell and closes the browser; the command that opened the browser takes the pick in the next
// frame (takepick), so a pick changes the level or model the way every other command does. A pick
// belongs to that command and slot: when the next frame's commands are others' (the mode changed),
// it is dropped.
#pragma once

#include "shell/shell.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The grid's layout: `count` tiles in rows of `columns`, left to right, top to bottom, inside
// `area`, square on a screen of the given aspect (width / height); `firstrow` is the row at the top.
struct tilegrid
{
    int count = 0;
    int columns = 16;
    tilebox area{-0.95f, -0.97f, 0.95f, 0.78f};
    float aspect = 4.0f / 3.0f;
    int firstrow = 0;

    float tilewidth() const { return (area.x1 - area.x0) / float(columns); }
    float tileheight() const { return tilewidth() * aspect; }
    int rows() const { return (count + columns - 1) / columns; }
    int visiblerows() const;
    // The largest firstrow: the last row at the bottom of the area.
    int lastfirstrow() const;
    // Moves the rows shown by n (positive: down the list), within 0 .. lastfirstrow.
    void scroll(int n);
    // Scrolls as little as needed for tile i to show.
    void reveal(int i);
    // Tile i's box, when it shows; nothing when it is scrolled away or past the end.
    std::optional<tilebox> box(int i) const;
    // The tile under view point (x, y), or -1 (between the tiles' boxes counts as the tile's).
    int tileat(float x, float y) const;
};

// A pixel of a window `width` x `height` (x right, y down, from the top left corner) as a view point.
void viewpoint(int px, int py, int width, int height, float& x, float& y);
// The pointer as a view point, when the shell's look finds it in the window.
bool pointerview(const editorshell& sh, float& x, float& y);

struct browserentry
{
    int number;
    std::string label; // shown under the number when the pointer is on the tile ("tree.mdl")
};

class browser : public overlay
{
public:
    browser(const editorshell& sh, std::string title, std::vector<browserentry> entries,
            std::function<void(int number, const tilebox& box)> drawtile, int current, picktarget target,
            int columns = 16);
    void draw(const editorshell& sh) const override;
    bool input(editorshell& sh) override;

    std::string title;
    std::vector<browserentry> entries;
    std::function<void(int number, const tilebox& box)> drawtile;
    int current;          // the entry chosen now (drawn framed), -1 none
    picktarget target;    // what a pick is for
    int hovered = -1;     // the entry under the pointer, -1 none
    tilegrid grid;
};

// Opens the texture browser over the picture: textures 0 .. count-1, `current` framed; its pick is
// for `target`.
void opentexturebrowser(editorshell& sh, int count, int current, const std::string& title, const picktarget& target);
// Opens a browser of the given entries in rows of `columns`, drawn by drawtile; `current` (a
// number) is framed.
void openbrowser(editorshell& sh, const std::string& title, std::vector<browserentry> entries,
                 std::function<void(int number, const tilebox& box)> drawtile, int current, const picktarget& target,
                 int columns = 16);

// The pick a browser left for a command of that kind, once, in the frame after the click; a pick
// for another kind is dropped.
std::optional<browserpick> takepick(editorshell& sh, const std::string& kind);
// The end of a frame: a pick its frame's commands did not take is dropped.
void agepick(editorshell& sh);
