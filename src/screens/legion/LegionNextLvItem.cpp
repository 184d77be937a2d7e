/*
 * Copies one level's numbers into the texts of a list cell. The list hands a row to itemRefresh,
 * which formats the values and asks for the badge sprite, while objEnable puts the cell back to
 * full scale whenever it is enabled. The cell keeps nothing of the row, so a changed level shows
 * only after another itemRefresh.
 */
#include "screens/legion/LegionNextLvItem.h"

#include "data/DataLegion.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

void LegionNextLvItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
}

void LegionNextLvItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<LegionInfo>(&value);
    // The pointer form of any_cast gives null for any other type instead of throwing; the cell
    // then keeps its earlier texts.
    if (!row) return;
    using team_match::setText;
    setText(itemNameTx, formatComposite(Localization::Get("ui_legion_detail_item_lvlabel"),
                                        {std::to_string(row->legionlv)}));
    // The bonuses are already percentages and only get the sign: nothing is multiplied by 100
    // here.
    setText(nextlvEquipTx, std::to_string(row->equipadd) + "%");
    setText(nextlvExpTx, std::to_string(row->expadd) + "%");
    setText(nextlvDollarTx, std::to_string(row->dollaradd) + "%");
    setText(nextlvMaxMemberTx, std::to_string(row->maxmember));
    legion_screen::loadSprite(nextlvlegionlvIcon, "icon_legionlv", row->legionlvicon);
}

void LegionNextLvItem::describe(engine::TypeBuilder<LegionNextLvItem>& t) {
    t.field("itemNameTx", &LegionNextLvItem::itemNameTx)
        .field("nextlvEquipTx", &LegionNextLvItem::nextlvEquipTx)
        .field("nextlvExpTx", &LegionNextLvItem::nextlvExpTx)
        .field("nextlvDollarTx", &LegionNextLvItem::nextlvDollarTx)
        .field("nextlvMaxMemberTx", &LegionNextLvItem::nextlvMaxMemberTx)
        .field("nextlvlegionlvIcon", &LegionNextLvItem::nextlvlegionlvIcon);
}

}  // namespace game
