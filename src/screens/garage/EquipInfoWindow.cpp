/*
 * Runs the full equipment window: it shows one piece, compares its properties with the worn set,
 * tries it on in the garage and starts its purchase. The four ways in, open, openLua, update and
 * updateLua, follow one path: store the numbers, load the records, draw the information area, then
 * build the property lines. Drawing the information area also sets the stars and triggers the
 * try-on. While the window is open, messages reload or redraw it through the same methods, and
 * close ends the subscriptions.
 */
#include "screens/garage/EquipInfoWindow.h"
#include "screens/garage/GarageUi.h"

#include <boost/json.hpp>

#include "base/Services.h"
#include "core/BattleService.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "lua/PanelManager.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "screens/garage/EquipBuyGuard.h"
#include "screens/garage/EquipInfoViewFields.h"
#include "screens/garage/TankPropertyMaths.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

using Level = TankPropertyMaths::Level;

std::shared_ptr<const EquipInfo> equipRow(const std::string& no) {
    return DataAccessor::instance().eqpGetData()->eqpGetEquip(no);
}

// Null also stands for absent services. Callers treat null as not owned and fall back to the
// configuration row.
std::shared_ptr<protocol::Equip> owned(const std::string& no) {
    auto* services = ModuleServices::current();
    return services ? services->eqcHandle.eqcGetEquip(no) : nullptr;
}

// dec1 of a positive value, else 0.
float positive1(float value) {
    return value > 0 ? TankPropertyMaths::dec1(value) : 0.0f;
}

}  // namespace

// equipChanged_ reloads the records before drawing, while render_ redraws the information area
// from what is already loaded. They are members so that listen hands Messenger the same callbacks
// when subscribing and when unsubscribing.
EquipInfoWindow::EquipInfoWindow()
    : equipChanged_([this] { equipUpdate(); }),
      render_([this] { eiwUpdateInfo(); }),
      otherClose_([this](std::string name) { _closeOtherWindow(std::move(name)); }) {}

void EquipInfoWindow::Awake() {
    Window::Awake();
    // refreshEquipProperty copies its key list from these; with the lists still empty it would
    // produce no lines.
    loadPropertyKeys();
}

void EquipInfoWindow::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), equipChanged_);
    listenForRefusal(on);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_WINDOW_NAME_CLOSE), otherClose_);
    // Gold cup changes redraw only the information area; the property lines do not depend on them.
    for (auto e : {GameEvents::EVT_USER_GOLDCUP_UPDATE, GameEvents::EVT_USER_LGOLDCUP_UPDATE,
                   GameEvents::EVT_TIME_NOTICE_GOLDCUP_OVER, GameEvents::EVT_TIME_NOTICE_LGOLDCUP_OVER})
        Messenger::SetListener(on, eventKey(e), render_);
}

bool EquipInfoWindow::onCancelTriggerFunc() {
    // At WindowLevel 24 or lower the answer is false without asking the base class; from 25 up the
    // base class decides.
    return WindowLevel < 25 ? false : Window::onCancelTriggerFunc();
}

void EquipInfoWindow::readNumbers(const std::string& equipno, const std::string& shopno, bool setTried) {
    // Equipment numbers are decimal; anything else shows an empty window.
    if (!HelperUtils::parseInt(equipno))
        engine::Debug::LogWarning("equip info: no equipment number '" + equipno + "'");
    // A number that failed the check above is stored all the same; the later row lookups decide
    // what can be drawn.
    equipno_ = equipno;
    shopno_ = shopno;
    if (setTried)
        if (Player* player = Player::current()) player->setCurTankTreetryeruipno(equipno_);
}

void EquipInfoWindow::readLua(const std::shared_ptr<LuaTable>& luaParams, bool setTried) {
    // A null table and a missing key both end as empty text, so reopening without canBuy or
    // lockInfo clears the values of the previous piece.
    const auto texts = luaParams ? PanelManager::textParams(luaParams) : PanelManager::TextParams{};
    const auto text = [&](const char* key) {
        const auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    };
    readNumbers(text("equipno"), text("shopno"), setTried);
    canbuy = text("canBuy");
    unlockinfos = text("lockInfo");
}

void EquipInfoWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    readNumbers(paramOr<std::string>(params, "equipno", ""), paramOr<std::string>(params, "shopno", ""),
                true);
    // Has to follow readNumbers, since the record and the time left are looked up by equipno_.
    // Passing true takes a fresh copy of the worn set for the comparison.
    loadEquip(true);
    if (auto* part = FightCountPart.get()) part->SetActive(false);
    if (auto* label = Fightcount.get()) label->setText(std::to_string(refreshfightcount()));
    eiwUpdateInfo();
    refreshEquipProperty();
}

