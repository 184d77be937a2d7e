#pragma once
#include <string>
#include <vector>

namespace game {

// The look check of a screenshot: the windows the screen shows now looked at as the look sweep looks
// at them. Returns a line per finding ("look: Window@picture kind path detail", with "accepted" and the
// reason and its line when the list accepts it, and a line for each entry naming this picture that
// matches nothing on it); the list is the file GAME_LOOK_EXCEPTIONS names (the look sweep's).
// With GAME_LOOK_FAIL set too, `open` gets each finding the list does not accept, and the step fails on
// them; without it the run goes on and the lines tell (scripts/screenshots.sh judges its pictures by
// them). A list that cannot be read, or has a line without a reason, counts as an open finding. The
// lines are also written beside the screenshot, as "<screenshot>.look.txt" (empty when all is well).
std::vector<std::string> lookAtShownScreen(const std::string& screenshot, std::vector<std::string>& open);

}  // namespace game
