#pragma once
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "services/social/ChatCaster.h"
#include "ui/IPanelItem.h"
#include "ui/UiRecords.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class ItemPanel;
struct ChatLegionItemData;

// One entry of the pop-up menu: its label and what it does.
struct PopItemData {
    std::string itemName;
    Callback<> itemMethod;
};

// The opener's close callback, as the chat forms receive it.
struct PopMenuCallBack {
    Callback<> cb;
};

// The bubble menu beside a chat line or a sender's name: translate or show the original, copy,
// report, duel, profile, private chat and friend application, as far as they apply to the line.
class PopMenu : public ObjectCache {
public:
    static constexpr const char* kEntry = "Prefab/UI/Panel/PopMenuItem";
    static constexpr const char* kTranslatePath = "/translator/translator.php";
    static constexpr std::size_t kMaxReplyBytes = 16 * 1024;
    static constexpr double kTimeoutSeconds = 10;

    std::vector<engine::Ref<engine::ui::Text>> labelTxs;
    engine::Ref<engine::ui::RectTransform> panelTrans;
    engine::Ref<engine::ui::Image> bgImg;
    engine::Ref<ItemPanel> itemPanel;
    Callback<> cb;
    std::shared_ptr<ChatData> m_ChatData;
    std::shared_ptr<ChatLegionItemData> m_ChatLegionItemData;
    PtpPlayerItemData m_Ptp;
    std::shared_ptr<protocol::Chat> m_Chat;
    std::optional<TranslateData> m_TranslateData;
    std::string m_MarkId, m_EventId, m_Type, translateContent;
    bool m_IsUp = false;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    void itemRefresh_Chat(const std::shared_ptr<ChatData>& chatData, bool isUp, const PopMenuCallBack& pmcb);
    void itemRefresh_Legion(const std::shared_ptr<ChatLegionItemData>& chatLegionData, bool isUp,
                            const PopMenuCallBack& pmcb);
    void itemRefresh_User(const PtpPlayerItemData& ptp, bool isUp, const Callback<>& cb);
    void PositionInit();
    void CallBackMethodOper();

    void TranslateChatContent();
    void ReverseTranslateChatContent();
    void CopyContent();
    void ReportContent();
    void PkContent();
    void WatchUser();
    void ChatPTP();
    void ApplyFriend();
    engine::Routine HostPost();
    void TranslateStateChange(const TranslateData& td);
    // The reply of the translation service as member names to text values; empty when unreadable.
    static std::map<std::string, std::string> readTranslateReply(const std::string& body);

    // The labels of the current entries, in order (for the screens' own checks).
    const std::vector<PopItemData>& entries() const { return entries_; }

    static void describe(engine::TypeBuilder<PopMenu>& t);

private:
    std::int64_t targetId() const;
    void fill(const std::string& name);
    void showTranslation(bool translated, const std::string& text);
    void loading(bool on);
    std::vector<PopItemData> entries_;
    engine::RoutineHandle post_;
};

}  // namespace game
