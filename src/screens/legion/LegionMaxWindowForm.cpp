/*
 * Requests go out through the LegionCaster service, and handlers that ask for a list or save the
 * form first check loading(). The form keeps a draft (createLegionName and the curCreatLeg fields)
 * apart from leg, the record of the existing legion: input handlers change the draft, CreateLegion
 * paints it into the widgets and SaveLegionBtn sends it. IsHaveLegion decides whether the same
 * panel creates a legion or edits one. curpage is the last search page asked for, shared by the
 * search, the scroll callback and the list refresh.
 */
#include <fmt/format.h>

#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/commands.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionIconItem.h"
#include "screens/legion/LegionItem.h"
#include "screens/legion/LegionMaxWindow.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/LegionCaster.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"

// The legion list with its search and pages, the creation and options form with the icon and country
// pickers, and the rename dialog.
namespace game {
namespace {

using namespace legion_screen;
using team_match::setActive;
using team_match::setText;

// An unset button is skipped, so callers need no check of their own.
void interactable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (auto* b = button.get()) b->setInteractable(on);
}

}  // namespace

// The loading state is raised only once a service is found; without one no answer would come for
// refreshList2_0 to take it down again.
void LegionMaxWindow::suggestBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (loading()) return;
    if (LegionCaster* service = legions()) {
        showLoading(true);
        service->sevLegionSuggestRequest();
    }
}

void LegionMaxWindow::GetSearchLegionIpfText(const std::string& text) {
    searchLegionName = text;
}

void LegionMaxWindow::searchLegionBtn() {
    HelperGeneral::hlpPlyButtonSound();
    LegionCaster* service = legions();
    if (!service || loading()) return;
    curpage = 1;
    if (searchLegionName.empty()) return toast("ui_legion_notice_name_null");
    showLoading(true);
    if (auto* list = itemPanel2.get()) {
        // The page size is kept at 1 or more: a configured 20 stays 20, while 0 becomes 1.
        list->pageCount = static_cast<int>(std::max<std::int64_t>(1, configNumber("legion.search.num")));
        // Old rows go at once, so results of the previous search are not shown while the new one
        // is under way.
        list->itmClean();
    }
    service->sevLegionSearchRequest(searchLegionName, curpage);
}

// refreshList2_0 binds this as the list's bottom callback. The next page is requested only if the
// service's total covers it: on page 2 of 3 it asks for page 3, on page 3 of 3 it asks for
// nothing. A suggestion list has no further pages, so it returns early.
bool LegionMaxWindow::ToPanelBottom() {
    LegionCaster* service = legions();
    if (!service || LegionCaster::legRanktype != "search" || loading()) return true;
    if (service->GetComLegionTotalpage() >= curpage + 1) {
        ++curpage;
        service->sevLegionSearchRequest(searchLegionName, curpage);
    }
    return true;
}

// Loading is switched off before the checks, so the wait ends even when the service or the list is
// missing.
void LegionMaxWindow::refreshList2_0() {
    showLoading(false);
    LegionCaster* service = legions();
    auto* list = itemPanel2.get();
    if (!service || !list) return;
    // A suggestion list is one page; a paged search reads the page it asked for last.
    const int page = LegionCaster::legRanktype == "search" ? curpage : 1;
    std::vector<LegionItemData> rows;
    // A page the service does not have leaves rows empty, and null entries within a page are
    // dropped.
    if (const auto legionsOfPage = service->GetComLegionList(page))
        for (const auto& l : *legionsOfPage)
            if (l) rows.push_back({"legion", l});
    list->toBottomCallback = CallbackRetBool::bind(this, &LegionMaxWindow::ToPanelBottom);
    // Later pages are appended and return here, because fillPanel below would refill the list and
    // its callback would reset the scroll position in the middle of reading.
    if (page != 1) {
        PanelData more(rows.begin(), rows.end());
        list->itmPushRereshItemsToEnd(more);
        return;
    }
    if (rows.empty()) return list->itmClean();
    // The callback holds a Ref and tests it again when it runs, since the panel may be gone by
    // then. The scroll component is looked up on the panel's parent.
    engine::Ref<ItemPanel> panel = itemPanel2;
    fillPanel(list, rows, kLegionRow, Callback<>([panel] {
                  auto* p = panel.get();
                  auto* parent = p ? p->transform()->parent() : nullptr;
                  if (auto* scroll =
                          parent ? parent->gameObject()->GetComponent<engine::ui::ScrollRect>() : nullptr)
                      scroll->setVerticalNormalizedPosition(1.0f);
              }));
}

