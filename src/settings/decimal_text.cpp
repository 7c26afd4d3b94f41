#include "settings/decimal_text.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <locale.h>
#else
#include <locale.h>
#if __has_include(<xlocale.h>)
#include <xlocale.h>
#endif
#endif

namespace {

#ifdef _WIN32
_locale_t CLocale() {
    static const _locale_t c = _create_locale(LC_ALL, "C");
    return c;
}
#else
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
#endif

} // namespace

double ParseDecimal(std::string_view text) {
    // atof in the "C" locale: the same grammar (blanks, sign, digits with '.', exponent, hex,
    // inf, nan) whatever locale the process has set.
    const std::string copy(text.substr(0, text.find('\0')));
#ifdef _WIN32
    return _strtod_l(copy.c_str(), nullptr, CLocale());
#else
    return strtod_l(copy.c_str(), nullptr, CLocale());
#endif
}

std::string FormatDecimal(double value) {
    // std::to_chars never looks at the locale; fixed with precision 1 is printf's "%.1f" (the
    // minimum width 1 of "%1.1f" never pads a number).
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}
