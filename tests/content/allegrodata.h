// allegrodata.h: Allegro without a display, for reading the generated datafiles in unit tests.
#pragma once

#include <string>

struct DATAFILE;

// Starts Allegro once with no system driver.
void start_allegro_without_display();
// A path inside the generated content folder.
std::string contentpath(const std::string& name);
// Loads a datafile keeping its truecolour bitmaps as stored; nullptr when it cannot be read.
DATAFILE* load_content_datafile(const std::string& name);
