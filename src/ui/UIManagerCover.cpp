// What a full-screen window covers stops drawing: the stacked windows and the panel under it.
#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// A part at least this opaque hides what lies under it.
constexpr float kOpaque = 0.9f;
// A window whose opaque parts span this much of the screen's width and height is a full-screen one:
// its frame may keep a margin, in which only its own dimming mask shows.
constexpr float kFullScreen = 0.9f;

struct Drawn {
    int first = std::numeric_limits<int>::max(), last = -1;  // its place in the drawing order
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    bool spansScreen() const {
        const glm::vec2 screen(engine::Screen::width(), engine::Screen::height());
        return hi.x - lo.x >= kFullScreen * screen.x && hi.y - lo.y >= kFullScreen * screen.y;
    }
};

}  // namespace

void UIManager::UIMUpdateCovered() {
    auto* m = instance();
    if (!m) return;
    // Everything shows again first: a window is judged by what it draws of its own.
    for (auto& w : m->covered_)
        if (w) w->setCovered(false);
    m->covered_.clear();
    std::unordered_map<engine::GameObject*, Window*> windows;
    for (const auto& name : m->windowStack)
        if (Window* w = m->windowOf(name)) windows.emplace(w->gameObject(), w);
    if (Window* p = m->panelWindow()) windows.emplace(p->gameObject(), p);
    if (windows.size() < 2) return;

    const engine::ui::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height())};
    std::unordered_map<Window*, Drawn> drawn;
    int index = 0;
    for (const auto& batch : engine::ui::UiSystem::of(m->gameObject()->engine()).batches())
        for (const auto& item : batch.items) {
            ++index;
            Window* owner = nullptr;
            for (engine::Transform* t = item.object->transform(); t && !owner; t = t->parent())
                if (auto found = windows.find(t->gameObject()); found != windows.end()) owner = found->second;
            if (!owner) continue;
            Drawn& d = drawn[owner];
            d.first = std::min(d.first, index);
            d.last = std::max(d.last, index);
            const engine::ui::Graphic* g = item.graphic;
            if (!g || !item.visible || !g->isActiveAndEnabled() || g->cull() ||
                g->color().a * g->tint().a * item.alpha < kOpaque)
                continue;
            const engine::ui::Rect r = item.screen.intersect(item.clip).intersect(screen);
            if (r.empty()) continue;
            d.lo = glm::min(d.lo, r.min());
            d.hi = glm::max(d.hi, r.max());
        }

    // From the top-most window down: the first that spans the screen covers all drawn before it.
    std::vector<std::pair<Window*, Drawn>> order(drawn.begin(), drawn.end());
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.second.last > b.second.last; });
    int coverFrom = -1;
    for (auto& [w, d] : order) {
        if (coverFrom >= 0 && d.last < coverFrom) {
            w->setCovered(true);
            m->covered_.emplace_back(w);
        } else if (coverFrom < 0 && d.spansScreen()) {
            coverFrom = d.first;
        }
    }
}

}  // namespace game
