#pragma once
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "helpers/HelperRewards.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

namespace protocol {
class Mail;
}
class ItemPanel;

namespace mail {
using Attachment = std::pair<std::string, HelperRewards::AsMailExtrRewardCountInfo>;
// The entries of an attachment text; a malformed text gives none and is logged.
std::vector<Attachment> attachments(const std::string& extr);
// Whether an attachment text carries anything ("" and "{}" carry nothing).
inline bool hasAttachment(const std::string& extr) {
    return !extr.empty() && extr != "{}";
}
// A mail's title: the first element is a key of our own languages, the others fill its "{n}" only.
std::string titleText(const std::vector<std::string>& title);
// Who sent a mail: the sender's name (markup escaped), or the system's name for a sender id of 0.
std::string senderText(const protocol::Mail& m);
// Whole seconds since a server time in seconds; none for a time still ahead.
std::int32_t secondsSince(std::int64_t serverSeconds);
}  // namespace mail

// A friend mail: who sent it, its title and age, and the claim of its gift.
class FriendMailItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/FriendMailItem";

    engine::Ref<engine::ui::Image> mailStateImg;
    engine::Ref<engine::ui::Text> mailTypeLabel, mailSenderNameLabel, mailPassTimeLabel;
    std::string mailId;
    std::shared_ptr<protocol::Mail> curmail;

    // A std::shared_ptr<protocol::Mail>.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void OnClickGetReward();

    static void describe(engine::TypeBuilder<FriendMailItem>& t);

protected:
};

// A system mail: the same, with up to four attachment icons; a tap claims it or opens its text.
class MailItem : public FriendMailItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/MailItem";
    static constexpr std::size_t kIcons = 4;

    engine::Ref<ItemPanel> Rewards;
    // The claim button: shown only for a mail with an attachment, as only such a mail has one to claim.
    engine::Ref<engine::GameObject> GetRewardBtn;

    void itemRefresh(const std::any& value) override;
    void OnClickItem();

    static void describe(engine::TypeBuilder<MailItem>& t);
};

}  // namespace game
