#pragma once
#include <any>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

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
