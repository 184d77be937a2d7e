/*
 * Fills a pooled pop-over and its rows from values passed as std::any. The window shows one of its
 * two variants and hands the texts and buttons to that variant's panels, whose rows unpack one
 * element each. A button row keeps its action and runs it on a click. The window and both row
 * types reset their scale in objEnable.
 */
#include "ui/FunctionWindow.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "lua/LuaHelper.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

// Handed out again by the pool: at its own size, whatever the last parent made of it.
void resetScale(engine::Component& c) {
    c.transform()->setLocalScale({1, 1, 1});
}

// The rows any_cast to the exact type, so T has to stay std::string for text rows and the label
// and action pair for button rows.
template <class T>
std::shared_ptr<PanelData> panelData(const std::vector<T>& values) {
    auto data = std::make_shared<PanelData>();
    for (const T& v : values) data->emplace_back(v);
    return data;
}

}  // namespace

void FunctionWindow::itemRefresh(const std::any& value) {
    const auto* info = std::any_cast<FunctionItemInfo>(&value);
    // A value of another type leaves the window as it is.
    if (!info) return;
    if (upobj) upobj->SetActive(info->isup);
    if (downobj) downobj->SetActive(!info->isup);
    // Only the variant being shown is filled; the hidden one is not touched and keeps its former
    // rows.
    ItemPanel* texts = (info->isup ? uptextitems : downtextitems).get();
    ItemPanel* buttons = (info->isup ? upbtnitems : downbtnitems).get();
    if (texts) texts->itpRefreshItem(panelData(info->textkeys), kTextItem, nullptr);
    if (buttons) buttons->itpRefreshItem(panelData(info->btnmethods), kBtnItem, nullptr);
}

void FunctionWindow::objEnable() {
    ObjectCache::objEnable();
    resetScale(*this);
}

void FunctionWindow::describe(engine::TypeBuilder<FunctionWindow>& t) {
    t.field("upobj", &FunctionWindow::upobj)
        .field("downobj", &FunctionWindow::downobj)
        .field("uptextitems", &FunctionWindow::uptextitems)
        .field("upbtnitems", &FunctionWindow::upbtnitems)
        .field("downtextitems", &FunctionWindow::downtextitems)
        .field("downbtnitems", &FunctionWindow::downbtnitems);
}

void FunctionTextItem::itemRefresh(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value); s && text) text->setText(*s);
}

void FunctionTextItem::objEnable() {
    ObjectCache::objEnable();
    resetScale(*this);
}

void FunctionBtnItem::itemRefresh(const std::any& value) {
    using Pair = std::pair<std::string, std::function<void()>>;
    const auto* pair = std::any_cast<Pair>(&value);
    if (!pair) return;
    if (btnText) btnText->setText(pair->first);
    btnmethod = pair->second;
}

void FunctionBtnItem::objEnable() {
    ObjectCache::objEnable();
    resetScale(*this);
}

void FunctionBtnItem::BtnMethod() {
    // The click sounds even when the button has no action.
    LuaHelper::playUISound("ui_button_click");
    if (btnmethod) btnmethod();
}

}  // namespace game
