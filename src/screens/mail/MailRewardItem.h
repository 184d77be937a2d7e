#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// Shows a reward's icon on the image once its sprite arrives and returns the text under it (its amount,
// lifetime or "permanent"); `presetIcon` is the icon of a reward kind the tables do not name.
std::string showRewardIcon(const engine::Ref<engine::ui::Image>& image, const std::string& id,
                           std::int32_t count, std::int32_t seconds,
                           const std::optional<std::string>& presetIcon = std::nullopt);

// One attachment icon of a mail or a notice: the reward's icon and its amount or lifetime.
class MailRewardItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/MailRewardItem";

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> value;

    // A mail::Attachment.
    void itemRefresh(const std::any& entry) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }

    static void describe(engine::TypeBuilder<MailRewardItem>& t);
};

// The same icon on a notice page.
class SysNoticeRewardItem : public MailRewardItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/SysNoticeRewardItem";
    static void describe(engine::TypeBuilder<SysNoticeRewardItem>& t) { t.inherit<MailRewardItem>(); }
};

}  // namespace game