void EquipInfoWindow::openLua(const std::shared_ptr<LuaTable>& luaParams) {
    listen(true);
    Window::open(nullptr);
    readLua(luaParams, true);
    loadEquip(true);
    eiwUpdateInfo();
    refreshEquipProperty();
}

void EquipInfoWindow::update(const WindowParams* params) {
    Window::update(params);
    // Without parameters the window keeps the piece it shows.
    if (!params) return;
    readNumbers(paramOr<std::string>(params, "equipno", ""), paramOr<std::string>(params, "shopno", ""),
                true);
    // The worn set is not read again here, so the new piece is compared with the set from opening
    // or from the last equipment update.
    loadEquip(false);
    eiwUpdateInfo();
    refreshEquipProperty();
}

void EquipInfoWindow::updateLua(const std::shared_ptr<LuaTable>& luaParams) {
    Window::updateLua(luaParams);
    // With false, the player's tried number stays as it was, unlike in the other three ways in.
    readLua(luaParams, false);
    loadEquip(false);
    eiwUpdateInfo();
    refreshEquipProperty();
}

// The argument is ignored and the base class gets true each time. Unsubscribing comes first, so no
// message redraws a window that is closing.
void EquipInfoWindow::close(bool) {
    listen(false);
    WindowTween = TweenType::ZOOM;
    Window::close(true);
}

void EquipInfoWindow::refreshWindowButConsume(const std::string& itemType) {
    EquipInfoView::refreshWindowButConsume(itemType);
    const auto row = equipRow(equipno_);
    if (!row) return;
    // The two star rows complement each other. With star 3 and five slots in each, OnStars 0 to 2
    // are shown and offStars 3 and 4 fill the rest.
    for (std::size_t j = 0; j < offStars.size(); ++j)
        if (auto* go = offStars[j].get()) go->SetActive(static_cast<int>(j) >= row->star);
    for (std::size_t k = 0; k < OnStars.size(); ++k)
        if (auto* go = OnStars[k].get()) go->SetActive(static_cast<int>(k) < row->star);
    tryOn();
}

void EquipInfoWindow::tryOn() {
    // Every redraw passes through here, gold cup messages included, so a piece already handled is
    // skipped. The number is stored before the early returns below, so an attempt that finds no
    // tank halves is not repeated on the next redraw.
    if (curequipNo == equipno_) return;
    curequipNo = equipno_;
    // Numbers from 2500 up are announced as a single piece to try; 2499 and below go on to put a
    // whole tank together.
    if (HelperUtils::hlpObjectToInt(equipno_) > 2499) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY), equipno_, false);
        return;
    }
    // A tank can be shown only with both halves known, whichever of the two is being viewed.
    std::optional<std::string> turret, chassis;
    HelperUtils::hlpGetTankUpDownPart(equipno_, turret, chassis);
    if (!turret || !chassis) return;
    std::optional<std::string> paint;
    auto* services = ModuleServices::current();
    // An owned turret brings the coating the player has on it, an unowned one the tank_no of its
    // row. With neither, paint stays empty and the choice is left to the battle service.
    if (services && services->eqcHandle.eqcGetEquip(*turret))
        paint = services->eqcHandle.eqpGetCoatingByEquip(*turret);
    else if (const auto row = equipRow(*turret))
        paint = row->tank_no;
    if (auto* battle = Services::current().find<BattleService>())
        battle->garageTryAllEquip(*chassis, *turret, paint);
}

// Adds up base, current and top values for the viewed piece and what goes with it. The outputs are
// zeroed first, so an unknown piece yields 0 throughout.
void EquipInfoWindow::GetPropertyCounts(const std::string& key, float& origcount, float& newcount,
                                        float& maxlvcount, float& maxcount) const {
    origcount = newcount = maxlvcount = maxcount = 0;
    const auto row = equipRow(equipno_);
    if (!row) return;
    const auto own = TankPropertyMaths::pieceCounts(key, *row, curEquip_);
    origcount = own.base, newcount = own.current, maxlvcount = own.max;
    const char first = equipno_.empty() ? '\0' : equipno_.front();
    if (first == '1' || first == '2') {
        // Tank halves are paired by number, 1000 apart: 1203 looks up 2203, and 2203 looks up
        // 1203. The sum then covers the complete viewed tank, so the worn set is left out by the
        // return below. A partner without a row adds nothing.
        const std::string partner =
            std::to_string(HelperUtils::hlpObjectToInt(equipno_) + (first == '1' ? 1000 : -1000));
        if (const auto partnerRow = equipRow(partner)) {
            const auto other = TankPropertyMaths::pieceCounts(key, *partnerRow, owned(partner));
            origcount += other.base, newcount += other.current, maxlvcount += other.max;
        }
        return;
    }
    // Other pieces have no partner, so their values are completed from the worn set, with the
    // viewed piece's type passed along.
    const TankPropertyMaths maths(CurEquips_);
    const std::string type = HelperUtils::hlpGetItemType(equipno_);
    origcount += maths.getPropertyButEquipType(key, type, Level::base, false);
    newcount += maths.getPropertyButEquipType(key, type, Level::current, false);
    maxlvcount += maths.getPropertyButEquipType(key, type, Level::max, false);
}

