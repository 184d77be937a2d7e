/*
 * Chooses and loads the picture of one reward icon. itemRefresh takes one of two paths: a named
 * scene or shop entry, shown without a count, or a reward line, whose type iconOf turns into a
 * sprite name. Loading goes through results::loadSprite, which may set the picture later, and
 * iconString keeps the name last chosen.
 */
#include "screens/results/ResultRwItem.h"

#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataScene.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/results/ResultSprites.h"

namespace game {
namespace {

// An unknown item or missing table gives an empty name, for which loadSprite loads nothing.
std::string equipIcon(const std::string& equipno) {
    const auto equips = DataAccessor::instance().eqpGetData();
    const auto equip = equips ? equips->eqpGetEquip(equipno) : nullptr;
    return equip ? equip->icon : std::string();
}

}  // namespace

// Tries the fixed names first, then equipment, then the shop, so a type that is both equipment and
// a shop entry gets the equipment icon.
std::string ResultRwItem::iconOf(const std::string& type) {
    if (type == "dollar") return "ui_coin_more";
    if (type == "crystal") return "ui_jewe";
    if (type == "medal") return "icon_4734";
    if (type == "chestkey") return "ui_chest_key";
    if (type == "power") return "ui_oil";
    if (std::string icon = equipIcon(type); !icon.empty()) return icon;
    const auto& data = DataAccessor::instance();
    const auto shops = data.shopGetData();
    const auto entry = shops ? shops->datGetShopInfo(type) : nullptr;
    const auto types = entry ? entry->getShopTypes() : std::vector<std::string>();
    // This also covers a missing shop entry, so entry can be used without a check below.
    if (types.empty()) return {};
    // Only the first shop type counts; a coating takes the icon of the equipment it names.
    if (types[0] == "COATING") return equipIcon(entry->itemNo);
    const auto items = data.itmGetData();
    if (types[0] == "CONSUME" && items) return items->datGetItemIcon(entry->itemNo).value_or("");
    return {};
}

// A filled str takes precedence over rbd, which is then ignored. Any value other than a
// ResultRwData throws.
void ResultRwItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<ResultRwData>(&value);
    if (!data) throw InvalidOperationError("a reward icon takes a ResultRwData");
    if (!data->str.empty()) {
        // Hidden because an earlier refresh of the same item may have shown a count.
        if (rewardCount) rewardCount->gameObject()->SetActive(false);
        if (data->idx == 2) {
            const auto scenes = DataAccessor::instance().sceGetData();
            iconString = scenes ? scenes->dtsGetThumb(data->str) : std::string();
            // For scenes the thumbnail name serves as both bundle and sprite name.
            results::loadSprite(rewardIconImg, iconString, iconString);
        } else if (data->idx == 1) {
            const auto shops = DataAccessor::instance().shopGetData();
            const auto entry = shops ? shops->datGetShopInfo(data->str) : nullptr;
            // The shop entry leads to its item number, and that to the equipment icon.
            iconString = entry ? equipIcon(entry->itemNo) : std::string();
            results::loadSprite(rewardIconImg, "icon_item", iconString, true);
        }
        return;
    }
    iconString = iconOf(data->rbd.type);
    results::loadSprite(rewardIconImg, "icon_item", iconString, true);
    if (!rewardCount) return;
    // A count of 0 hides the number, and any other value shows it again.
    rewardCount->gameObject()->SetActive(data->rbd.count != 0);
    rewardCount->setText(std::to_string(data->rbd.count));
}

void ResultRwItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1));
}

void ResultRwItem::describe(engine::TypeBuilder<ResultRwItem>& t) {
    t.field("rewardIconImg", &ResultRwItem::rewardIconImg).field("rewardCount", &ResultRwItem::rewardCount);
}

}  // namespace game
