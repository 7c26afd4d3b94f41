// The twelve game actions a key setting can name and their key codes.
#pragma once

#include <array>
#include <string>

struct KeyAction {
    const char* name; // the text shown in the key choices
    int code;         // the code stored in the settings file
};

// In choice order: the position of an action is its index here.
const std::array<KeyAction, 12>& KeyActions();

struct KeyConversion {
    int value = 0;     // the position or code; "Sprint" when the input is not in the table
    std::string error; // for an input not in the table, the message for the error log
};

// toPosition true: key code to choice position; false: position to code. An invalid value
// gives "Sprint" (position 9 / code 16) and the message that says so; the caller shows it.
KeyConversion GetGTAVKey(int value, bool toPosition);

// Gives the messages above in the user's language; without one they are English.
using MessageTranslator = std::string (*)(const char* english);
void SetKeyMessageTranslator(MessageTranslator translator);
