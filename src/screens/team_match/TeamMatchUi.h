#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/RichText.h"
#include "ui/WindowParams.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class RoomTeam;

// What the team and match screens share: the services they read, the way they open windows and show
// short notices, and the guards around texts that come from other players.
namespace team_match {

// The room and team services of the logged-in player, or null.
RoomTeam* roomTeam();
// The logged-in player's level and id; 0 without one.
std::int32_t userLevel();
std::int64_t userId();
// A whole-number setting of the game data; 0 when the key is missing or not a number.
std::int32_t configInt(std::string_view key);
// The localised text of a key.
std::string text(std::string_view key);

// Opens a window as the lobby screens do: a normal window with the zoom tween, a mask, hiding the one
// below.
void openWindow(const std::string& name, const WindowParams* params = nullptr);
// A short general notice (refusals, hints), shown by whatever shows the client's message pop-ups.
void notice(const std::string& localisedText);
// The modal inform window with one button; `action` runs on the button.
void inform(const std::string& message, const std::string& buttonKey, std::function<void()> action,
            bool closeButton);

using game::escapeMarkup;

// An icon from a resource holder, or a country's flag, set on the image (and the image enabled) when it
// arrives, if the image still exists then.
void loadSprite(const engine::Ref<engine::ui::Image>& image, const std::string& holder,
                const std::string& name);
void loadFlag(const engine::Ref<engine::ui::Image>& image, const std::string& country);

void setActive(const engine::Ref<engine::GameObject>& object, bool on);
void setText(const engine::Ref<engine::ui::Text>& label, const std::string& value);

}  // namespace team_match
}  // namespace game
