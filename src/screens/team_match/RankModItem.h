#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct ScoreInfo;

// One season tier of the mode choice's tier list: its name, entry score and icon, lit as the player
// stands to it.
class RankModItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kPrefab = "Prefab/UI/Panel/RankModItem";

    engine::Ref<engine::ui::Text> rankcount, rankname;
    engine::Ref<engine::ui::Image> Rankicon;
    engine::Ref<engine::GameObject> IsHereObj, particle;
    std::vector<engine::Ref<engine::ui::Image>> showlighticons;
    std::shared_ptr<ScoreInfo> curdata;

    // A ScoreInfo row (shared_ptr); an empty value forgets the row.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void BoxEvent();

    // The player's own tier has a white name and its effect shown, any other a grey name; the lights
    // are grey for a tier above the player's and white up to it.
    static void lightTier(const ScoreInfo& tier, const engine::Ref<engine::ui::Text>& name,
                          const std::vector<engine::Ref<engine::ui::Image>>& lights,
                          const engine::Ref<engine::GameObject>& effect);

    static void describe(engine::TypeBuilder<RankModItem>& t);
};

}  // namespace game
