/*
 * Draws one reward as an icon with a text below it. The row unpacks its attachment and leaves the
 * choice of picture and text to showRewardIcon, which other screens can call with an image of
 * their own.
 */
#include "screens/mail/MailRewardItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/mail/MailItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/ItemPanel.h"

namespace game {

using namespace team_match;

std::string showRewardIcon(const engine::Ref<engine::ui::Image>& image, const std::string& id,
                           std::int32_t count, std::int32_t seconds,
                           const std::optional<std::string>& presetIcon) {
    std::string bundle = "icon_item";
    std::optional<std::string> name = presetIcon, des;
    // The bundle and name go in as defaults, and the text is read back from `des` after the call.
    HelperRewards::GetUnKnowIdResourceAndDes(id, count, seconds, bundle, name, des);
    if (!bundle.empty() && name) {
        // The image is hidden first, so a reused one does not show the former reward while the new
        // sprite loads. Without a bundle or name the image is left alone, but the text is still
        // returned.
        if (auto* img = image.get()) img->setEnabled(false);
        loadSprite(image, bundle, *name);
    }
    return des.value_or("");
}

void MailRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void MailRewardItem::itemRefresh(const std::any& entry) {
    const auto* attachment = std::any_cast<mail::Attachment>(&entry);
    // An entry of any other type leaves the icon and its text as they were.
    if (!attachment) return;
    const auto& [id, info] = *attachment;
    setText(value, showRewardIcon(icon, id, info.Count, info.SecondTime));
}

void MailRewardItem::describe(engine::TypeBuilder<MailRewardItem>& t) {
    t.field("icon", &MailRewardItem::icon).field("value", &MailRewardItem::value);
}

}  // namespace game