// Sets the panel up for a new legion first and calls CreateLegion last. That order matters: when
// IsHaveLegion is set, CreateLegion overrides the background, buttons and notice chosen here,
// which lets CloseChangeName use this method to return to the options.
void LegionMaxWindow::CreateLegionBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (auto* bg = bgImg.get(); bg && !bg1.empty()) bg->setSprite(bg1);
    if (auto* title = createTitleTx.get()) title->setEnabled(false);
    setActive(createCloseBtnObj, false);
    if (auto* img = createNameImg.get()) img->setEnabled(true);
    if (auto* name = ipf_create_name.get()) name->setInteractable(true);
    // The country starts as the player's own, or empty if the account has none. For an existing
    // legion CreateLegion then replaces it with the legion's country.
    if (const Player* player = Player::current(); player && player->user)
        curCreatLegCountry = player->user->country().value_or("");
    setActive(label2Obj, true);
    setActive(label1Obj, false);
    setText(creatCostTx, std::to_string(limitCost));
    // Save is enabled exactly when the notice below is hidden: both depend on whether a name is
    // present.
    interactable(saveBtn, !createLegionName.empty());
    if (auto* notice = createNoticeTx.get()) {
        notice->gameObject()->SetActive(createLegionName.empty());
        notice->setText(Localization::Get("ui_legion_notice_name_null"));
    }
    setActive(changeNameBtn, false);
    CreateLegion(true);
}

void LegionMaxWindow::legionManagerBtn() {
    HelperGeneral::hlpPlyButtonSound();
    showPane(Obj_createPanel, false);
    CreateLegion(true);
}

// With fromShown set, the draft is first reloaded from leg, which drops unsaved edits. The country
// and icon pickers pass false, because a reload would overwrite the value just picked.
void LegionMaxWindow::CreateLegion(bool fromShown) {
    showPane(Obj_createPanel, true);
    setActive(Obj_createPanel1, false);
    setActive(Obj_createPanel2, true);
    if (IsHaveLegion) {
        if (fromShown && leg) {
            createLegionName = leg->name();
            curCreatLegCountry = leg->country();
            curCreatLegIconIndex = leg->photo();
            curCreatLegType = leg->jointype();
            curCreatLegSign = leg->sign();
        }
        // The name of an existing legion is locked here and changes through the rename dialog,
        // which has its own price.
        if (auto* img = createNameImg.get()) img->setEnabled(false);
        if (auto* name = ipf_create_name.get()) name->setInteractable(false);
        setActive(changeNameBtn, true);
        setActive(createCloseBtnObj, true);
        if (auto* bg = bgImg.get(); bg && !bg2.empty()) bg->setSprite(bg2);
        if (auto* title = createTitleTx.get()) title->setEnabled(true);
        setActive(label2Obj, false);
        setActive(label1Obj, true);
        interactable(saveBtn, true);
        if (auto* notice = createNoticeTx.get()) notice->gameObject()->SetActive(false);
    }
    if (auto* name = ipf_create_name.get()) name->setText(createLegionName);
    loadLegionIcon(createLegionIconImg, curCreatLegIconIndex);
    // The stored country doubles as a localization key; an empty one gives empty text without a
    // lookup.
    setText(createCountryTx, curCreatLegCountry.empty() ? "" : Localization::Get(curCreatLegCountry));
    loadCountryFlag(createLegionCountryImg, curCreatLegCountry);
    // The join policy is an index into togs, so a value outside the range leaves the toggles as
    // they are.
    if (curCreatLegType >= 0 && curCreatLegType < static_cast<int>(togs.size()))
        if (auto* t = togs[curCreatLegType].get()) t->setIsOn(true);
    if (auto* sign = ipf_create_sign.get()) sign->setText(curCreatLegSign);
}

