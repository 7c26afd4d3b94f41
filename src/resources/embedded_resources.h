// Files of resources/ carried inside the executable, found by name without regard to case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct EmbeddedResource {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    explicit operator bool() const { return data != nullptr; }
};

// An empty resource (data null) when no resource has that name.
EmbeddedResource FindEmbeddedResource(std::string_view name);
std::vector<std::string> EmbeddedResourceNames();
