/*
 * Gives the sign-in pages one place to reach services, game data and widgets that may not be
 * there. Lookups answer a missing player, table or key with null, zero or an empty value, and the
 * widget helpers skip references that are unset, so callers can chain them without checks of their
 * own. Setting values go from configText through configJson to intOf or textOf, which turn loosely
 * typed JSON into plain numbers and texts.
 */
#include "screens/activity/SignInUi.h"

#include <boost/json.hpp>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataQuest.h"
#include "data/DataReward.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "services/ModuleServices.h"
#include "services/social/QuestCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/Window.h"
#include "ui/WindowCache.h"

namespace game::signin {

namespace json = boost::json;

// The pointer leads into the current ModuleServices object, which keeps ownership; fetch it anew
// for each use rather than storing it.
ActiveCaster* active() {
    ModuleServices* services = ModuleServices::current();
    return services ? &services->activeHandle : nullptr;
}

QuestCaster* quests() {
    ModuleServices* services = ModuleServices::current();
    return services ? &services->questHandle : nullptr;
}

std::int64_t serverNowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

std::string configText(std::string_view key) {
    const auto config = DataAccessor::instance().configGetData();
    // The row is looked up only after contains() has confirmed the key.
    return config && config->rows().contains(key) ? config->GetConfigInfo(key).configValue() : std::string();
}

json::value configJson(std::string_view key) {
    const std::string raw = configText(key);
    if (raw.empty()) return nullptr;
    json::error_code error;
    // The error-code form of parse reports bad text without throwing, and the result then becomes
    // JSON null, the same as for a missing key.
    json::value value = json::parse(raw, error);
    return error ? json::value(nullptr) : value;
}

std::int64_t intOf(const json::value& value) {
    if (value.is_int64()) return value.as_int64();
    if (value.is_uint64()) return static_cast<std::int64_t>(value.as_uint64());
    // The fraction is cut off, not rounded: 3.9 gives 3 and -3.9 gives -3.
    if (value.is_double()) return static_cast<std::int64_t>(value.as_double());
    if (value.is_string()) {
        try {
            // stoll reads the leading digits and ignores what follows, so "12abc" gives 12. Text
            // without a leading number, or with one too large for the type, throws and ends as 0.
            return std::stoll(std::string(value.as_string()));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string textOf(const json::value& value) {
    if (value.is_string()) return std::string(value.as_string());
    // Numbers pass through intOf, so 2.5 comes out as "2".
    if (value.is_number()) return std::to_string(intOf(value));
    return {};
}

std::vector<RewardBaseData> rewardsOf(const std::string& rewardId) {
    const auto rewards = DataAccessor::instance().rwdGetData();
    return rewards && !rewardId.empty() ? rewards->drbGetReward(rewardId) : std::vector<RewardBaseData>{};
}

void fillRewards(const engine::Ref<ItemPanel>& panel, const std::vector<RewardBaseData>& lines,
                 const std::string& templateKey) {
    auto* list = panel.get();
    // An empty list returns before the panel is touched, so a caller that needs the old cells gone
    // must clear them itself.
    if (!list || lines.empty()) return;
    auto data = std::make_shared<PanelData>();
    for (const auto& line : lines) data->emplace_back(line);
    list->itpRefreshItem(data, templateKey, {});
}

void setColor(const engine::Ref<engine::ui::Text>& label, const glm::vec4& color) {
    if (auto* t = label.get()) t->setColor(color);
}

void setSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite) {
    // An empty name keeps the current sprite.
    if (auto* i = image.get(); i && !sprite.empty()) i->setSprite(sprite);
}

void setButton(const engine::Ref<engine::ui::Button>& button, const engine::Ref<engine::ui::Image>& image,
               const std::string& onSprite, const std::string& offSprite,
               const engine::Ref<engine::ui::Shadow>& shadow, const engine::Ref<engine::ui::Text>& label,
               bool enabled) {
    // Each widget is handled on its own, so a button without, say, a shadow still gets the rest of
    // its state.
    if (auto* b = button.get()) b->setInteractable(enabled);
    setSprite(image, enabled ? onSprite : offSprite);
    if (auto* i = image.get()) i->setEnabled(enabled);
    if (auto* s = shadow.get()) s->setEnabled(enabled);
    setColor(label, enabled ? kOnColor : kWhite);
}

void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& object : objects)
        if (auto* o = object.get()) o->SetActive(on);
}

void showRewardPopup(const std::string& id, std::int32_t count, std::int32_t lefttime) {
    UIManager::UIMShowGetItemWindow({{id, count, lefttime}}, Localization::Get("ui_getitem_title"));
}

bool topWindowIs(std::string_view name) {
    const engine::GameObject* top = UIManager::UIMGetCurrentTopUI(true);
    if (!top) return false;
    // A window is compared by its windowName(), which can differ from its object's name; the
    // object's name counts only when there is no Window component.
    const auto* window = top->GetComponent<Window>();
    return window ? window->windowName() == name : top->name() == name;
}

}  // namespace game::signin

namespace game::signin {

// Both conditions are needed: a quest that can be finished but is already marked finished is not
// claimable. Without a player the answer is false.
bool lvupClaimable(const std::string& questNo) {
    const QuestCaster* q = quests();
    return q && q->canFinishQuest(questNo) && !q->IsFinishQuest(questNo);
}

bool anyLvupClaimable() {
    const auto table = DataAccessor::instance().questGetData();
    if (!table) return false;
    // Null entries are skipped, and the scan stops at the first claimable quest.
    for (const auto& quest : table->getQuestLv())
        if (quest && lvupClaimable(quest->questNo)) return true;
    return false;
}

}  // namespace game::signin

namespace game::signin {

std::function<void(bool)> paneNotice(const engine::Component& page) {
    // The cache is looked up on the page's own game object, not on its parents or children.
    const auto* cache = page.gameObject()->GetComponent<WindowCache>();
    return cache ? cache->notice() : std::function<void(bool)>();
}

}  // namespace game::signin
