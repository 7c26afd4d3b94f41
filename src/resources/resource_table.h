// The table the build generates from resources/: one row per embedded file.
#pragma once

#include <cstddef>

struct ResourceRow {
    const char* name; // upper case
    const unsigned char* begin;
    const unsigned char* end;
};

extern const ResourceRow ResourceRows[];
extern const std::size_t ResourceRowCount;
