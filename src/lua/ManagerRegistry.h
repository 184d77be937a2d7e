#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace game {

// The script framework's managers by name ("LuaManager", "PanelManager"): the start-up registers them,
// the bridge and the scripts look them up and do nothing when one is absent. A destroyed manager reads
// as absent.
class ManagerRegistry {
public:
    static void Add(std::string name, engine::Component* manager);
    static void Remove(std::string_view name);
    static engine::Component* Find(std::string_view name);
    template <class T>
    static T* Get(std::string_view name) {
        return dynamic_cast<T*>(Find(name));
    }
};

}  // namespace game
