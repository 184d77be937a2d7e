#pragma once
#include <any>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "screens/chat/ChatRowBase.h"

namespace game {

struct ChatLegionItemData;

// One line of the legion feed: a member's message (name, job, flag, text, report) or a legion event
// (its text, and the agree and refuse buttons of a join request).
class ChatLegionItem : public ChatRowBase {
public:
    engine::Ref<engine::ui::Text> contentTx2, contentActiveTx, jobTx, timeTx;
    engine::Ref<engine::GameObject> contentchatContentObj, activeChatContentObj, btnGroupObj;
    std::int64_t guid = 0;
    std::shared_ptr<ChatLegionItemData> clegData;

    ChatLegionItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A shared_ptr<ChatLegionItemData>.
    void itemRefresh(const std::any& value) override;
    void agreeBtn();
    void rejuseBtn();
    void ReportChat();
    void WatchUser();
    void TranslateBarAppear() override;
    void TranslateLoading(std::string id, bool on);
    void TranslateChat(std::string id, std::string text);
    void UpdateLegionTranslateData(std::shared_ptr<ChatLegionItemData> line);

    static void describe(engine::TypeBuilder<ChatLegionItem>& t);

protected:
    std::string lineId() const override;

private:
    // The text the row now shows: the line's own, or its translation once one has arrived.
    std::string shownText_;
    void examine(std::int32_t verdict);
    void showText(const std::string& text);
    Callback<std::string, bool> loading_;
    Callback<std::string, std::string> translated_;
    Callback<std::shared_ptr<ChatLegionItemData>> line_;
};

}  // namespace game
