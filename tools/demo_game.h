// A throw-away game folder for the tools that show the real window.
#pragma once

#include <filesystem>

// Makes <temp>/<name> a game folder (cleo.asi, cleo/dravelink.ini with the default text) and
// makes its subfolder "tool" the working folder, as a player's start of the program would;
// removes it again when it goes.
class DemoGame {
public:
    explicit DemoGame(const char* name);
    ~DemoGame();
    DemoGame(const DemoGame&) = delete;
    DemoGame& operator=(const DemoGame&) = delete;

private:
    std::filesystem::path m_root;
};
