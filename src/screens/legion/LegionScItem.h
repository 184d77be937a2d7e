#pragma once
#include <any>
#include <cstdint>
#include <memory>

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

namespace game::protocol {
class LegionMember;
}

namespace game {

// One member of the member score window: `type` 0 shows weekly activity, any other value the weekly
// legion score, -1 hides the row.
struct LegionScItemData {
    int type = 0;
    std::shared_ptr<protocol::LegionMember> legmdata;
};

class LegionScItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> legionM_IdTx, legionM_NameTx, legionM_scoreTx;
    engine::Ref<engine::ui::Image> legionM_lightBgImg, splitlineImg, bgImg;
    engine::Ref<engine::GameObject> root;
    std::shared_ptr<protocol::LegionMember> legionMemberData;
    int itemType = 0;
    int idx = 0;
    std::int64_t guid = 0;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<LegionScItem>& t);
};

}  // namespace game
