#pragma once
#include <map>
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// A building placeholder of a battle level: the battle scene finds it by its serial id, and it enters its
// building into the room's table when the battle starts connecting.
class BuildingRegister : public engine::Component {
public:
    int serialId = 0;     // unique per level
    std::string buildno;  // the NPC row

    // The placeholders of the engine's level by serial id.
    struct Registry : engine::Facility {
        explicit Registry(engine::Engine&) {}
        std::map<int, engine::Ref<engine::GameObject>> sAllBuilding;
    };
    static Registry& registry() { return engine::Engine::current().facility<Registry>(); }

    void Awake() override;
    void OnDestroy() override;

    // The placeholder registered under that id, or null.
    static engine::GameObject* GetBuilding(int serialId);
    void msgBuildingInit(std::string msgKey, bool isAllFinished);

    static void describe(engine::TypeBuilder<BuildingRegister>& t) {
        t.field("serialId", &BuildingRegister::serialId).field("buildno", &BuildingRegister::buildno);
    }

private:
    bool registered_ = false;
    Callback<std::string, bool> buildingInit_;
};

}  // namespace game
