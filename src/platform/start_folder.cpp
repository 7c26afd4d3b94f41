#include "platform/start_folder.h"

#include <string>
#include <system_error>

#include "settings/any_case.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

bool GameFolderHas(const fs::path& game, const char* entry) {
    std::error_code error;
#ifdef _WIN32
    return fs::exists(game / fs::path(entry).make_preferred(), error);
#else
    // A folder copied from Windows keeps the case its names had there.
    return fs::exists(ini::FindAnyCase((game / entry).string()), error);
#endif
}

bool IsBelowGameFolder(const fs::path& folder) {
    const fs::path game = folder / "..";
    return GameFolderHas(game, CleoLibrary) || GameFolderHas(game, MainScript);
}

fs::path ChooseWorkingFolder(const fs::path& working, const fs::path& program,
                             const GameProbe& belowGame) {
    if (belowGame(working) || program.empty() || !belowGame(program)) {
        return working;
    }
    return program;
}

fs::path ExecutableFolder() {
#ifdef _WIN32
    // The module's path may be longer than MAX_PATH; the buffer grows until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return fs::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
#else
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
#endif
}

void UseProgramFolderWhenStartedElsewhere() {
    std::error_code error;
    const fs::path working = fs::current_path(error);
    if (error) {
        return;
    }
    const fs::path chosen = ChooseWorkingFolder(working, ExecutableFolder(), IsBelowGameFolder);
    if (chosen != working) {
        // On failure the working folder stays, and the start-up checks say what is wrong.
        fs::current_path(chosen, error);
    }
}