// Applies percentages given in thousandths, after scaling. For a coating, cur gets the worn one's
// share and now gets the viewed one's: with now at 200, worn 50 and own 100, cur rises by 10 and
// now by 20. An applique changes nothing.
void EquipInfoWindow::coatingBonus(const std::string& type, float worn, float own, float& cur, float& now,
                                   float& top) {
    if (type == "itm_type_coating") {
        if (worn > 0) cur += worn / 1000 * now;
        if (own > 0) {
            now += own / 1000 * now;
            top += own / 1000 * now;
        }
    } else if (type != "itm_type_applique" && worn > 0) {
        // Computed once, before now changes, so that cur and now rise by the same amount and the
        // worn coating does not affect their difference.
        const float share = worn / 1000 * now;
        cur += share;
        now += share;
        top += worn / 1000 * now;
    }
}

float EquipInfoWindow::scaled(const std::string& key, float value) const {
    return Util::CallMethodPRet<float>("GetPropertyByScaleForUI", key, value);
}

void EquipInfoWindow::refreshEquipProperty() {
    // A type not listed here leaves propertyMaps as the previous piece set it. An accessory clears
    // it, so no lines are built.
    const std::string type = HelperUtils::hlpGetItemType(equipno_);
    if (type == "itm_type_pd_turret") propertyMaps = propertyTurretConfig;
    if (type == "itm_type_pd_chassis") propertyMaps = propertyChassisConfig;
    if (type == "itm_type_coating") propertyMaps = propertyCoatingConfig;
    if (type == "itm_type_applique") propertyMaps = propertyAppliqueConfig;
    if (type == "itm_type_pd_accessory") propertyMaps.clear();
    const auto row = equipRow(equipno_);
    const TankPropertyMaths maths(CurEquips_);
    // The completeness check has to precede the indexing below, where entry 1 of the worn set is
    // read as the turret and entry 2 as the coating.
    if (!row || !maths.complete()) return;
    const auto wornTurret = equipRow(CurEquips_[1]->equipno().value_or(""));
    const auto wornCoating = equipRow(CurEquips_[2]->equipno().value_or(""));
    auto lines = std::make_shared<PanelData>();
    for (const auto& k : propertyMaps) {
        // Damage per second has no raw value to read: it starts from attack and is turned into a
        // rate further down.
        const std::string a = k == "ui_property_dps" ? "ui_property_atk" : k;
        float cur = maths.getUseEquipProperty(a), base = 0, now = 0, top = 0, unused = 0;
        GetPropertyCounts(a, base, now, top, unused);
        float max = HelperUtils::hlpGetTankPropertyMax(k);
        // The stored rate counts shots, the displayed one bullets: 20 shots at 3 bullets each show
        // as 60. A piece with no bullet count of its own, where b is 0 or less, borrows that of
        // the worn turret so both sides stay comparable.
        if (k == "ui_property_firerate") {
            const float worn = TankPropertyMaths::bulletsPerShot(*wornTurret);
            float b = TankPropertyMaths::bulletsPerShot(*row);
            if (b <= 0) b = worn;
            cur = cur > 0 ? TankPropertyMaths::dec1(cur) * worn : 0;
            now = now > 0 ? TankPropertyMaths::dec1(now) * b : 0;
            top = top > 0 ? TankPropertyMaths::dec1(top) * b : 0;
            max = b > 0 ? TankPropertyMaths::dec1(max) * b : TankPropertyMaths::dec1(max);
        }
        if (k == "ui_property_dps") {
            float o = 0, fn = 0, ft = 0, rn = 0, rt = 0;
            GetPropertyCounts("ui_property_firerate", o, fn, ft, unused);
            GetPropertyCounts("ui_property_reloadclip", o, rn, rt, unused);
            const float fc = positive1(maths.getUseEquipProperty("ui_property_firerate"));
            const float rc = positive1(maths.getUseEquipProperty("ui_property_reloadclip"));
            // Negative values become 0, which lets perSecond drop the reload term with a plain
            // test against 0.
            fn = positive1(fn), ft = positive1(ft), rn = positive1(rn), rt = positive1(rt);
            float g = TankPropertyMaths::firstOf(*row, true);
            const float gw = TankPropertyMaths::firstOf(*wornTurret, true);
            if (g <= 0) g = gw;
            // The divisor is the time per shot plus each shot's part of the reload. Attack 100,
            // rate 30, reload 6 and clip 5 give 60/30 + 60/6/5 = 4, so 25; with reload 0 the
            // divisor is 2 and the result 50. A rate of 0 makes the divisor infinite in IEEE
            // floating point, which gives 0.
            const auto perSecond = [](float attack, float rate, float reload, float clip) {
                const float divisor = 60 / rate + (reload > 0 ? 60 / reload / clip : 0.0f);
                return attack / divisor;
            };
            cur = perSecond(cur, fc, rc, gw);
            now = perSecond(now, fn, rn, g);
            top = perSecond(top, ft, rt, g);
        }
        // Scaling goes by the displayed key k, so damage per second is scaled as such and not as
        // the attack it was read from. The coating share comes afterwards and works on scaled
        // values; max takes no share.
        cur = scaled(k, cur), now = scaled(k, now), max = scaled(k, max), top = scaled(k, top);
        coatingBonus(type, TankPropertyMaths::equipTerm(k, *wornCoating, 1),
                     TankPropertyMaths::equipTerm(k, *row, 1), cur, now, top);
        GaragePropertyLineData line;
        line.propertyKey = k;
        line.originalVal = TankPropertyMaths::dec1(cur);
        line.newVal = TankPropertyMaths::dec1(now);
        // Taken from the unrounded difference, so it need not equal newVal minus originalVal
        // exactly.
        line.changeVal = TankPropertyMaths::dec1(now - cur);
        line.LvMaxUpVal = TankPropertyMaths::dec1(top);
        line.maxVal = max;
        lines->push_back(line);
    }
    // With nothing to show, the panel is not refreshed and keeps its earlier lines.
    if (lines->empty()) return;
    if (auto* panel = itempanel.get()) panel->itpRefreshItem(lines, kCell, {}, -1, false, false);
}

