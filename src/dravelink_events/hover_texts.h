// The help texts shown in a page's title line while the pointer is over a control.
#pragma once

#include <span>

// Which page a described control lies on; it decides the title label the text goes to.
enum class HoverPage { Main, Keys, Other };

struct HoverText {
    int windowId;
    HoverPage page;
    const char* text; // untranslated
};

// The 44 described controls, in window id order.
std::span<const HoverText> HoverTexts();
// The entry of that window, or nullptr when the window has no description.
const HoverText* FindHoverText(int windowId);
