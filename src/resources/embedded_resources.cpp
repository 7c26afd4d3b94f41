/*
 * Looks up the build's resource table by name. FindEmbeddedResource scans the rows in table order,
 * compares names letter for letter with ASCII a–z folded to upper case, and returns the first
 * match. EmbeddedResourceNames copies every row's name in that same order.
 */
#include "resources/embedded_resources.h"

#include "resources/resource_table.h"

namespace {

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view stored, std::string_view wanted) {
    if (stored.size() != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (UpperAscii(stored[i]) != UpperAscii(wanted[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

EmbeddedResource FindEmbeddedResource(std::string_view name) {
    for (std::size_t i = 0; i < ResourceRowCount; ++i) {
        const ResourceRow& row = ResourceRows[i];
        if (SameName(row.name, name)) {
            // The size is the byte distance from begin to end.
            return {row.begin, static_cast<std::size_t>(row.end - row.begin)};
        }
    }
    return {};
}

std::vector<std::string> EmbeddedResourceNames() {
    std::vector<std::string> names;
    names.reserve(ResourceRowCount);
    for (std::size_t i = 0; i < ResourceRowCount; ++i) {
        names.emplace_back(ResourceRows[i].name);
    }
    return names;
}
