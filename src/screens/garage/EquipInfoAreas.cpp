// The bottom areas of the equipment information screen: use, buy or renew, and the time left.
#include <fmt/format.h>

#include <boost/json.hpp>
#include <cmath>

#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataItem.h"
#include "data/DataMilitary.h"
#include "data/DataScore.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "helpers/TankUtils.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/EquipInfoView.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"
#include "services/social/ActiveLuaWrapper.h"

namespace game {
namespace {

using namespace garage_ui;

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGrey{82 / 255.0f, 82 / 255.0f, 82 / 255.0f, 1};
constexpr glm::vec4 kDarkGrey{44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1};

// Switches the game object that holds the component, so its children go with it. An unset
// reference is skipped.
template <class C>
void showOf(const engine::Ref<C>& c, bool on) {
    if (auto* p = c.get()) p->gameObject()->SetActive(on);
}

// Toggles just the Shadow component, so the text itself stays visible. A label without a Shadow is
// left alone.
void setShadow(const EquipInfoView::TextRef& label, bool on) {
    if (auto* t = label.get())
        if (auto* shadow = t->gameObject()->GetComponent<engine::ui::Shadow>()) shadow->setEnabled(on);
}

// The first entry of a shop row's card price: item number and count; none for an empty or broken text.
std::optional<std::pair<std::string, std::int64_t>> fragOf(const std::string& shopno) {
    const auto row = DataAccessor::instance().shopGetData()->datGetShopInfo(shopno);
    if (!row || row->frag.empty()) return std::nullopt;
    // With an error code, broken JSON is reported instead of thrown. Together with the
    // empty-object test this guarantees that begin() below points at a real entry. For {"1001":
    // 30, "1002": 5} only the key "1001" and its 30 are used.
    boost::system::error_code ec;
    const auto parsed = boost::json::parse(row->frag, ec);
    if (ec || !parsed.is_object() || parsed.as_object().empty()) return std::nullopt;
    const auto& first = *parsed.as_object().begin();
    return std::pair{std::string(first.key()),
                     static_cast<std::int64_t>(HelperUtils::hlpObjectToInt(first.value()))};
}

}  // namespace

// Looks for the shop row before asking for prices, so an unknown shop number gives an empty list.
// Callers must test for that before they take front().
ShopPriceList EquipInfoView::pricesOf(const std::string& shopno) {
    const auto shop = DataAccessor::instance().shopGetData();
    return shop->datGetShopInfo(shopno) ? shop->datGetPrice(shopno, true) : ShopPriceList{};
}

// Builds the offer in layers, each overwriting the last: 0 coins, then the first listed price,
// then the card price. A card price therefore replaces both icon and amount, even where a normal
// price exists.
EquipInfoView::Offer EquipInfoView::firstOffer(const std::string& shopno, bool discountFrag) {
    Offer offer{"ui_coin", 0};
    const auto prices = pricesOf(shopno);
    if (!prices.empty()) {
        const ShopPrice& p = prices.front().second;
        offer.price = p.price;
        offer.icon = p.priceType == 2 ? "ui_jewe" : p.priceType == 3 ? "ui_score" : "ui_coin";
    }
    if (const auto frag = fragOf(shopno)) {
        const auto item = DataAccessor::instance().itmGetData()->datGetItem(frag->first);
        // Without an item row the item number itself serves as the icon name.
        offer.icon = item ? item->itemIcon : frag->first;
        offer.price = frag->second;
        if (discountFrag) {
            // The discount figure is the percentage still to be paid, and fractions round up: 85
            // with 30 cards gives 25.5, shown as 26, while 100 leaves the count at 30.
            const float share = static_cast<float>(HelperUtils::hlpGetDisCount(shopno)) / 100.0f;
            offer.price = static_cast<std::int64_t>(std::ceil(share * static_cast<float>(frag->second)));
        }
    }
    return offer;
}

// Coatings and appliques are ruled out by type before the reward list is consulted, so they follow
// the ordinary price path even when an activity lists them.
bool EquipInfoView::activityCase() const {
    if (curItemType == "itm_type_coating" || curItemType == "itm_type_applique") return false;
    const auto given = ActiveLuaWrapper::actGetActRechargeRewardEquipNos();
    return std::find(given.begin(), given.end(), equipno_) != given.end();
}

void EquipInfoView::showActivity() {
    setActive(BuyActiveLimitTextobj, true);
    // Cleared first, so the label stays blank when no activity gives this piece or its record
    // can't be found.
    setText(BuyActiveLimitDes, "");
    for (const auto& [key, info] : ActiveLuaWrapper::actGetRechargeRewardInfos()) {
        // The first activity whose rewards contain the piece wins; the break ignores later ones.
        if (!info.rewardmap.count(equipno_)) continue;
        CurActiveInfo = DataAccessor::instance().activeGetData()->actGetActiveInfo(info.ActiveId);
        if (CurActiveInfo)
            setText(BuyActiveLimitDes, formatComposite(Localization::Get("ui_equip_active_get"),
                                                       {Localization::Get(CurActiveInfo->name)}));
        break;
    }
    setActive(BuyActiveLimitBtnobj, true);
    setActive(BuyLvLimitTextobj, false);
    setActive(BuyLvLimitOnlyImageobj, false);
    setActive(BuyLvLimitBtnobj, false);
    setActive(BuyActiveLimitTeamLv, false);
}

// Shows either a price or the reason the purchase is blocked. isshopbuylimit supplies the key and
// value that showBlocked turns into widgets. A piece without a shop row skips that test and goes
// straight to the price.
void EquipInfoView::showPriceArea(const Offer& offer) {
    std::string key;
    std::any value;
    const bool sold = DataAccessor::instance().shopGetData()->datGetShopInfo(shopno_) != nullptr;
    if (sold && HelperUtils::isshopbuylimit(shopno_, key, value)) return showBlocked(key, value);
    setActive(BuyLvLimitTextobj, false);
    setActive(BuyActiveLimitTeamLv, false);
    setActive(BuyLvLimitOnlyImageobj, false);
    setActive(BuyLvLimitBtnobj, true);
    // showBlocked switches this button off separately from its container, so both have to be
    // switched on again here.
    showOf(BuyLvLimitBtn, true);
    loadIcon(BuyMoneyTypeImg, "icon_item", offer.icon);
    setText(BuyMoneyCount, std::to_string(offer.price));
}

// Each known key leads to one of three displays: text, a lone icon or the team level. A key
// outside those groups hides all three, and the buy button is hidden in every case.
void EquipInfoView::showBlocked(const std::string& key, const std::any& value) {
    showOf(BuyLvLimitIcon, true);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. An int32 7
    // and a string "7" both become "7"; other types give an empty string.
    const auto number = [&] {
        if (const auto* i = std::any_cast<std::int32_t>(&value)) return std::to_string(*i);
        if (const auto* s = std::any_cast<std::string>(&value)) return *s;
        return std::string();
    };
    const bool textual = key == "lv" || key == "military" || key == "legionlv";
    const bool iconic = key == "vip" || key == "goldcup" || key == "lgoldcup";
    setActive(BuyLvLimitTextobj, textual);
    setActive(BuyLvLimitOnlyImageobj, iconic);
    setActive(BuyActiveLimitTeamLv, key == "termlv");
    setActive(BuyLvLimitBtnobj, false);
    showOf(BuyLvLimitBtn, false);
    // The icon was switched on at the top and goes off again for these keys, so the result doesn't
    // depend on which key was shown before.
    if (key == "lv" || key == "legionlv" || key == "termlv") showOf(BuyLvLimitIcon, false);
    if (key == "lv") setText(BuyLvLimitText, "LV." + number());
    if (key == "legionlv")
        setText(BuyLvLimitText,
                formatComposite(Localization::Get("ui_legion_detail_item_lvlabel"), {number()}));
    if (key == "military") {
        auto military = DataAccessor::instance().mltGetData();
        // The rank comes from buyequipmilitary_, not from the value passed in. showLvUpLimitObject
        // has to set that field before it calls showPriceArea.
        if (const auto rank = military->MilitaryGet(military->MilitaryIdSelect(buyequipmilitary_))) {
            setText(BuyLvLimitText, Localization::Get(rank->militaryName));
            loadIcon(BuyLvLimitIcon, "icon_military", rank->militaryIcon);
        }
    }
    if (key == "vip") {
        // A value of 3 looks up the sprite "vip_3"; if there is none, the icon keeps its present
        // state.
        const auto sprite = TankUtils::tkuGetLocalObjectHolderRes("UI/Icon/icon_vip/", "vip_" + number());
        if (auto* icon = BuyLvLimitOnlyIcon.get(); icon && sprite) {
            icon->setSprite(sprite->name);
            icon->setEnabled(true);
        }
    }
    if (key == "goldcup" || key == "lgoldcup")
        loadIcon(BuyLvLimitOnlyIcon, "icon_item", key == "goldcup" ? "ui_goldcup" : "ui_team_goldcup");
    if (key == "termlv") {
        // Disabled before the lookup, so an earlier band's icon doesn't remain when no band
        // matches. A value that isn't an int32 counts as level 0.
        if (auto* icon = BuyActiveLimitTeamLvIcon.get()) icon->setEnabled(false);
        const auto* level = std::any_cast<std::int32_t>(&value);
        if (const auto band =
                DataAccessor::instance().scoGetData()->ScoreGet(HelperUtils::scoreIdGet(level ? *level : 0)))
            loadIcon(BuyActiveLimitTeamLvIcon, "icon_score", band->scoreIcon);
    }
}

// Chooses the bottom area by name: "LvUppart" gives the use button, while "Buylimitpart" and
// "OverTimepart" share BuyPart. Only "Buylimitpart" applies the card discount. Any other name just
// hides the buy and overtime areas.
void EquipInfoView::showLvUpLimitObject(const std::string& showname) {
    setActive(BuyPart, false);
    setActive(OverTimePart, false);
    if (showname == "LvUppart") {
        if (!BuyPart) return;
        setActive(UseButtonPart, true);
        auto* button = UseButton.get();
        auto* text = UseButtonText.get();
        auto* image = UseButtonImg.get();
        // A missing equipment record counts as not worn, which leaves the button enabled.
        const bool worn = curEquip_ && curEquip_->used() == 1;
        setText(UseButtonText, Localization::Get(worn ? "ui_equip_hasdrive" : "ui_equip_drive"));
        if (button) button->setInteractable(!worn);
        setShadow(UseButtonText, !worn);
        // Outside the pane a worn piece loses its button image, which is why the branch below must
        // enable it again. In the pane the image is untouched and the text turns grey instead of
        // white.
        if (worn && !pane() && image) {
            image->setSprite(ButtonOffSprite);
            image->setEnabled(false);
        }
        if (!worn && image) {
            image->setSprite(ButtonOnSprite);
            image->setEnabled(true);
        }
        if (text) text->setColor(worn ? (pane() ? kGrey : kWhite) : kDarkGrey);
        return;
    }
    if (showname != "Buylimitpart" && showname != "OverTimepart") return;
    setActive(UseButtonPart, false);
    if (!BuyPart && showname == "Buylimitpart") return;
    setActive(BuyPart, true);
    // Activity pieces leave here, so no price or purchase limit is worked out for them.
    if (activityCase()) return showActivity();
    setActive(BuyActiveLimitTextobj, false);
    setActive(BuyActiveLimitBtnobj, false);
    buyequipmilitary_ = DataAccessor::instance().shopGetData()->datGetMilitaryLimit(shopno_);
    showPriceArea(firstOffer(shopno_, showname == "Buylimitpart"));
}

// The sign of the time left selects the display: negative means it never runs out, zero shows the
// time of the first offer, and a positive value starts the countdown.
void EquipInfoView::updatalimittime() {
    const int t = curlimittime_;
    if (t < 0) {
        setActive(ownLifttimeIcon, false);
        setText(ownLifttimeLabel, Localization::Get("ui_item_right_forever"));
        return;
    }
    // Stops the earlier countdown so that two never write the label together. A stopped routine
    // can't reset its own handle and flag, so that is done here.
    if (tick_) host().StopCoroutine(tick_);
    tick_ = {};
    istimerrunning = false;
    if (t == 0) {
        const auto prices = pricesOf(shopno_);
        fillTimeLabel(prices.empty() ? 0 : prices.front().first);
        return;
    }
    // The countdown starts only while the host object is active in the hierarchy; otherwise this
    // call leaves the label as it was.
    if (host().gameObject()->activeInHierarchy()) tick_ = host().StartCoroutine(limitTimeTick());
}

// Writes the time, reads it afresh from the equipment service and waits half a second. Re-reading
// rather than subtracting 0.5 keeps delays from adding up. If the service reports 0, the last
// positive time stays visible until the next pass ends the loop.
engine::Routine EquipInfoView::limitTimeTick() {
    istimerrunning = true;
    for (;;) {
        if (curlimittime_ < 1) {
            // Flag and handle are reset before the refresh, so code it reaches doesn't try to stop
            // the routine that is still running it.
            istimerrunning = false;
            tick_ = {};
            eiwUpdateInfo();
            co_return;
        }
        fillTimeLabel(curlimittime_);
        if (auto* services = ModuleServices::current())
            curlimittime_ = services->eqcHandle.eqcGetLeftTime(equipno_);
        co_await engine::WaitForSeconds{0.5};
    }
}

}  // namespace game