// Needs exactly three worn entries, none of them null; otherwise the count is 0.
std::int64_t EquipInfoWindow::refreshfightcount() const {
    const auto worn = EquipCaster::eqcGetCurTankEquips(true);
    if (!worn || worn->size() != 3) return 0;
    for (const auto& e : *worn)
        if (!e) return 0;
    // The garage tank's try-on counts in place of the worn chassis and turret.
    BattleService::TryOn tried;
    if (const auto* battle = Services::current().find<BattleService>()) tried = battle->garageTryOn();
    // Each half is chosen separately: with only a turret being tried on, the sum is the tried
    // turret plus the worn chassis.
    const auto pick = [](const std::string& name, const auto& worn) {
        return name.empty() ? worn.equipno().value_or("") : name;
    };
    return HelperUtils::hlpGetTankAttackCount(pick(tried.turret, *(*worn)[1])) +
           HelperUtils::hlpGetTankAttackCount(pick(tried.chassis, *(*worn)[0]));
}

// An owned piece counts its fitted parts and its stars; one that is not owned counts the base
// value of its row, and an unknown number gives 0.
float EquipInfoWindow::GetEquipFightCount(const std::string& equipno) const {
    const auto row = equipRow(equipno);
    if (!row) return 0;
    const std::string key = "ui_property_fight";
    if (const auto record = owned(equipno)) {
        float sum = 0;
        const auto used = HelperUtils::hlpGetUseEquipPart(equipno);
        // An empty id on the first part makes the whole part list count as empty, leaving the star
        // term alone. Otherwise a part adds to the sum only if its id is among those in use for
        // this piece.
        if (!record->part().empty() && record->part().front() &&
            !record->part().front()->id().value_or("").empty())
            for (const auto& part : record->part()) {
                const std::string id = part ? part->id().value_or("") : "";
                if (std::find(used.begin(), used.end(), id) != used.end())
                    sum += TankPropertyMaths::partTerm(key, id, part->lv());
            }
        return sum + TankPropertyMaths::equipTerm(key, *row, record->star());
    }
    return TankPropertyMaths::pieceCounts(key, *row, nullptr).base;
}

void EquipInfoWindow::GoToBuyEquipWindow() {
    HelperUtils::hlpPlyButtonSound();
    Util::CallMethodP("LuaUIManager.Open", "BuyEquipWindow", Util::NewTextTable({{"shopno", shopno_}}));
}

