// problemlist.h: the document's problems as a list over the picture: errors, warnings and notes,
// each with what and where, one row each.
//
// Up / Down and Page Up / Page Down move the selected row, the wheel scrolls; Enter, or a left
// click on a row, picks the row and closes the list; F1, Esc or a right click closes it with
// nothing picked. An empty list says "No problems found".
#pragma once

#include "core/check.h"
#include "shell/shell.h"

#include <functional>
#include <string>
#include <vector>

struct problemrow
{
    severity level = severity::error;
    std::string text;  // what: "the link from navigation point 4 to 5 is blocked by wall barrier 17 near ..."
    std::string where; // where: "line 1092, at 30, 6.3, -10"
};

class problemlist : public overlay
{
public:
    // `pick` runs with the row's index when a row is picked, before the editor's commands of the
    // frame (the list is then closed).
    problemlist(const editorshell& sh, std::string title, std::vector<problemrow> rows,
                std::function<void(int row)> pick);
    void draw(const editorshell& sh) const override;
    bool input(editorshell& sh) override;
    bool takesescape() const override { return true; }

    // The rows' place in view coordinates: the first row's top, the last row's bottom, a row's height.
    static constexpr float top = 0.74f, bottom = -0.56f, rowheight = 0.068f;
    static constexpr float left = -0.95f, right = 0.95f;
    int visiblerows() const;
    // The row under view point (x, y), or -1.
    int rowat(float x, float y) const;
    // Selects row i (kept within the list) and scrolls as little as needed for it to show.
    void select(int i);
    // Moves the rows shown by n (positive: down the list); the selection stays among them.
    void scroll(int n);

    std::string title;
    std::vector<problemrow> rows;
    std::function<void(int row)> pick;
    int selected = 0;
    int firstrow = 0; // the row at the top
    int hovered = -1; // the row under the pointer
};

// Opens the list over the picture.
void openproblemlist(editorshell& sh, std::string title, std::vector<problemrow> rows,
                     std::function<void(int row)> pick);
