/*
 * Runs the skin screen: UIrefresh fills the player's header, sets the background picture and hands
 * the rows of skinRows to the item panel, whose cells are SkinItem. From open to close the window
 * listens for two events: EVT_SKIN_UPDATE puts the picture back to the skin in use, and
 * EVT_TRY_SKIN, sent by a cell, shows the tried one. Neither event rebuilds the list; the cells
 * listen for both themselves and redraw their own state.
 */
#include "screens/accessory_device/SkinWindow.h"

#include <algorithm>

#include "base/Errors.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "data/DataShop.h"
#include "data/DataSkin.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/skin.h"
#include "protocol/account_items/user.h"
#include "screens/accessory_device/SkinItem.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

SkinWindow::SkinWindow()
    : skins_([this] { skinUpdate(); }), tried_([this](std::string id) { skinUpdate2(id); }) {}

// Adds and removes in one place, so that close takes off exactly what open put on. The callbacks
// capture this and must not be called once the window is gone.
void SkinWindow::listen(bool on) {
    Messenger::SetListener(on, garage_ui::eventKey(GameEvents::EVT_SKIN_UPDATE), skins_);
    Messenger::SetListener(on, garage_ui::eventKey(GameEvents::EVT_TRY_SKIN), tried_);
}

void SkinWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    UIrefresh();
}

void SkinWindow::close(bool) {
    listen(false);
    Window::close(false);
}

void SkinWindow::revealed() {
    canDestroy = true;
    if (auto* mask = WindowMask.get()) mask->setEnabled(true);
    playAnimation(AnimatNameIn);
}

// Used when another window opens over this one. revealed puts the mask and canDestroy back, so a
// change made in one of the two needs its opposite in the other.
void SkinWindow::covered(const std::string& animation) {
    canDestroy = false;
    if (auto* mask = WindowMask.get()) mask->setEnabled(false);
    playAnimation(animation);
}

void SkinWindow::ReturnBtn() {
    HelperUtils::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(kName, true, false);
}

// 150 experience where the level needs 600 gives 0.25. A missing table entry or a need of 0 also
// gives 0, which keeps the division from running on zero.
float SkinWindow::expShare(int lv, std::int64_t exp) {
    const auto config = DataAccessor::instance().configGetData();
    if (lv >= config->dtcGetUserMaxLevel()) return 0;
    std::int64_t need = 0;
    try {
        need = config->dtcGetUserLevelUpExp(lv);
    } catch (const KeyNotFoundError& e) {
        // A table that stops short of the maximum level must not keep the window from drawing.
        engine::Debug::LogWarning(std::string("skin window: ") + e.what());
        return 0;
    }
    return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0;
}

void SkinWindow::UIrefresh() {
    const Player* player = Player::current();
    if (player && player->user) {
        const auto& user = *player->user;
        garage_ui::setText(UserNameLabel, player->plyGetName());
        // The callback keeps its own copy of the reference and resolves it when it runs, so it
        // relies neither on this window nor on the image still being there.
        engine::Ref<engine::ui::Image> flag = UserContry;
        TankUtils::tkuLoadFlag(user.country(), [flag](const TankUtils::SpritePtr& sprite) {
            if (auto* image = flag.get(); image && sprite) image->setSprite(sprite->name);
        });
        garage_ui::setText(UserLvCount,
                           formatComposite("<color=#8BD1FFFF>Lv.</color>{0}", {std::to_string(user.lv())}));
        if (auto* bar = UserExp.get()) bar->setValue(expShare(user.lv(), user.exp()));
        const auto military = DataAccessor::instance().mltGetData();
        if (const auto rank = military->MilitaryGet(military->MilitaryIdSelect(user.militaryrank())))
            loadIcon(UserLvImg, "icon_military", rank->militaryIcon);
    }
    skinUpdate();
    SkinItemRefresh();
}

// With no skin in use the picture is switched off, which also clears one left from trying a skin.
void SkinWindow::skinUpdate() {
    auto* services = ModuleServices::current();
    const auto inUse = services ? services->skinHandle.getSkinCurUsing() : nullptr;
    if (inUse) {
        skinUpdate2(inUse->skinno().value_or(""));
    } else if (auto* bg = skinBg.get()) {
        bg->setEnabled(false);
    }
}

