#include "engine/PlayerPrefs.h"

#include <boost/json.hpp>
#include <cmath>
#include <limits>
#include <map>
#include <variant>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/FileText.h"

namespace engine {

struct PlayerPrefs::Counter {
    static void up() { ++PlayerPrefs::changes_; }
};

namespace {

namespace json = boost::json;
using Value = std::variant<int, float, std::string>;
// How long changed values wait for more before one write: well under a second to disk.
constexpr double kSaveDelay = 0.5;

struct Store {
    std::string loadedDir, loadedFrom;  // the persistent data folder and its file
    bool loaded = false;
    bool dirty = false;
    double unsavedSince = -1;  // when SaveWhenDue first saw the changes; -1: not yet
    std::map<std::string, Value, std::less<>> values;
};

Store& rawStore() {
    static Store s;
    return s;
}

// Every value or nothing: a file with one bad entry is treated as corrupt as a whole.
bool parseFile(const std::string& text, std::map<std::string, Value, std::less<>>& out, std::string& why) {
    boost::system::error_code ec;
    json::value root = json::parse(text, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (!root.is_object()) {
        why = "the top level is not an object";
        return false;
    }
    for (auto& [key, v] : root.as_object()) {
        const std::string k(key);
        if (v.is_int64() && v.as_int64() >= std::numeric_limits<int>::min() &&
            v.as_int64() <= std::numeric_limits<int>::max()) {
            out[k] = static_cast<int>(v.as_int64());
        } else if (v.is_double()) {
            // A float cannot hold it: the key keeps its default rather than an undefined conversion.
            const double d = v.as_double();
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
                Debug::LogWarning("Preference '" + k +
                                  "' is a number outside the float range; it is not loaded");
                continue;
            }
            out[k] = static_cast<float>(d);
        } else if (v.is_string()) {
            out[k] = std::string(v.as_string());
        } else {
            why = "the value of '" + k + "' is not an int, a float or a string";
            return false;
        }
    }
    return true;
}

Store& store() {
    Store& s = rawStore();
    const std::string& dir = Application::persistentDataPath();
    if (s.loaded && s.loadedDir == dir) return s;
    const std::string path = PlayerPrefs::filePath();
    s.loaded = true;
    s.loadedDir = dir;
    s.loadedFrom = path;
    s.dirty = false;
    // No count of its own: the first load comes before any value is read, and a later one only after the
    // folder changed, which Application counted.
    s.values.clear();
    const auto text = readFileText(path);
    if (!text) return s;  // no preferences yet
    std::string why;
    std::map<std::string, Value, std::less<>> values;
    if (parseFile(*text, values, why))
        s.values = std::move(values);
    else
        Debug::LogError("Preferences file " + path + " is corrupt (" + why +
                        "); starting with empty preferences");
    return s;
}

void set(std::string_view key, Value value) {
    Store& s = store();
    auto it = s.values.find(key);
    if (it == s.values.end())
        s.values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    s.dirty = true;
    PlayerPrefs::Counter::up();
}

template <class T>
const T* get(std::string_view key) {
    Store& s = store();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

std::string PlayerPrefs::filePath() {
    return Application::persistentDataPath() + "/prefs.json";
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = get<int>(key);
    return v ? *v : defaultValue;
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = get<float>(key);
    return v ? *v : defaultValue;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = get<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return store().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = store();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
    PlayerPrefs::Counter::up();
}

void PlayerPrefs::DeleteAll() {
    Store& s = store();
    s.values.clear();
    s.dirty = true;
    PlayerPrefs::Counter::up();
}

bool PlayerPrefs::HasUnsavedChanges() {
    const Store& s = rawStore();
    return s.loaded && s.dirty;
}

void PlayerPrefs::SaveWhenDue(double now) {
    Store& s = rawStore();
    if (!HasUnsavedChanges()) {
        s.unsavedSince = -1;
        return;
    }
    if (s.unsavedSince < 0) s.unsavedSince = now;
    if (now - s.unsavedSince < kSaveDelay) return;
    s.unsavedSince = -1;
    Save();
}

bool PlayerPrefs::Save() {
    if (!rawStore().loaded) return true;  // never touched: nothing to write
    Store& s = store();
    if (!s.dirty) return true;
    json::object root;
    for (auto& [key, value] : s.values) {
        if (auto* i = std::get_if<int>(&value))
            root[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) {
            // JSON has no number for it; written out it would make the whole file unreadable.
            if (!std::isfinite(*f)) {
                Debug::LogWarning("Preference '" + key + "' is not a finite number and is not saved");
                continue;
            }
            root[key] = static_cast<double>(*f);
        } else
            root[key] = std::get<std::string>(value);
    }
    const std::string data = json::serialize(root);
    std::string why;
    if (!writeFileAtomically(s.loadedFrom, data, 0600, &why)) {
        Debug::LogError("Could not save preferences to " + s.loadedFrom + ": " + why);
        return false;
    }
    s.dirty = false;
    return true;
}

}  // namespace engine
