#pragma once
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
struct Bitmap;
struct DrawItem;
class Text;
}  // namespace engine::ui

// The small measures every rule of the look check shares: of places, colours, words and letters.
namespace game::look {

using engine::ui::Rect;

float area(const Rect& r);
// Whether `go` is `root` or lies below it.
bool isUnder(const engine::GameObject* go, const engine::GameObject& root);
// The nearest object above `go` whose mask clips it; null for none.
const engine::GameObject* maskAbove(const engine::GameObject& go);

// A text as it reads, without its rich-text tags.
std::string withoutTags(const std::string& text);
std::string trimmedText(const std::string& s);
// The first forty characters on one line, for a finding's detail.
std::string shortText(const std::string& s);
// The words of an object's name ("SendRewardBtn": send, reward, btn), in lower case.
std::vector<std::string> words(const std::string& name);
bool hasWord(const std::string& name, const std::set<std::string>& set);
// A name of a plate, a frame or a light that lies under or round what an element shows ("IconBg", "Glow").
bool namesPlate(const std::string& name);
// A figure that tells nothing: every digit of it a 0 ("0", "+0%", "0/0", "Lv.0", "00:00"), with at most a
// short unit beside it.
bool readsZero(const std::string& text);

double luminance(glm::vec3 c);
double contrast(glm::vec3 a, glm::vec3 b);
std::string colourName(glm::vec4 c);
// A pixel of a picture of the screen at screen pixel (x, y), y upwards.
glm::vec3 pixelAt(const engine::ui::Bitmap& b, int x, int y);

// One drawn letter of a text: its box on the screen (from its baseline up to about the height of a
// capital), what the masks leave of it, its colour before the groups' alpha, and the colour it takes when
// its text is drawn white (white, or its tag's colour).
struct Ink {
    Rect whole;
    Rect box;
    glm::vec4 colour;
    glm::vec3 lit;
};

std::vector<Ink> inkOf(const engine::ui::Text& text, const engine::ui::DrawItem& item);
// Around every letter that shows.
Rect bounds(const std::vector<Ink>& ink);

}  // namespace game::look
