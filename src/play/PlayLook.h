#pragma once
#include <string>
#include <vector>

namespace game {

// The look check of a screenshot: the windows the screen shows now looked at as the look sweep looks
// at them. Returns a line per finding ("look: Window@picture kind path detail", "accepted" and the reason
// when the list accepts it); `open` gets the findings the list does not accept. The list is the file
// that GAME_LOOK_EXCEPTIONS names (the look sweep's); without it every finding is printed and none is
// counted open. A list that cannot be read, or has a line without a reason, counts as one open finding.
// The lines are also written beside the screenshot, as "<screenshot>.look.txt" (empty when all is well).
std::vector<std::string> lookAtShownScreen(const std::string& screenshot, std::vector<std::string>& open);

}  // namespace game
