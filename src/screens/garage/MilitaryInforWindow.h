/*
 * Declares the rank window: its template supplies the widget references, open settles the points,
 * and UIRefresh can be called again with other points to redraw everything. The private highlight
 * step follows the filling of the list.
 */
#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class ItemPanel;
class ScrollSelectControl;

// A player's military rank: the current and the next rank, the progress between them and every rank.
class MilitaryInforWindow : public AnimatedWindow {
public:
    // The prefab has to carry a MilitaryItem, because highlight looks for that component on each
    // child of the list.
    static constexpr const char* kCell = "Prefab/UI/Panel/MilitaryItem";

    engine::Ref<engine::ui::Slider> curmilitaryslider;
    engine::Ref<engine::ui::Image> curmilitaryicon, nextmilitaryicon;
    engine::Ref<engine::ui::Text> minmilitary, maxmilitary, minName, maxName, militarycount;
    engine::Ref<ItemPanel> Refreshitem;
    engine::Ref<engine::ui::ScrollRect> curscroll;
    engine::Ref<ScrollSelectControl> scrollctrl;

    void Awake() override { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    // The argument is ignored: the base close gets false whatever the caller passes.
    void close(bool) override { Window::close(false); }
    void justShow() override {}

    void UIRefresh(std::int64_t points);
    void ReturnBtn();

    static void describe(engine::TypeBuilder<MilitaryInforWindow>& t);

private:
    void highlight(const std::string& rankId);
};

}  // namespace game
