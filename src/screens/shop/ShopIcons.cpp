/*
 * Keeps late icon answers off reused rows by numbering the requests. load gets a callback from
 * receiver and passes it to TankUtils; the callback compares its own number with the slot's latest
 * before it touches the image. It holds the counter weakly, so it may outlive the slot.
 */
#include "screens/shop/ShopIcons.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"
#include "screens/garage/GarageIcons.h"

namespace game {

IconSlot::Receiver IconSlot::receiver(const engine::Ref<engine::ui::Image>& image, const std::string& key) {
    // If requests 1 and 2 are both under way, the answer to 1 finds the counter at 2 and is
    // dropped.
    const std::uint64_t mine = ++*serial_;
    if (auto* img = image.get()) img->setEnabled(false);
    std::weak_ptr<std::uint64_t> serial = serial_;
    return [serial, mine, target = image, key](const std::shared_ptr<const engine::ui::Sprite>& sprite) {
        const auto latest = serial.lock();
        if (!latest || *latest != mine) return;
        if (!sprite) {
            logOnce("missing icon: " + key);
            return;
        }
        if (auto* i = target.get()) {
            i->setSprite(sprite->name);
            i->setEnabled(true);
        }
    };
}

void IconSlot::load(const engine::Ref<engine::ui::Image>& image, const std::string& bundle,
                    const std::string& name) {
    // Taken before the checks, so even an empty or refused name turns the old icon off and
    // outdates earlier requests.
    Receiver land = receiver(image, bundle + "/" + name);
    if (!image || name.empty()) return;
    if (!plainAssetName(name)) {
        logOnce("icon refused: " + bundle + "/" + name);
        return;
    }
    TankUtils::tkuGetSpriteHolderRes(bundle, name, std::move(land), false);
}

std::string currencyIcon(const std::string& key) {
    if (key == "dollar") return "ui_coin";
    if (key == "crystal") return "ui_jewe";
    if (key == "medal") return "icon_4734";
    if (key == "chestkey") return "ui_chest_key";
    return {};
}

}  // namespace game
