/*
 * Moves the number in a quantity label while the button is held and writes the two totals that
 * follow from it. The label itself is the store: a press reads the starting count from it, and
 * each fixed step until release writes count and totals back.
 */
#include "ui/ItemBuyRunCountBtn.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "lua/LuaHelper.h"

namespace game {
namespace {

float now() {
    return static_cast<float>(engine::Engine::currentClock().time());
}

// A label that holds no number counts as 0.
int readCount(const engine::ui::Text* text) {
    // from_chars leaves value untouched when no number can be read or it overflows, hence the 0.
    // It stops at the first non-digit, so "12x" gives 12.
    int value = 0;
    if (text) {
        const std::string& s = text->text();
        std::from_chars(s.data(), s.data() + s.size(), value);
    }
    return value;
}

}  // namespace

void ItemBuyRunCountBtn::describe(engine::TypeBuilder<ItemBuyRunCountBtn>& t) {
    t.field("price", &ItemBuyRunCountBtn::price)
        .field("discountprice", &ItemBuyRunCountBtn::discountprice)
        .field("countText", &ItemBuyRunCountBtn::countText)
        .field("costText", &ItemBuyRunCountBtn::costText)
        .field("discountText", &ItemBuyRunCountBtn::discountText)
        .field("AddCount", &ItemBuyRunCountBtn::AddCount);
}

void ItemBuyRunCountBtn::OnPointerDown(engine::ui::PointerEventData&) {
    LuaHelper::playUISound("ui_button_click");
    count_ = readCount(countText.get());
    btndowTime_ = now();
    needRun_ = true;
}

void ItemBuyRunCountBtn::OnPointerUp(engine::ui::PointerEventData&) {
    needRun_ = false;
    btndowTime_ = 0;
}

void ItemBuyRunCountBtn::FixedUpdate() {
    if (!needRun_) return;
    int shown = 0;
    // count_ stays put during the first second, so repeated steps show the same number. From 5,
    // plus shows 6 for a second, then counts 6, 7, 8; minus stops at 1.
    if (now() - btndowTime_ < 1.0f) {
        shown = AddCount ? count_ + 1 : std::max(1, count_ - 1);  // a tap moves it by exactly one
    } else {
        count_ = std::max(1, count_ + (AddCount ? 1 : -1));
        shown = count_;
    }
    if (auto* t = countText.get()) t->setText(std::to_string(shown));
    if (auto* t = costText.get()) t->setText(std::to_string(shown * price));
    if (auto* t = discountText.get()) t->setText(std::to_string(shown * discountprice));
}

}  // namespace game
