// Decimal numbers as the settings file holds them: always '.' as the point,
// whatever locale the process runs under.
#pragma once

#include <string>
#include <string_view>

// Like the C library's atof: the longest leading decimal number, else 0.0.
double ParseDecimal(std::string_view text);
// Like printf("%1.1f"): one digit after the point, '-' for negatives.
std::string FormatDecimal(double value);
