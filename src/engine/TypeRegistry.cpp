/*
 * Keeps component types by C++ type and by name, and describes each when it is first looked up. A
 * declared type waits as a name and a maker; the first lookup reaches entry, which runs the maker,
 * moves the type into the described maps and settles its name. Lookups are const yet fill mutable
 * maps, so a find can write shared state. The helpers at the end shorten class names and unpack
 * the arguments of methods called by name.
 */
#include "engine/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>

#include "engine/EngineError.h"
#include "engine/Object.h"

namespace engine {

// The first match wins, so of two fields with one name the one declared earlier is found. The
// pointer goes into the vector and lasts only until that grows.
const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view methodName) const {
    for (auto& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::declare(std::type_index type, std::string name, Make make) {
    if (auto built = byType_.find(type); built != byType_.end()) {
        if (built->second->name != name) rename(*built->second, std::move(name));
        return;
    }
    // Declared again before its first lookup: the old name goes, unless another type has claimed
    // it since.
    if (auto old = declared_.find(type); old != declared_.end()) {
        if (auto it = declaredByName_.find(old->second.name);
            it != declaredByName_.end() && it->second == type)
            declaredByName_.erase(it);
    }
    // The latest type registered under a name is the one documents get.
    byName_.erase(name);
    // Copies the name, so it must come before the next line moves it away.
    declaredByName_.insert_or_assign(name, type);
    declared_.insert_or_assign(type, Declared{make, std::move(name)});
}

// `make` counts only for a type that was never declared; a declared one brings its own, which is
// why find may pass null.
TypeInfo& TypeRegistry::entry(std::type_index type, Make make) const {
    if (auto it = byType_.find(type); it != byType_.end()) return *it->second;
    std::optional<std::string> name;
    if (auto it = declared_.find(type); it != declared_.end()) {
        make = it->second.make;
        name = std::move(it->second.name);
        declared_.erase(it);
        if (auto named = declaredByName_.find(*name); named != declaredByName_.end() && named->second == type)
            declaredByName_.erase(named);
    }
    auto info = make();
    TypeInfo& ref = *info;
    byType_.emplace(type, std::move(info));
    // A declared name displaces whoever holds it; a class name is only emplaced, so the first of
    // two equal ones stays.
    if (name)
        rename(ref, std::move(*name));
    else if (!declaredByName_.count(ref.name))  // a registered name is never taken by a class name
        byName_.emplace(ref.name, &ref);
    return ref;
}

void TypeRegistry::rename(TypeInfo& info, std::string name) const {
    auto it = byName_.find(info.name);
    // Looked up under the old name, hence before the name changes.
    if (it != byName_.end() && it->second == &info) byName_.erase(it);
    info.name = std::move(name);
    byName_[info.name] = &info;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const std::string key(name);
    if (auto it = byName_.find(key); it != byName_.end()) return it->second;
    auto declared = declaredByName_.find(key);
    if (declared == declaredByName_.end()) return nullptr;
    return &entry(declared->second, nullptr);
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    if (auto it = byType_.find(type); it != byType_.end()) return it->second.get();
    return declared_.count(type) ? &entry(type, nullptr) : nullptr;
}

namespace detail {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // The class name without its namespaces.
    if (name.find('<') == std::string::npos) {
        // "engine::Transform" becomes "Transform". Template names stay whole, since the last "::"
        // may lie inside the brackets: "Ref<engine::Door>" would be cut to "Door>".
        const auto colon = name.rfind("::");
        if (colon != std::string::npos) name = name.substr(colon + 2);
    }
    return name;
}

namespace {

[[noreturn]] void mismatch(std::string_view method, const char* wanted) {
    throw EngineError("method " + std::string(method) + " takes " + wanted +
                      ", called with another argument");
}

}  // namespace

bool argumentAsBool(const Argument& a, std::string_view method) {
    if (auto* v = std::get_if<bool>(&a)) return *v;
    mismatch(method, "a bool");
}

int argumentAsInt(const Argument& a, std::string_view method) {
    if (auto* v = std::get_if<int>(&a)) return *v;
    mismatch(method, "an int");
}

float argumentAsFloat(const Argument& a, std::string_view method) {
    if (auto* v = std::get_if<float>(&a)) return *v;
    // An int widens to float, but argumentAsInt takes no float.
    if (auto* v = std::get_if<int>(&a)) return static_cast<float>(*v);
    mismatch(method, "a float");
}

std::string argumentAsString(const Argument& a, std::string_view method) {
    if (auto* v = std::get_if<std::string>(&a)) return *v;
    mismatch(method, "a string");
}

Object* argumentAsObject(const Argument& a, std::string_view method) {
    if (auto* v = std::get_if<Ref<Object>>(&a)) return v->get();
    // An empty argument passes as a null object; other kinds throw.
    if (std::holds_alternative<std::monostate>(a)) return nullptr;
    mismatch(method, "an object");
}

}  // namespace detail
}  // namespace engine
