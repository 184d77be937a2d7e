/*
 * Keeps two process-wide maps side by side: the last value pushed under a key, and the components
 * bound to that key. Push writes the first map and then notifies from the second; Get and GetObj
 * read only the first. The toX functions turn the stored variant into a wanted type, and convert
 * picks one of them at compile time. Nothing here takes a lock, so calls have to come from one
 * thread.
 */
#include "ui/PropertyBindCacheMgr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/HelperConversions.h"
#include "engine/Debug.h"

namespace game {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative char values, which
// bytes above 127 can be.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// Built on first call, so it can be used during static initialisation of other files.
std::map<std::string, engine::Argument>& PropertyBindCacheMgr::caches() {
    static std::map<std::string, engine::Argument> values;
    return values;
}

// Holds plain pointers and owns none of them: a component must unregister before it is destroyed,
// or the next Push calls into freed memory.
std::map<std::string, std::vector<PropertyBindCacheMgr::IPropertyBind*>>& PropertyBindCacheMgr::components() {
    static std::map<std::string, std::vector<IPropertyBind*>> bound;
    return bound;
}

void PropertyBindCacheMgr::Push(const std::string& key, const engine::Argument& value) {
    // Stored before anyone is notified, so a component that calls Get from its callback already
    // reads the new value. A key nobody has bound keeps its value for later.
    caches()[key] = value;
    auto it = components().find(key);
    if (it == components().end()) return;
    // A copy: a notified component may register or unregister others.
    const auto list = it->second;
    for (IPropertyBind* c : list)
        if (c) c->iOnValueChanged(value);
}

// A missing key fails silently, while a stored value of the wrong kind also logs a warning.
template <class T>
bool PropertyBindCacheMgr::Get(const std::string& key, T& result) {
    result = T{};
    engine::Argument value;
    if (!GetObj(key, value)) return false;
    const std::optional<T> converted = convert<T>(value);
    if (!converted) {
        engine::Debug::LogWarning("Property bind value of " + key + " does not convert");
        return false;
    }
    result = *converted;
    return true;
}

template <class T>
std::optional<T> PropertyBindCacheMgr::convert(const engine::Argument& value) {
    if constexpr (std::is_same_v<T, bool>)
        return toBool(value);
    else if constexpr (std::is_same_v<T, int>)
        return toInt(value);
    else if constexpr (std::is_same_v<T, float>)
        return toFloat(value);
    else
        return toString(value);
}

// The template bodies live in this file, so other files can link only against the types
// instantiated here; a new T needs a line for both convert and Get.
template std::optional<bool> PropertyBindCacheMgr::convert<bool>(const engine::Argument&);
template std::optional<int> PropertyBindCacheMgr::convert<int>(const engine::Argument&);
template std::optional<float> PropertyBindCacheMgr::convert<float>(const engine::Argument&);
template std::optional<std::string> PropertyBindCacheMgr::convert<std::string>(const engine::Argument&);
template bool PropertyBindCacheMgr::Get<bool>(const std::string&, bool&);
template bool PropertyBindCacheMgr::Get<int>(const std::string&, int&);
template bool PropertyBindCacheMgr::Get<float>(const std::string&, float&);
template bool PropertyBindCacheMgr::Get<std::string>(const std::string&, std::string&);

bool PropertyBindCacheMgr::GetObj(const std::string& key, engine::Argument& value) {
    auto it = caches().find(key);
    if (it == caches().end()) return false;
    value = it->second;
    return true;
}

// Forgets the value only: bound components are not notified and stay registered for the next Push.
void PropertyBindCacheMgr::Clear(const std::string& key) {
    caches().erase(key);
}

void PropertyBindCacheMgr::ClearAll() {
    caches().clear();
}

// Does not check for duplicates: a component registered twice under a key is notified twice per
// Push.
void PropertyBindCacheMgr::Register(const std::string& key, IPropertyBind* component) {
    auto& list = components()[key];
    list.push_back(component);
    engine::Debug::Log(fmt::format("Property bind Register key: {0}, count: {1}", key, list.size()));
}

// Removes one registration per call, so calls must pair with Register. An unknown component
// changes nothing, and the emptied list stays in the map.
void PropertyBindCacheMgr::UnRegister(const std::string& key, IPropertyBind* component) {
    auto it = components().find(key);
    if (it == components().end()) return;
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), component); found != list.end()) list.erase(found);
    engine::Debug::Log(fmt::format("Property bind UnRegister key: {0}, left: {1}", key, list.size()));
}

// Text matches in any letter case. Numbers do not convert: int 1 becomes the text "1", which is
// neither word.
std::optional<bool> PropertyBindCacheMgr::toBool(const engine::Argument& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    const std::string text = lower(toString(value));
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// Large ints lose precision: 16777217 becomes 16777216.0f, as a float holds 24 significant bits.
std::optional<float> PropertyBindCacheMgr::toFloat(const engine::Argument& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1.0f : 0.0f;
    if (const std::string* s = std::get_if<std::string>(&value)) return HelperConversions::parseFloat(*s);
    return std::nullopt;
}

std::optional<int> PropertyBindCacheMgr::toInt(const engine::Argument& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (const float* f = std::get_if<float>(&value)) {
        // The nearest integer, halves to the even one.
        const double r = std::nearbyint(static_cast<double>(*f));
        // Casting a double outside int's range is undefined, so NaN, infinities and values such as
        // 2147483648.0f are refused first. In range, 2.5f gives 2 and 3.5f gives 4.
        if (!std::isfinite(r) || r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(r);
    }
    if (const std::string* s = std::get_if<std::string>(&value)) return HelperConversions::parseInt(*s);
    return std::nullopt;
}

// Never reports failure, so convert to std::string always yields a value.
std::string PropertyBindCacheMgr::toString(const engine::Argument& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value))
        return fmt::format("{}", *f);  // shortest text that reads back as the float
    return "";
}

}  // namespace game
