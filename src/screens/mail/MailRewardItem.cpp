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

void MailRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void MailRewardItem::itemRefresh(const std::any& entry) {
    const auto* attachment = std::any_cast<mail::Attachment>(&entry);
    if (!attachment) return;
    const auto& [id, info] = *attachment;
    std::string bundle = "icon_item";
    std::optional<std::string> name, des;
    HelperRewards::GetUnKnowIdResourceAndDes(id, info.Count, info.SecondTime, bundle, name, des);
    if (!bundle.empty() && name) {
        if (auto* image = icon.get()) image->setEnabled(false);
        loadSprite(icon, bundle, *name);
    }
    setText(value, des.value_or(""));
}

void MailRewardItem::describe(engine::TypeBuilder<MailRewardItem>& t) {
    t.field("icon", &MailRewardItem::icon).field("value", &MailRewardItem::value);
}

}  // namespace game
