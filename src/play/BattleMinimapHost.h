#pragma once
#include <cstdint>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MiniMap;

// What the battle screen does for the minimap while no battle screen exists: it shows the minimap of a
// battle level that has one (the prefab `kPrefab` on a canvas of its own), gives each other tank a
// marker as its plate would get one, takes the marker of a tank that left away, and updates the view
// sets after every frame while the player's own tank exists.
class BattleMinimapHost : public engine::Component {
public:
    static constexpr const char* kPrefab = "Prefab/UI/Panel/MiniMap";

    BattleMinimapHost();
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void show();
    void portraitCreate(std::int64_t id, engine::Transform* transform);
    void tankLeave(std::int64_t id);

    Callback<std::int64_t, engine::Transform*> portraitCreate_;
    Callback<std::int64_t> leave_;
    engine::Ref<engine::GameObject> shownFor_;  // the level register whose minimap was shown
    engine::Ref<MiniMap> markedFor_;            // the minimap that got the markers of the tanks there
};

}  // namespace game
