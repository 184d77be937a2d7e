/*
 * Fills a row of text labels from a type-erased value and resets the row's scale when it is
 * enabled.
 */
#include "screens/battle_hud/AddResultRewardItem.h"

#include "core/HelperConversions.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace game {

void AddResultRewardItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast returns null on another type instead of throwing, so the labels
    // then keep their text.
    const auto* data = std::any_cast<AddResultRewardData>(&value);
    if (!data) return;
    if (Name) Name->setText(data->Name);
    // An ExpAdd of 15 reads as "+15%": the value is already in percent.
    if (Exp) Exp->setText("+" + HelperConversions::hlpTextForm(static_cast<double>(data->ExpAdd)) + "%");
    if (DD) DD->setText("+" + HelperConversions::hlpTextForm(static_cast<double>(data->DDAdd)) + "%");
}

void AddResultRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void AddResultRewardItem::describe(engine::TypeBuilder<AddResultRewardItem>& t) {
    t.field("Name", &AddResultRewardItem::Name)
        .field("Exp", &AddResultRewardItem::Exp)
        .field("DD", &AddResultRewardItem::DD);
}

}  // namespace game
