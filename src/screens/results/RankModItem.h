#pragma once
#include <any>
#include <memory>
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

// A score band of the ladder: its name, entry score and emblem; the player's own band is drawn white
// with its particle, the bands above it with grey lights. A button opens the grade rewards.
class RankModItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/RankModItem";

    engine::Ref<engine::ui::Text> rankcount, rankname;
    engine::Ref<engine::ui::Image> Rankicon;
    engine::Ref<engine::GameObject> IsHereObj, particle;
    std::vector<engine::Ref<engine::ui::Image>> showlighticons;
    std::shared_ptr<ScoreInfo> curdata;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A shared ScoreInfo row, or null.
    void itemRefresh(const std::any& value) override;
    void BoxEvent();

    // The player's own band has a white name and its effect shown, any other a grey name; the lights
    // are grey for a band above the player's and white up to it.
    static void lightTier(const ScoreInfo& tier, const engine::Ref<engine::ui::Text>& name,
                          const std::vector<engine::Ref<engine::ui::Image>>& lights,
                          const engine::Ref<engine::GameObject>& effect);

    static void describe(engine::TypeBuilder<RankModItem>& t);
};

}  // namespace game