// The text is cut to the configured weight and written back only when the field differs, so a name
// within the limit is not set again. For an existing legion it stops there, since Save stays
// enabled in that mode.
void LegionMaxWindow::GetCreateLegionName(const std::string& text) {
    createLegionName = cutToWeight(text, configNumber("legion.name.length.limit"));
    if (auto* name = ipf_create_name.get(); name && name->text() != createLegionName)
        name->setText(createLegionName);
    if (IsHaveLegion) return;
    if (auto* notice = createNoticeTx.get()) notice->gameObject()->SetActive(createLegionName.empty());
    interactable(saveBtn, !createLegionName.empty());
}

void LegionMaxWindow::GetChangeLegionSignIpfText(const std::string& text) {
    curCreatLegSign = textlimit(text, ipf_create_sign.get(), configNumber("legion.sign.length.limit"));
}

// The policy is stored in any case; the range check guards only the toggle lookup.
void LegionMaxWindow::GetLegTypeToggle(int policy) {
    curCreatLegType = policy;
    if (policy >= 0 && policy < static_cast<int>(togs.size()))
        if (auto* t = togs[policy].get()) t->setIsOn(true);
}

void LegionMaxWindow::ScanLegionCountryBtn() {
    HelperGeneral::hlpPlyButtonSound();
    const WindowParams params{{"country", curCreatLegCountry}};
    team_match::openWindow("SelectAreaWindow", &params);
}

// Repaints without reloading from leg, so the new country and the other unsaved edits survive.
void LegionMaxWindow::setCountry(std::string country) {
    curCreatLegCountry = std::move(country);
    CreateLegion(false);
}

void LegionMaxWindow::ScanLegionIconBtn() {
    HelperGeneral::hlpPlyButtonSound();
    setActive(ScanIconListObj, true);
    std::vector<LegionIconItemData> rows;
    for (std::size_t i = 0; i < legIconList.size(); ++i)
        rows.push_back({static_cast<int>(i), legIconList[i],
                        Callback<std::string>::bind(this, &LegionMaxWindow::GetLegIconIndex)});
    if (auto* list = legIconItemPanel.get()) fillPanel(list, rows, kIconRow);
}

// The argument is the icon's string from legIconList, not its position, and goes into the draft
// unchanged.
void LegionMaxWindow::GetLegIconIndex(std::string icon) {
    curCreatLegIconIndex = std::move(icon);
    setActive(ScanIconListObj, false);
    CreateLegion(false);
}

void LegionMaxWindow::CloseIconList() {
    setActive(ScanIconListObj, false);
}

