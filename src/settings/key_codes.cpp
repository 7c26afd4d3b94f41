/*
 * Maps a choice position in the game's action list to the key code stored in the settings file,
 * and back. A value outside the table falls back to Sprint and also returns a log message,
 * translated through the hook set by SetKeyMessageTranslator (English until one is set).
 */
#include "settings/key_codes.h"

#include <cstdio>
#include <string>

// Marks a text for the translators' template (po/); the window shows the names translated.
#define N_(text) text

// Built once on the first call. The array order fixes each action's position, so reordering rows
// changes which position a stored code loads as.
const std::array<KeyAction, 12>& KeyActions() {
    static const std::array<KeyAction, 12> actions = {{
        {N_("Action"), 4},
        {N_("Fire"), 17},
        {N_("Aim Weapon"), 6},
        {N_("Group CTRL Forward"), 8},
        {N_("Group CTRL Back"), 9},
        {N_("Conversation No"), 10},
        {N_("Conversation Yes"), 11},
        {N_("Jump"), 14},
        {N_("Enter/Exit"), 15},
        {N_("Sprint"), 16},
        {N_("Crouch"), 18},
        {N_("Lock Behind"), 19},
    }};
    return actions;
}

namespace {
// Both constants must agree with the Sprint row: its index is 9 and its code is 16.
constexpr int kSprintPosition = 9;
constexpr int kSprintCode = 16;

MessageTranslator Translate = nullptr;

std::string InvalidKeyMessage(int value, int fallback) {
    const char* english =
        N_("Error 0x01: Invalid Virtual Key [ %d ]\nUsing the default value %d (Sprint Key)");
    const std::string text = Translate != nullptr ? Translate(english) : std::string(english);
    // snprintf fills the arguments in order (value, then fallback) and cuts any longer text to 511
    // characters.
    char message[512];
    // The catalogues keep both %d in order (msgfmt --check compares the formats).
    std::snprintf(message, sizeof message, text.c_str(), value, fallback);
    return message;
}

} // namespace

// For example, code 16 to position gives {9, ""} and code 99 gives {9, message}. Position 3 to
// code gives 8, while -1 or 12 gives 16 with a message. The code search returns the first matching
// row.
KeyConversion GetGTAVKey(int value, bool toPosition) {
    const auto& actions = KeyActions();
    if (toPosition) {
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i].code == value)
                return {static_cast<int>(i), {}};
        return {kSprintPosition, InvalidKeyMessage(value, kSprintPosition)};
    }
    if (value >= 0 && value < static_cast<int>(actions.size()))
        return {actions[static_cast<std::size_t>(value)].code, {}};
    return {kSprintCode, InvalidKeyMessage(value, kSprintCode)};
}

void SetKeyMessageTranslator(MessageTranslator translator) {
    Translate = translator;
}
