#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/WindowParams.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ChatCaster;

// The logged-in player's chat service; null without one.
ChatCaster* chatService();

// A player's military rank icon from the rank points: -1 shows none, -2 the image's own preset sprite,
// any other value the rank's icon once it arrives.
void showMilitaryIcon(const engine::Ref<engine::ui::Image>& image, std::int64_t points);

// A decimal whole number; 0 for any other text.
std::int64_t readLong(std::string_view text);

// A window parameter that is a number or a decimal text; 0 when missing or anything else.
std::int64_t numberParam(const WindowParams* params, const std::string& key);

// The bytes of the UTF-8 character that starts with `lead` (1 for a stray continuation byte).
std::size_t utf8Length(char lead);

// The report window for a line, or, inside the report interval ("chat.rule.time") since the last
// report, the notice of the interval in whole minutes.
void openChatReport(std::int64_t sender, const std::string& content);

// Text from a player (a name, a chat line) on a label as written: a label that reads markup gets it
// escaped, so it can never restyle or hide the rest.
void showPlain(const engine::Ref<engine::ui::Text>& label, std::string_view text);

// Seconds since start-up, the clock of the chat's cool-downs and report interval.
float chatClockSeconds();

}  // namespace game
