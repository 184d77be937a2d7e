/*
 * Keeps one map of names to manager references, created on first use and shared by all callers;
 * adding a name again replaces its manager.
 */
#include "lua/ManagerRegistry.h"

#include <map>

namespace game {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, engine::Ref<engine::Component>, std::less<>>& managers() {
    static std::map<std::string, engine::Ref<engine::Component>, std::less<>> m;
    return m;
}

}  // namespace

void ManagerRegistry::Add(std::string name, engine::Component* manager) {
    managers()[std::move(name)] = engine::Ref<engine::Component>(manager);
}

void ManagerRegistry::Remove(std::string_view name) {
    if (const auto it = managers().find(name); it != managers().end()) managers().erase(it);
}

engine::Component* ManagerRegistry::Find(std::string_view name) {
    const auto it = managers().find(name);
    return it == managers().end() ? nullptr : it->second.get();
}

}  // namespace game