// An id without a row leaves the picture as it is.
void SkinWindow::skinUpdate2(const std::string& skinid) {
    const auto row = DataAccessor::instance().skinGetData()->skinGet(skinid);
    if (!row) return;
    loadIcon(skinBg, "icon_skin", row->iconName);
}

// A held skin is added only if no visible shop row has it and it has not run out: lefttime() is -1
// or later than now. Reading ownIds backwards puts the last held first. With A and B in the shop
// and C, A, D held, the list is D, C, A, B; A keeps its shop place.
std::vector<std::shared_ptr<SkinInfo>> SkinWindow::skinRows() {
    std::vector<std::string> shopIds, ownIds;
    for (const auto& row :
         DataAccessor::instance().shopGetData()->datGetShopItemsByItemType("itm_type_uiskin"))
        if (TankUtils::tkuCanShowShopSkin(row->shopno)) shopIds.push_back(row->itemNo);
    auto* services = ModuleServices::current();
    const Player* player = Player::current();
    const int now = player ? static_cast<int>(player->plyGetCurSeverTime() / 1000) : 0;
    if (services)
        for (const auto& skin : Records<protocol::Skin>(services->skinHandle.GetSkinList())) {
            const std::string no = skin->skinno().value_or("");
            if (std::find(shopIds.begin(), shopIds.end(), no) != shopIds.end()) continue;
            if (skin->lefttime() == -1 || skin->lefttime() - now > 0) ownIds.push_back(no);
        }
    std::vector<std::string> ids(ownIds.rbegin(), ownIds.rend());
    ids.insert(ids.end(), shopIds.begin(), shopIds.end());
    std::vector<std::shared_ptr<SkinInfo>> rows;
    const auto skins = DataAccessor::instance().skinGetData();
    for (const auto& id : ids) {
        if (auto row = skins->skinGet(id))
            rows.push_back(std::move(row));
        else
            engine::Debug::LogWarning("skin " + id + " has no row; not listed");
    }
    return rows;
}

void SkinWindow::SkinItemRefresh() {
    auto* panel = itemPanel.get();
    if (!panel) return;
    auto entries = std::make_shared<PanelData>();
    for (const auto& row : skinRows()) entries->emplace_back(SkinItem::SkinItemData{row, -1});
    // markDefault is handed over as a callback instead of being called here, because it reads the
    // cells the panel keeps in itemList.
    panel->itpRefreshItem(
        entries, kCell, [this] { markDefault(); }, -1, false, false);
}

// Marks the cell of the skin in use, or the first cell when none of them is. It goes through
// defautItem and not EVT_TRY_SKIN, so filling the list plays no sound, and marking the first cell
// does not put its picture in the background.
void SkinWindow::markDefault() {
    auto* panel = itemPanel.get();
    auto* services = ModuleServices::current();
    if (!panel || !services) return;
    SkinItem* first = nullptr;
    for (const auto& cell : panel->itemList) {
        auto* item = cell ? cell->gameObject()->GetComponent<SkinItem>() : nullptr;
        if (!item) continue;
        if (!first) first = item;
        if (const auto held = services->skinHandle.getSkin(item->skinID); held && held->used() == 1) {
            item->defautItem();
            return;
        }
    }
    if (first) first->defautItem();
}

void SkinWindow::describe(engine::TypeBuilder<SkinWindow>& t) {
    t.inherit<Window>()
        .field("UserNameLabel", &SkinWindow::UserNameLabel)
        .field("UserLvCount", &SkinWindow::UserLvCount)
        .field("UserLvImg", &SkinWindow::UserLvImg)
        .field("UserContry", &SkinWindow::UserContry)
        .field("UserExp", &SkinWindow::UserExp)
        .field("skinBg", &SkinWindow::skinBg)
        .field("itemPanel", &SkinWindow::itemPanel)
        .method("ReturnBtn", &SkinWindow::ReturnBtn);
}

}  // namespace game
