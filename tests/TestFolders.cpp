// Every test program keeps the client's saved files (preferences, data key, downloads) in folders of its
// own, removed at its end (kept when GAME_TEST_KEEP is set): never in the user's, and never those another
// program left, since the preferences reach disk on their own within a second of a change.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct GameTestFolders {
    GameTestFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-test-home-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        root = pattern;
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    }
    ~GameTestFolders() {
        if (root.empty() || getenv("GAME_TEST_KEEP") != nullptr) return;
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
} gameTestFolders;

}  // namespace