// Checks cards first, then a purchase already under way, then picks a price and hands the request
// to a helper as a callback. Nothing is sent from this method directly.
void EquipInfoWindow::BuyEquip() {
    auto* services = ModuleServices::current();
    const auto shop = DataAccessor::instance().shopGetData();
    const auto row = shop->datGetShopInfo(shopno_);
    if (!services || !row) return;
    if (!row->frag.empty()) {
        boost::system::error_code ec;
        const auto frag = boost::json::parse(row->frag, ec);
        if (!ec && frag.is_object() && !frag.as_object().empty()) {
            // Only the first entry of the object is examined. Needing 30 cards and holding 20
            // shows the message and stops. Text that does not parse, or an empty object, sets no
            // card condition.
            const auto& [item, need] = *frag.as_object().begin();
            // Cards are counted by item number; holding none counts as 0.
            const auto held = services->itmHandle.itmGetItem(std::string(item));
            if ((held ? held->total() : 0) < HelperUtils::hlpObjectToInt(need)) {
                UIManager::UIMShowInformWindow(
                    WindowParams{{"informtext", Localization::Get("ui_buylimit_tankcard_des")},
                                 {"btntext", Localization::Get("ui_makesure")},
                                 {"isUseAnimat", true},
                                 {"IsCloseBtn", false}});
                return;
            }
        }
    }
    if (EquipBuyGuard::pending(shopno_)) return;
    // One purchase: the first price the player can pay, in the row's order, else the first price's
    // shortfall message.
    const auto prices = shop->datGetPrice(shopno_, true);
    // Price types other than 1 and 2 are passed over. With 500 dollars listed before 20 crystals,
    // a player holding 300 dollars and 25 crystals gets the crystal price; holding 10 crystals,
    // the dollar price stays chosen. With no usable price the method ends quietly.
    const std::pair<std::int32_t, ShopPrice>* chosen = nullptr;
    for (const auto& entry : prices) {
        const int kind = entry.second.priceType;
        if (kind != 1 && kind != 2) continue;
        if (!chosen) chosen = &entry;
        if (services->eccHandle.eccGetValue(kind == 1 ? "dollar" : "crystal") >= entry.second.price) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) return;
    const auto [validity, price] = *chosen;
    const bool crystals = price.priceType == 2;
    const std::string shopno = shopno_;
    // Everything is captured by value, so the request keeps the piece and price chosen now even if
    // the window moves on to another piece. Services are looked up again when the callback runs.
    // The wait begins only there, just before the request, so a purchase that is never confirmed
    // does not block the button.
    auto buy = [shopno, validity = validity, price = price, crystals] {
        if (auto* s = ModuleServices::current()) {
            EquipBuyGuard::begin(shopno);
            s->eqcHandle.eqphBuyEquipRequest(shopno, validity, price.price, crystals);
        }
    };
    if (crystals)
        HelperUtils::hlpBuyDDLimit(price.price, buy, isTur, nullptr);
    else
        HelperUtils::hlpBuyCoinLimit(price.price, buy, isTur, nullptr, {});
}

void EquipInfoWindow::OnReturnLastWindow() {
    const std::string type = HelperUtils::hlpGetItemType(equipno_);
    // These types end the garage try-on before the window closes; other types close without that
    // message.
    if (type == "itm_type_pd_chassis" || type == "itm_type_pd_turret" || type == "itm_type_coating")
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), false);
    UIManager::UIMCloseWindow(gameObject()->name(), true, false);
}

void EquipInfoWindow::ReturnMethod() {
    HelperUtils::hlpPlyCloseBtnSound();
    OnReturnLastWindow();
}

void EquipInfoWindow::_closeOtherWindow(std::string windowName) {
    // The animation is replayed only when upgradeWindowOver accepts the name of the window that
    // closed.
    if (upgradeWindowOver(windowName)) playAnimation("DeviceIn");
}

void EquipInfoWindow::describe(engine::TypeBuilder<EquipInfoWindow>& t) {
    t.inherit<Window>();
    // The shared fields come from the view; the star rows and the purchase and return handlers
    // below belong to this window.
    describeView(t);
    t.field("offStars", &EquipInfoWindow::offStars)
        .field("OnStars", &EquipInfoWindow::OnStars)
        .method("GoToBuyEquipWindow", &EquipInfoWindow::GoToBuyEquipWindow)
        .method("BuyEquip", &EquipInfoWindow::BuyEquip)
        .method("OnReturnLastWindow", &EquipInfoWindow::OnReturnLastWindow)
        .method("ReturnMethod", &EquipInfoWindow::ReturnMethod);
}

}  // namespace game
