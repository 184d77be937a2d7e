#include "engine/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/EngineError.h"
#include "engine/Object.h"

namespace engine {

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

TypeInfo& TypeRegistry::entry(std::type_index type, std::unique_ptr<TypeInfo> (*make)()) {
    auto it = byType_.find(type);
    if (it != byType_.end()) return *it->second;
    auto info = make();
    TypeInfo& ref = *info;
    byType_.emplace(type, std::move(info));
    byName_.emplace(ref.name, &ref);
    return ref;
}

void TypeRegistry::rename(TypeInfo& info, std::string name) {
    auto it = byName_.find(info.name);
    if (it != byName_.end() && it->second == &info) byName_.erase(it);
    info.name = std::move(name);
    byName_[info.name] = &info;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

namespace detail {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // The class name without its namespaces.
    if (name.find('<') == std::string::npos) {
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
    if (auto* v = std::get_if<int>(&a)) return static_cast<float>(*v);
    mismatch(method, "a float");
}

std::string argumentAsString(const Argument& a, std::string_view method) {
    if (auto* v = std::get_if<std::string>(&a)) return *v;
    mismatch(method, "a string");
}

Object* argumentAsObject(const Argument& a, std::string_view method) {
    if (auto* v = std::get_if<Ref<Object>>(&a)) return v->get();
    if (std::holds_alternative<std::monostate>(a)) return nullptr;
    mismatch(method, "an object");
}

}  // namespace detail
}  // namespace engine
