// prompt.h: the modal one-line text prompt drawn in the 3D view.
#pragma once

#include <string>

class filelist;

const std::string::size_type textinlimit = 29; // characters a typed name can hold (a name taken from the list may be longer)

// One open prompt. GLtextin runs frame() until it reports Enter; tests can drive it frame by frame.
struct textprompt
{
    std::string prompt;
    std::string text;
    float x = 0, y = 0;
    int r = 255, g = 255, b = 255;
    float scale = 1;
    filelist* files = nullptr; // the files listed under the line, or none

    // One frame of the prompt: true (and nothing drawn) when Enter is held; otherwise draws the line
    // (prompt, text, "_") with allegro_fnt at (x * scale, y * scale, -10 * scale) and the list under
    // it, flips, clears, counts the frame, releases latches, writes the frame file, then takes typed
    // characters, Backspace and the list's keys.
    bool frame();
    // Draws the line: prompt, text and "_" in allegro_fnt (a text too long for the view shows its
    // end); with a list, the hint to its keys above the line and the matching names under the text.
    void draw() const;
    // The typing part of a frame: append keyspushed() up to the limit, then Backspace; the list
    // follows the text, then Tab, Up and Down act on it.
    void type();
};

// Asks for a line of text and returns it when Enter is held. Nothing else is drawn meanwhile. A
// request to end the program (endrequest.h) closes it at once with an empty text. With `files`,
// the names of its folder are listed under the line (opened with the initial text).
std::string GLtextin(const std::string& prompt, const std::string& initial, float x, float y, int r, int g, int b,
                     float scale, filelist* files = nullptr);
