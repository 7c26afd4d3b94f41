/*
 * Builds a fresh game folder under the system temp folder, holding a cleo.asi and the embedded
 * default settings, and makes its "tool" subfolder current; the destructor leaves the folder and
 * deletes it.
 */
#include "demo_game.h"

#include <fstream>

#include "resources/embedded_resources.h"

namespace fs = std::filesystem;

DemoGame::DemoGame(const char* name) : m_root(fs::temp_directory_path() / name) {
    // Clears what an earlier run with the same name left, so the folder starts empty.
    fs::remove_all(m_root);
    fs::create_directories(m_root / "cleo");
    fs::create_directories(m_root / "tool");
    std::ofstream(m_root / "cleo.asi") << "x";
    const EmbeddedResource text = FindEmbeddedResource("DRAVELINKCFG");
    std::ofstream(m_root / "cleo" / "dravelink.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(text.data), std::streamsize(text.size));
    fs::current_path(m_root / "tool");
}

DemoGame::~DemoGame() {
    // Steps out first, because the working folder is inside the tree that remove_all deletes.
    fs::current_path(m_root.parent_path());
    fs::remove_all(m_root);
}
