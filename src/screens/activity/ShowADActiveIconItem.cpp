/*
 * Draws one activity's card in a carousel and follows its movement. onRefresh fills in the
 * picture, texts, buttons and click action; onPositionChanged then decides once per move whether
 * the card is visible and announces its arrival in slot 0. onMoveFinished resets the move flags,
 * so the next position becomes the start of a new move. Update separately reports a card that
 * enters the middle of the screen, if IsCheck is set.
 */
#include "screens/activity/ShowADActiveIconItem.h"

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/AdActiveStruct.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "helpers/HelperGeneral.h"
#include "screens/activity/AdComponentDraw.h"
#include "ui/UIManager.h"

namespace game {

void ShowADActiveIconItem::cardEnable() {
    CardUI::cardEnable();
    // Zero offsets put the card's edges on its anchors, so it fills the anchored area whatever its
    // rectangle was before.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(transform())) {
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    transform()->setLocalScale(glm::vec3(1.0f));
}

void ShowADActiveIconItem::onRefresh(const std::any& data_, engine::Transform* targetTrans, CardsPanel* panel,
                                     int focusIdx, int dataLength, ScrollType scrollStyle) {
    CardUI::onRefresh(data_, targetTrans, panel, focusIdx, dataLength, scrollStyle);
    const auto* entry = std::any_cast<AdActiveStruct::ShowADActiveIconInfo>(&data_);
    if (!entry) return;
    curAdActiveNo = entry->activeid;
    // Collected before anything is drawn, so that hideAll can hide the previous activity's
    // elements and the draw calls receive them again.
    const auto children = adcomponent::collect(InitComponentParent.get());
    const auto row = DataAccessor::instance().activeGetData()->actGetActiveInfo(curAdActiveNo);
    if (auto* icon = AdActiveIcon.get()) icon->setEnabled(false);
    if (row) picture_.load(AdActiveIcon, "icon_active", row->bigicon);
    adcomponent::hideAll(children);
    const adcomponent::Style style{true, false, true};
    const JsonValuePtr component = row ? row->component : nullptr;
    adcomponent::drawTexts(InitComponentParent.get(), textprefab.get(), children,
                           DataActive::getActInitTexts(component), style);
    // Without an action a button would do nothing, as ActiveGotoBtn returns at once, so none is
    // drawn. The label callback captures the id by value and does not depend on this card's later
    // content.
    if (entry->method)
        adcomponent::drawButtons(InitComponentParent.get(), btnprefab.get(), children,
                                 DataActive::getActInitButtons(component), style,
                                 [id = curAdActiveNo](const DataActive::buttonInfo& b) {
                                     return adcomponent::cardButtonLabel(id, b);
                                 });
    curmethod = entry->method;
}

void ShowADActiveIconItem::ActiveGotoBtn() {
    if (!curmethod) return;
    HelperGeneral::hlpPlyButtonSound();
    // Copied before the window closes, so the action still runs if closing clears or refills this
    // card.
    const Callback<> action = curmethod;
    UIManager::UIMCloseWindow("ShowADActiveWindow", true, false);
    action();
}

void ShowADActiveIconItem::onMoveFinished() {
    CardUI::onMoveFinished();
    ismoving = false;
    starmovemtrans = true;
    isinitright = false;
}

void ShowADActiveIconItem::showDuringMove(bool shown) {
    if (auto* icon = AdActiveIcon.get()) {
        glm::vec4 colour = icon->color();
        colour.a = shown ? 1.0f : 0.0f;
        icon->setColor(colour);
    }
    if (shown)
        transform()->SetAsFirstSibling();
    else
        transform()->SetAsLastSibling();
    // Only children with a Button of their own are switched; texts stay active.
    if (auto* parent = InitComponentParent.get())
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* child = parent->GetChild(i)->gameObject();
            if (child->GetComponent<engine::ui::Button>()) child->SetActive(shown);
        }
}

void ShowADActiveIconItem::onPositionChanged(float x, float y, float z, float percent) {
    const float localX = transform()->localPosition().x - 1.0f;
    // The first position after a finished move is only recorded. It equals the start, so it cannot
    // set ismoving; the next differing position does.
    if (starmovemtrans) {
        starmovemtrans_x = localX;
        starmovemtrans = false;
    }
    if (localX != starmovemtrans_x) ismoving = true;
    // Direction and visibility are settled once per move, and isinitright blocks a second decision
    // until onMoveFinished.
    if (ismoving && !isinitright) {
        isright = starmovemtrans_x < localX;
        isinitright = true;
        const bool nearCentre = starmovemtrans_x >= -5 && starmovemtrans_x <= 5;
        // A card in slot 0, or last settled there, is shown. One that has not settled yet (lastidx
        // -1) is shown if it started within 5 of the centre and moves right into slot 1 or left
        // into slot 2. Starting at 0 and now at 4 with slot 1, it shows; starting at 8, it is
        // hidden.
        const bool shown = curPosIdx == 0 || lastidx == 0 ||
                           (curPosIdx == 1 && lastidx == -1 && isright && nearCentre) ||
                           (curPosIdx == 2 && lastidx == -1 && !isright && nearCentre);
        showDuringMove(shown);
    }
    // Leaving slot 0 arms the broadcast and arriving there fires it once. An empty id keeps it
    // armed, so it goes out on a later call when the id is set.
    if (curPosIdx != 0) {
        isStarMove = true;
    } else if (isStarMove && !curAdActiveNo.empty()) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_ADACTIVE_SELECT), curAdActiveNo, false);
        isStarMove = false;
    }
    CardUI::onPositionChanged(x, y, z, percent);
    // Updated last, because the visibility test above needs the slot of the previous completed
    // move.
    if (percent >= 1.0f) lastidx = curPosIdx;
}

void ShowADActiveIconItem::Update() {
    if (!IsCheck) return;
    const float x = transform()->position().x;
    // mbc lets a card report once per entry: it must have been at -10 or less, or 10 or more,
    // before it can report. As mbc starts false, a card that begins in the middle stays silent
    // until it has left.
    if (x > -10 && x < 10) {
        if (!mbc) return;
        mbc = false;
        const std::string& name = gameObject()->name();
        const auto amp = name.find('&');
        if (amp == std::string::npos) return;
        // The index is the number after the first '&': "card&3" broadcasts 3. A name without '&'
        // or a number sends nothing.
        if (const auto index = HelperConversions::parseInt(std::string_view(name).substr(amp + 1)))
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITEM_SELECT), *index, false);
    } else {
        mbc = true;
    }
}

void ShowADActiveIconItem::describe(engine::TypeBuilder<ShowADActiveIconItem>& t) {
    t.inherit<CardUI>()
        .field("AdActiveIcon", &ShowADActiveIconItem::AdActiveIcon)
        .field("InitComponentParent", &ShowADActiveIconItem::InitComponentParent)
        .field("textprefab", &ShowADActiveIconItem::textprefab)
        .field("btnprefab", &ShowADActiveIconItem::btnprefab)
        .field("IsCheck", &ShowADActiveIconItem::IsCheck)
        .method("ActiveGotoBtn", &ShowADActiveIconItem::ActiveGotoBtn);
}

}  // namespace game
