// notice.h: the maker's notice line that the animation, level and cube-set writers append.
#pragma once

// Written as one line after the data; no reader reads it.
const char makernotice[] = "Made with the KVL3 content tools";
