#include "settings/key_codes.h"

#include <string>

const std::array<KeyAction, 12>& KeyActions() {
    static const std::array<KeyAction, 12> actions = {{
        {"Action", 4},
        {"Fire", 17},
        {"Aim Weapon", 6},
        {"Group CTRL Forward", 8},
        {"Group CTRL Back", 9},
        {"Conversation No", 10},
        {"Conversation Yes", 11},
        {"Jump", 14},
        {"Enter/Exit", 15},
        {"Sprint", 16},
        {"Crouch", 18},
        {"Lock Behind", 19},
    }};
    return actions;
}

namespace {
constexpr int kSprintPosition = 9;
constexpr int kSprintCode = 16;

std::string InvalidKeyMessage(int value, int fallback) {
    return "Error 0x01: Invalid Virtual Key [ " + std::to_string(value) +
           " ]\nUsing the default value " + std::to_string(fallback) + " (Sprint Key)";
}

} // namespace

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
