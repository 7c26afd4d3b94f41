// The twelve game actions a key setting can name and their key codes.
#pragma once

#include <array>

struct KeyAction {
    const char* name; // the text shown in the key choices
    int code;         // the code stored in the settings file
};

// In choice order: the position of an action is its index here.
const std::array<KeyAction, 12>& KeyActions();

// toPosition true: key code to choice position; false: position to code. An invalid value
// is reported through the error log and "Sprint" (position 9 / code 16) is used instead.
int GetGTAVKey(int value, bool toPosition);
