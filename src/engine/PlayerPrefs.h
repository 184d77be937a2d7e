#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Small key-value store kept in "prefs.json" of the persistent data folder. Save writes a new file and
// renames it over the old one, so a crash mid-write leaves the previous content. A corrupt file is
// logged and replaced by empty preferences. The engine saves a change within a second, and on pause
// and quit.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Returns false (and logs) when the file could not be written; the values stay unsaved.
    static bool Save();
    // Goes up with every value set or deleted and every change of the persistent data folder (whose file
    // the next access loads): a value read while it stays the same is still the stored one. A plain
    // read, for callers that check it every frame.
    static std::uint64_t changeCount() { return changes_; }
    // Told by Application when the persistent data folder changes: the values are those of the new
    // folder's file from now on, loaded at the next access.
    static void persistentFolderChanged() { ++changes_; }
    // Whether a value was set or deleted since the last save.
    static bool HasUnsavedChanges();
    // Called each frame at `now` (seconds): saves the changes once half a second has passed since a
    // frame first saw them, so a burst of changes makes one write. A failed write waits as long again.
    static void SaveWhenDue(double now);

    static std::string filePath();

    struct Counter;  // the store's access to the change count

private:
    static inline std::uint64_t changes_ = 1;  // never 0, so a cache starting from 0 reads at first
};

}  // namespace engine
