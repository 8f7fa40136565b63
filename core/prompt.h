// prompt.h: the modal one-line text prompt drawn in the 3D view.
#pragma once

#include <string>

const std::string::size_type textinlimit = 29; // characters a typed name can hold

// One open prompt. GLtextin runs frame() until it reports Enter; tests can drive it frame by frame.
struct textprompt
{
    std::string prompt;
    std::string text;
    float x = 0, y = 0;
    int r = 255, g = 255, b = 255;
    float scale = 1;

    // One frame of the prompt: true (and nothing drawn) when Enter is held; otherwise draws the line
    // (prompt, text, "_") with allegro_fnt at (x * scale, y * scale, -10 * scale), flips, clears,
    // counts the frame, releases latches, writes the frame file, then takes typed characters and
    // Backspace.
    bool frame();
    // Draws the line: prompt, text and "_" in allegro_fnt.
    void draw() const;
    // The typing part of a frame: append keyspushed() up to the limit, then Backspace.
    void type();
};

// Asks for a line of text and returns it when Enter is held. Nothing else is drawn meanwhile. A
// request to end the program (endrequest.h) closes it at once with an empty text.
std::string GLtextin(const std::string& prompt, const std::string& initial, float x, float y, int r, int g, int b,
                     float scale);
