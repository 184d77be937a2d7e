#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>
#include <glm/vec4.hpp>

#include "data/DataRewardBase.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Shadow;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ActiveCaster;
class ItemPanel;
class QuestCaster;

// What the sign-in hub and its panes share: the player's activity and quest services, the game-data
// settings they read, the label colours and the reward popup.
namespace signin {

// The label colour of a selected tab or an enabled button (44/255 grey), and of the others.
inline constexpr glm::vec4 kOnColor{44.0f / 255.0f, 44.0f / 255.0f, 44.0f / 255.0f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The logged-in player's services; null without one.
ActiveCaster* active();
QuestCaster* quests();
// The server clock in milliseconds; 0 without a player.
std::int64_t serverNowMs();

// A setting of the game data as its JSON value (a text holding JSON is parsed); null when the key is
// missing or its text is not JSON.
boost::json::value configJson(std::string_view key);
// The setting's text; empty when missing.
std::string configText(std::string_view key);
// A whole number of a JSON value (a number or a numeric text); 0 otherwise.
std::int64_t intOf(const boost::json::value& value);
// A text of a JSON value (a string as it stands, a number in decimal); empty otherwise.
std::string textOf(const boost::json::value& value);

// The reward lines of a reward id; empty for an unknown id.
std::vector<RewardBaseData> rewardsOf(const std::string& rewardId);
// Fills the panel with the reward cells of the template; a panel is left as it was for no lines.
void fillRewards(const engine::Ref<ItemPanel>& panel, const std::vector<RewardBaseData>& lines,
                 const std::string& templateKey);

// Shows a button enabled (interactable, its image shown with `onSprite`, shadow on, grey label) or
// disabled (not interactable, image `offSprite` hidden, shadow off, white label).
void setButton(const engine::Ref<engine::ui::Button>& button, const engine::Ref<engine::ui::Image>& image,
               const std::string& onSprite, const std::string& offSprite,
               const engine::Ref<engine::ui::Shadow>& shadow, const engine::Ref<engine::ui::Text>& label,
               bool enabled);
void setColor(const engine::Ref<engine::ui::Text>& label, const glm::vec4& color);
void setSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite);
void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on);

// The reward popup "GetItemWindow" over one reward line.
void showRewardPopup(const std::string& id, std::int32_t count, std::int32_t lefttime);
// True when the top window of the stack (windows only) has the name.
bool topWindowIs(std::string_view name);

}  // namespace signin
}  // namespace game

namespace game::signin {
// A level quest's reward can be claimed: its progress reaches its target and it is not claimed yet.
bool lvupClaimable(const std::string& questNo);
// Any level quest of the quest table can be claimed (the "lvup" notice mark).
bool anyLvupClaimable();
}  // namespace game::signin

namespace engine {
class Component;
}

namespace game::signin {
// The notice callback of the hub's refresh that the page's pane is handling; empty outside one.
std::function<void(bool)> paneNotice(const engine::Component& page);
}  // namespace game::signin
