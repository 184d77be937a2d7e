#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace game {

// One ranking type of the ranking panel's left column; switching it on chooses the type
// (EVT_RANK_LEFT).
class RankLeftItem : public ObjectCache, public IPanelItem {
public:
    std::string rankType;
    engine::Ref<engine::ui::Text> itemTx;
    engine::Ref<engine::ui::Toggle> itemTog;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A DataConfig RankType row.
    void itemRefresh(const std::any& value) override;
    // Bound to the toggle's change.
    void OnClickItem(bool on);
    // Joins the toggle group of `list` (its first one on that object).
    void joinGroup(engine::GameObject* list);
    void switchOn();

    static void describe(engine::TypeBuilder<RankLeftItem>& t);
};

}  // namespace game
