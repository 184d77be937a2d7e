#pragma once
#include <any>
#include <cstdint>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/social/ChatCaster.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One private-chat partner of the chat window: name, rank icon, the open-conversation highlight and
// the unread mark. A tap opens that partner's conversation.
class PtpPlayerItem : public ObjectCache, public IPanelItem {
public:
    std::int64_t guid = 0;
    PtpPlayerItemData ptp;
    engine::Ref<engine::ui::Text> ptpNameTx;
    engine::Ref<engine::ui::Image> militaryImg, selectImg;
    engine::Ref<engine::GameObject> noticeObj;

    PtpPlayerItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A PtpPlayerItemData.
    void itemRefresh(const std::any& value) override;
    void UpdateSelect(std::int64_t partner);
    void UpdateMessageState(std::int64_t partner);
    void ClickThisItem();

    static void describe(engine::TypeBuilder<PtpPlayerItem>& t);

private:
    void showNotice(bool on);
    Callback<std::int64_t> select_, message_;
};

}  // namespace game
