#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::protocol {
class LegionMember;
}

namespace game {

// One row of the donation ranking: `type` "weekdonate" (this week) or "donate" (in total).
struct LegionDonateItemData {
    std::int64_t id = 0;
    std::string type;
    std::string name;
    std::int64_t score = 0;
};

// A member's donation with its place and, for the first three, a medal; it follows the member's
// donations while shown, without moving.
class LegionDonateItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> nameTx, scoreTx, rankTx;
    engine::Ref<engine::ui::Image> legionIdxImg, lightBg, splitline;
    std::string No_1, No_2, No_3;
    LegionDonateItemData ldid;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void updateData(std::shared_ptr<protocol::LegionMember> member);

    static void describe(engine::TypeBuilder<LegionDonateItem>& t);

private:
    Callback<std::shared_ptr<protocol::LegionMember>> memberChanged_;
};

}  // namespace game
