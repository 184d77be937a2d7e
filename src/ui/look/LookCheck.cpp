/*
 * Checks the look of one window, or of the whole screen. For a window, a single snapshot of what
 * it draws is built and handed to the rules in turn, which gather their findings in one shared
 * collector. For the screen, the active windows are listed in stacking order, each one's last
 * screen-wide element is found in the draw list, and windows lying behind a later such element are
 * skipped.
 */
#include "ui/look/LookCheck.h"

#include <iterator>
#include <map>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "ui/UIManager.h"
#include "ui/Window.h"
#include "ui/look/Drawn.h"
#include "ui/look/Rules.h"

namespace game::look {

std::vector<Finding> lookAt(engine::ui::UiSystem& ui, engine::GameObject& window, const std::string& name) {
    const Drawn drawn(ui, window, name);
    // A window that draws nothing gives no findings; not even the rules for empty places run on
    // it.
    if (drawn.shown().empty()) return {};
    Findings out(drawn);
    findMissingPictures(drawn, out);
    findPlainSquares(drawn, out);
    findRawTexts(drawn, out);
    findCutTexts(drawn, out);
    findSpills(drawn, out);
    // Measured once for both rules below, since it may draw parts of the screen again with the
    // texts recoloured; their colours are put back before it returns.
    const std::vector<TextLook> letters = lookAtLetters(drawn);
    findHiddenTexts(drawn, letters, out);
    findFaintTexts(drawn, letters, out);
    findOverlaps(drawn, out);
    findRepeats(drawn, out);
    findEmptyPlaces(drawn, out);
    findBars(drawn, out);
    findEmptyRows(drawn, out);
    findBareButtons(drawn, out);
    return out.take();
}

namespace {

// The windows the screen shows, as the layers of the window manager stack them.
std::vector<engine::GameObject*> windowsShown() {
    std::vector<engine::GameObject*> windows;
    // The order matters: lookAtScreen lets a window be covered only by one further on in this
    // list.
    for (const WindowType layer : {WindowType::WT_PANEL, WindowType::WT_WINDOW, WindowType::WT_TIP})
        if (const engine::Transform* root = UIManager::rootOf(layer))
            for (const engine::Transform* child : root->children())
                if (child->gameObject()->activeInHierarchy()) windows.push_back(child->gameObject());
    return windows;
}

// The drawing order of the last element of each window that covers the screen (a full-screen panel's
// backdrop, the dimming behind a dialog); a window without one is left out.
std::map<const engine::GameObject*, std::size_t> lastCovers(engine::ui::UiSystem& ui,
                                                            const std::vector<engine::GameObject*>& windows) {
    std::map<const engine::GameObject*, std::size_t> covers;
    std::size_t order = 0;
    const glm::vec2 screen{engine::Screen::width(), engine::Screen::height()};
    for (const auto& batch : ui.batches())
        for (const auto& item : batch.items) {
            // Counted before any element is skipped, so the number is a position in the whole draw
            // list.
            ++order;
            const auto* g = item.graphic;
            if (!item.visible || !g || !g->isActiveAndEnabled() || g->cull() || item.alpha <= 0) continue;
            const Rect seen = item.screen.intersect(item.clip);
            if (seen.width < 0.95f * screen.x || seen.height < 0.95f * screen.y) continue;
            // The tint is left out of the first test: colour alpha 0.8 with tint alpha 0.1 still
            // covers (0.08 is above 0.05), while a colour alpha of 0.25 does not.
            if (g->color().a * item.alpha < 0.3f || g->color().a * g->tint().a * item.alpha <= 0.05f)
                continue;
            for (const auto* w : windows)
                if (isUnder(item.object, *w)) covers[w] = order;
        }
    return covers;
}

}  // namespace

std::vector<Finding> lookAtScreen(engine::ui::UiSystem& ui) {
    const std::vector<engine::GameObject*> windows = windowsShown();
    const auto covers = lastCovers(ui, windows);
    std::vector<Finding> out;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto mine = covers.find(windows[i]);
        bool covered = false;
        for (std::size_t j = i + 1; j < windows.size() && !covered; ++j) {
            const auto later = covers.find(windows[j]);
            // With covers at 5 and 40 the earlier window is skipped; at 40 and 12 it is kept. A
            // window without a cover of its own is skipped as soon as a later one has any.
            covered = later != covers.end() && (mine == covers.end() || later->second > mine->second);
        }
        if (covered) continue;
        auto found = lookAt(ui, *windows[i], windows[i]->name());
        out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return out;
}

}  // namespace game::look
