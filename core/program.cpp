// program.cpp: the program's name and its display's size and kind.
#include "core/program.h"

int screenx = 800;
int screeny = 600;
bool screenwin = false;
std::string programname = "kvl3";
