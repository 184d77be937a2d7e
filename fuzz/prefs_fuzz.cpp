// Any bytes are a preferences file. Whatever loads survives a save and a reload: the file the reload
// saves again is the file the first save wrote.
#include <cstdlib>

#include "FuzzFiles.h"
#include "FuzzTarget.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

namespace {

// Loads the preferences of `folder`, marks them changed and saves them; the text written.
std::string loadAndSave(const std::filesystem::path& folder) {
    engine::Application::setPersistentDataPath(folder.string());
    engine::PlayerPrefs::SetInt("fuzz.touched", 1);
    engine::PlayerPrefs::DeleteKey("fuzz.touched");
    if (!engine::PlayerPrefs::Save()) return {};
    return fuzzfiles::read(folder / "prefs.json");
}

}  // namespace

FUZZ_TARGET(prefs) {
    const auto first = fuzzfiles::write("a/prefs.json", data, size).parent_path();
    const std::string saved = loadAndSave(first);
    const auto second = fuzzfiles::folder() / "b";
    std::filesystem::create_directories(second);
    fuzzfiles::write("b/prefs.json", reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size());
    if (loadAndSave(second) != saved) __builtin_trap();
    // The next input starts from its own file, never from what this one left loaded.
    engine::Application::setPersistentDataPath((fuzzfiles::folder() / "idle").string());
    return 0;
}