// An existing legion gets a change request holding just the differences; otherwise the coin helper
// is asked first and the legion is created from its callback.
void LegionMaxWindow::SaveLegionBtn() {
    HelperGeneral::hlpPlyButtonSound();
    LegionCaster* service = legions();
    if (!service || loading()) return;
    if (IsHaveLegion) {
        if (!leg) return;
        // An empty optional marks an unchanged field, and -1 does the same for the policy. If only
        // the sign was edited, name, photo and country are nullopt, policy is -1 and sign holds
        // the new text.
        auto changed = [](const std::string& value, const std::string& was) {
            return value == was ? std::nullopt : std::optional<std::string>(value);
        };
        const auto name = changed(createLegionName, leg->name());
        const auto photo = changed(curCreatLegIconIndex, leg->photo());
        const auto country = changed(curCreatLegCountry, leg->country());
        const auto sign = changed(curCreatLegSign, leg->sign());
        const int policy = curCreatLegType == leg->jointype() ? -1 : curCreatLegType;
        // With nothing changed no request is sent, and the form closes the same way as in
        // closeOptionBtn.
        if (!name && !photo && !country && !sign && policy == -1) {
            showPane(Obj_mainPanel, false);
            return receiveMsg();
        }
        // This check comes before showLoading, so a save that stops here does not leave the
        // loading state on.
        if (GameNet::IsRequestHeld(protocol::Commands::MSG_LEGION_BASE_CHANGE)) return;
        showLoading(true);
        service->sevLegionBaseChangeRequest(name, photo, country, policy, sign);
        return;
    }
    if (createLegionName.empty()) return toast("ui_legion_notice_name_null");
    if (GameNet::IsRequestHeld(protocol::Commands::MSG_LEGION_CREATE)) return;
    showLoading(true);
    // The callbacks may run after the window is gone, so each tests this reference before using
    // it.
    engine::Ref<LegionMaxWindow> self(this);
    HelperItems::hlpBuyCoinLimit(
        limitCost,
        [self] {
            LegionCaster* s = legions();
            if (!self || !s) return;
            if (!s->legionCreate(self->createLegionName, self->curCreatLegIconIndex, self->curCreatLegCountry,
                                 self->curCreatLegType, self->curCreatLegSign))
                self->onRefusal();
        },
        false, nullptr,
        [self] {
            if (self) self->onRefusal();
        });
    // With 300 coins and a cost of 500 the refusal runs right here; with exactly 500 it does not.
    if (coins() < limitCost) onRefusal();
}

void LegionMaxWindow::closeOptionBtn() {
    HelperGeneral::hlpPlyButtonSound();
    showPane(Obj_mainPanel, false);
    receiveMsg();
}

// Remembers the name on entry, so confirmChangeName can tell whether it was really changed.
void LegionMaxWindow::ChangeLegionName() {
    HelperGeneral::hlpPlyButtonSound();
    PanelToFalse();
    lastLegionName = createLegionName;
    setActive(ChangeLegionNameObj, true);
    setText(changeNameCostTx, std::to_string(configNumber("legion.name.cost")));
    if (auto* input = changeName_ipf.get()) input->setText(lastLegionName);
}

// The text is not cut here as it is in GetCreateLegionName; confirmChangeName refuses a name that
// is too long.
void LegionMaxWindow::textChange(const std::string& text) {
    createLegionName = text;
}

void LegionMaxWindow::confirmChangeName() {
    HelperGeneral::hlpPlyButtonSound();
    LegionCaster* service = legions();
    if (!service) return;
    if (createLegionName.empty()) return toast("ui_legion_notice_name_null");
    // A weight equal to the limit passes: with a limit of 12, 12 is accepted and 13 is refused.
    if (textWeight(createLegionName) > configNumber("legion.name.length.limit"))
        return toast("ui_change_name_word_count_overmax");
    // An unchanged name leaves before the coin helper, so it costs nothing.
    if (createLegionName == lastLegionName ||
        GameNet::IsRequestHeld(protocol::Commands::MSG_LEGION_BASE_CHANGE))
        return;
    engine::Ref<LegionMaxWindow> self(this);
    HelperItems::hlpBuyCoinLimit(
        configNumber("legion.name.cost"),
        [self] {
            LegionCaster* s = legions();
            if (self && s) s->legionRename(self->createLegionName);
        },
        false, nullptr, nullptr);
}

// leg is fetched again before CreateLegionBtn, which reloads the draft from it for an existing
// legion. Text typed but not confirmed is dropped that way.
void LegionMaxWindow::CloseChangeName() {
    setActive(ChangeLegionNameObj, false);
    lastLegionName.clear();
    if (LegionCaster* service = legions()) leg = service->curLegin;
    CreateLegionBtn();
}

}  // namespace game
