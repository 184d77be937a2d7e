/*
 * Covers the accessory screens: putting on and taking off, slots, bag filters, suites, selling and
 * levelling up. The fixture logs in three tanks with 2005 tried on, and each test then logs in the
 * accessories it needs through the same caster the screens read from. Panes are created bare in
 * the world and called as a button press would call them. The results are read from the requests
 * captured on the fake connection, from events heard through Messenger, or from the static helpers
 * that work out prices, rewards and tiers.
 */
#include <fmt/format.h>
#include <boost/json.hpp>

#include "GarageFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/accessory_messages.h"
#include "protocol/account_items/equip.h"
#include "screens/accessory_device/AccessoryAtPartItem.h"
#include "screens/accessory_device/AccessoryContentPart.h"
#include "screens/accessory_device/AccessoryGroupContentpart.h"
#include "screens/accessory_device/AccessoryInfoPart.h"
#include "screens/accessory_device/AccessoryLevelupMaxWindow.h"
#include "screens/accessory_device/AccessoryMappart.h"
#include "screens/accessory_device/AccessorySaleMaxWindow.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "screens/garage/EquipAccessoryTankPart.h"
#include "screens/shop/MoneyItem.h"
#include "services/inventory/Accessory_Caster.h"
#include "ui/TipHelper.h"

namespace game {
namespace {

using C = protocol::Commands;

// The sample tanks 1005/2005 (medium, star 3) and 2001 (medium, star 1) owned, 2005 tried on, and
// the accessories given; "accessory.slot.type" may be replaced to leave a type out.
class AccessoryTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        // The tanks must be known before one of them is tried on, because the panes look up the
        // owned record behind the tried number.
        s().eqcLogin({equip("1005", 3), equip("2005", 3), equip("2001", 1)});
        Player::current()->setCurtryequipno(std::string("2005"));
    }
    static std::shared_ptr<protocol::Equip> equip(const std::string& no, int star) {
        auto e = std::make_shared<protocol::Equip>();
        // The record id is the tank number with an "e" in front, so 2005 is owned as "e2005". The
        // difference lets the tests notice a request that sends the wrong one of the two.
        e->set_id("e" + no);
        e->set_equipno(no);
        e->set_star(star);
        e->set_used(1);
        e->set_lefttime(-1);
        return e;
    }
    // An accessory; worn in `slot` of the owned record `on` when that is given.
    static std::shared_ptr<protocol::Accessory> acc(const std::string& id, const std::string& no, int lv = 1,
                                                    const std::string& on = "", int slot = 0,
                                                    const std::string& suite = "su1") {
        auto a = std::make_shared<protocol::Accessory>();
        a->set_id(id);
        a->set_accessoryno(no);
        a->set_lv(lv);
        a->set_suiteids(suite);
        // Worn or free follows from `on` alone; a slot given without it does not make the
        // accessory worn.
        a->set_used(on.empty() ? 0 : 1);
        if (!on.empty()) a->set_equipid(on);
        a->set_slotIdx(slot);
        return a;
    }
    Accessory_Caster& acc() { return s().accHandle; }
    void setConfig(const std::string& key, const boost::json::value& value) {
        // Each call starts again from the sample data and loads all of it, so a second change
        // takes back the first.
        auto root = boost::json::parse(readSampleData());
        // The value may be an array or a string holding JSON text. A test can pass broken text
        // this way while the file around it stays valid.
        root.at("config").at(key).at("value") = value;
        DataAccessor::instance().loadDataText(boost::json::serialize(root));
    }
    void slotTypes(const std::string& types) { setConfig("accessory.slot.type", boost::json::parse(types)); }
    template <class T>
    T* part() {
        return world->createObject("part")->AddComponent<T>();
    }
    std::shared_ptr<protocol::ChangeAccessoryRequest> lastChange() {
        return bytes.last<protocol::ChangeAccessoryRequest>(static_cast<int>(C::MSG_ACCESSORY_CHANGE));
    }
    void answer(C cmd) {
        // The reply has nothing but its response base, which is enough to release a pending
        // request and leaves the accessories as they were.
        protocol::ChangeAccessoryResponse reply;
        reply.set_responseBase(base(cmd, 1));
        receive(2, cmd, reply);
    }
};

// Records what an event carries while the test runs.
template <class... T>
struct Heard {
    // The callback holds a pointer to this object, so a Heard must stay where it was created. The
    // argument types have to match those the event is broadcast with.
    explicit Heard(GameEvents e) : key(gameEventKey(e)), cb([this](T... v) { values.emplace_back(v...); }) {
        Messenger::AddListener(key, cb);
    }
    // Removes the listener under the same key and callback, since later broadcasts would otherwise
    // write into a destroyed object.
    ~Heard() { Messenger::RemoveListener(key, cb); }
    std::string key;
    Callback<T...> cb;
    std::vector<std::tuple<T...>> values;
};

TEST_F(AccessoryTest, PuttingOnChecksTheTankTypeBeforeTheGradeAndSendsTheSlotOfItsType) {
    // All three are free, so a refusal below can only come from the tank's type or star and not
    // from an occupied slot.
    acc().AccessoryLogin({acc("a6001", "6001"), acc("a6002", "6002"), acc("a6004", "6004")});
    auto* pane = part<AccessoryInfoPart>();
    Heard<std::string> pops(GameEvents::EVT_UI_MESSAGE_POP);
    struct Case {
        std::string tried, id, pop;
    };
    const Case cases[] = {
        {"2001", "a6002", Localization::Get("ui_accessory_type_erro")},  // heavy only and tier 2: type first
        {"2005", "a6004", fmt::format(fmt::runtime(Localization::Get("ui_accessory_lv_erro")), 4)},  // 3 < 4
    };
    for (const auto& c : cases) {
        Player::current()->setCurtryequipno(c.tried);
        pane->curaccessoryid = c.id;
        pane->UpAccessory();
        // Checked with ASSERT because back() on an empty list is undefined.
        ASSERT_FALSE(pops.values.empty()) << c.id;
        EXPECT_EQ(std::get<0>(pops.values.back()), c.pop);
    }
    EXPECT_EQ(sentOf(C::MSG_ACCESSORY_CHANGE), 0u);
    // 2005 is a medium tank of star 3 and meets the demands of 6001, so this time a request goes
    // out.
    Player::current()->setCurtryequipno(std::string("2005"));
    pane->curaccessoryid = "a6001";
    pane->UpAccessory();
    const auto sent = lastChange();
    ASSERT_TRUE(sent && sent->params());
    EXPECT_EQ(sent->params()->tankid(), "e2005");  // the record's id, not its number
    EXPECT_EQ(sent->params()->place(), 1);         // "gun" is the first slot type
    EXPECT_EQ(sent->params()->upid(), "a6001");
    // Slot 1 of this tank is empty, so the request names no accessory to take off.
    EXPECT_FALSE(sent->params()->downidSpecified());
}

TEST_F(AccessoryTest, TakingOffSendsItsOwnRequestAndASecondPressWaitsForTheAnswer) {
    acc().AccessoryLogin({acc("a6005", "6005", 1, "e2005", 2)});
    auto* pane = part<AccessoryUseInfoPart>();
    pane->curaccessoryid = "a6005";
    pane->DownAccessory();
    // The first request is still unanswered, so this press must send nothing.
    pane->DownAccessory();
    EXPECT_EQ(sentOf(C::MSG_ACCESSORY_CHANGE), 1u);
    const auto sent = lastChange();
    ASSERT_TRUE(sent && sent->params());
    EXPECT_EQ(sent->params()->downid(), "a6005");
    EXPECT_FALSE(sent->params()->upidSpecified());
    EXPECT_EQ(sent->params()->place(), 2);
    answer(C::MSG_ACCESSORY_CHANGE);
    // The answer did not change the accessory, which still counts as worn. That the press sends
    // again shows the wait has ended.
    pane->DownAccessory();
    EXPECT_EQ(sentOf(C::MSG_ACCESSORY_CHANGE), 2u);
}

TEST_F(AccessoryTest, ATypeWithoutSlotSendsNothingAndASlotWithoutTypeIsHidden) {
    // The list leaves out "gun", the type of 6001. A place is found by looking the type up in this
    // list, so neither putting on nor taking off can name one, even though the accessory is worn
    // in slot 1.
    slotTypes(R"(["armor", "engine", "radio"])");
    acc().AccessoryLogin({acc("a6001", "6001", 1, "e2005", 1)});
    auto* up = part<AccessoryInfoPart>();
    up->curaccessoryid = "a6001";
    up->UpAccessory();
    auto* down = part<AccessoryUseInfoPart>();
    down->curaccessoryid = "a6001";
    down->DownAccessory();
    EXPECT_EQ(sentOf(C::MSG_ACCESSORY_CHANGE), 0u);  // never a place 0

    auto* go = world->createObject("slot");
    go->SetActive(false);
    auto* slot = go->AddComponent<AccessoryAtPartItem>();
    // Set while the object is inactive, so the slot knows its place when it wakes. The list has
    // three types, and place 4 lies beyond it.
    slot->placesign = 4;
    go->SetActive(true);
    slot->RefreshItem();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(slot->curtype.empty());
}

TEST_F(AccessoryTest, BrokenAccessoryTablesReadAsEmpty) {
    acc().AccessoryLogin({acc("a6003", "6003"), acc("m1", "6003")});
    // The closing bracket is missing. A table that cannot be parsed must read as empty and not
    // throw into the screen that asks for it.
    setConfig("accessory.slot.type", "[\"gun\"");
    EXPECT_TRUE(accessory_ui::slotTypes().empty());
    setConfig("accessory.lvup.cost", "[[[1, ");
    EXPECT_TRUE(AccessoryLevelUpPart::priceOf(1, 1).empty());
    setConfig("accessory.sell.reward", "{");
    // One accessory is marked so that the sale has something to price; the empty reward then comes
    // from the broken table and not from an empty selection.
    acc().AccSetBaseSelectState("m1", "sale");
    EXPECT_TRUE(AccessorySaleMoneyPart::rewardOf(acc().AccGetAllAcc()).empty());
    setConfig("accessory.star.maxlv", "[");
    auto* pane = part<AccessoryLevelUpPart>();
    pane->UIRefresh("a6003");  // draws without a cap
    // The accessory number is filled in all the same, which shows that the refresh ran although
    // the level cap could not be read.
    EXPECT_EQ(pane->curaccessoryno, "6003");
}

TEST_F(AccessoryTest, TappingAnEmptySlotHidesTheWornPaneAnnouncesNoAccessoryAndFiltersTheBag) {
    acc().AccessoryLogin({acc("a6001", "6001", 1, "e2005", 1), acc("a6004", "6004")});
    auto* go = world->createObject("slot");
    go->SetActive(false);
    auto* slot = go->AddComponent<AccessoryAtPartItem>();
    slot->placesign = 4;  // "radio": empty on 2005
    go->SetActive(true);
    slot->RefreshItem();
    Heard<bool> state(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE);
    Heard<std::string> select(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_SELECT);
    // One tap does three things: it closes the pane of the worn accessory, announces an empty
    // selection so that listeners drop the old one, and limits the bag to the slot's type.
    slot->ShowUseInfor();
    ASSERT_EQ(state.values.size(), 1u);
    EXPECT_FALSE(std::get<0>(state.values[0]));
    ASSERT_FALSE(select.values.empty());
    EXPECT_EQ(std::get<0>(select.values.back()), "");
    EXPECT_EQ(acc().AccessoryGetOwnAccessSlip().limittype, std::optional<std::string>("radio"));
    // The gun is worn and of another type, so the free radio is the only accessory left.
    ASSERT_EQ(acc().AccGetOwnSlipAccessorys().size(), 1u);
    EXPECT_EQ(acc().AccGetOwnSlipAccessorys()[0]->accessoryinfo->id(), "a6004");
}

TEST_F(AccessoryTest, OfFiveAmmunitionsWornOnlyTheFirstTwoDistinctShow) {
    auto a = acc("w1", "6001", 1, "e2005", 1), b = acc("w2", "6005", 1, "e2005", 2);
    a->bulletids() = {"b3", "b1", "b3"};
    b->bulletids() = {"b1", "b4", "b5", "b2"};
    acc().AccessoryLogin({a, b, acc("free", "6003")});
    // Read in order, the worn ones give b3, b1, b3, b1, b4, b5, b2. That is five different kinds,
    // of which the first two, b3 and b1, are shown. The free accessory does not count, and 2001
    // wears nothing.
    EXPECT_EQ(AccessoryArmPart::shownBullets("2005"), (std::vector<std::string>{"b3", "b1"}));
    EXPECT_TRUE(AccessoryArmPart::shownBullets("2001").empty());
}

TEST_F(AccessoryTest, TheTankTypeSwitchFollowsTheChosenTankUntilTheDeviceWindowCloses) {
    auto* go = world->createObject("limit");
    auto* limit = go->AddComponent<AccessoryTankTypeLimitPart>();
    auto* all = world->createObject("all");
    auto* own = world->createObject("own");
    limit->allselect = all;
    limit->ownselect = own;
    // No tank type has been chosen yet, so the icon for all types is the one on show.
    limit->updateSignIcon();
    EXPECT_TRUE(all->activeSelf());
    EXPECT_FALSE(own->activeSelf());
    limit->SetOwn();  // the tried tank 2005 is medium
    EXPECT_EQ(acc().AccessoryGetOwnAccessSlip().limittanktype, std::optional<std::string>("medium"));
    EXPECT_TRUE(own->activeSelf());
    // Sets a type that neither tank has. If the switch answers the next event, the limit turns to
    // medium, the type of 2001; if it does not, "heavy" stays.
    acc().AccessorySetOwnAccessSlip(std::nullopt, std::nullopt, std::string("heavy"));
    const auto select = gameEventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT);
    Messenger::Broadcast(select, std::string("2001"), std::string("device"), false);
    EXPECT_EQ(acc().AccessoryGetOwnAccessSlip().limittanktype, std::optional<std::string>("medium"));
    // After this event the switch no longer follows the chosen tank, so the same broadcast leaves
    // the limit alone.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_CLOSE), false);
    acc().AccessorySetOwnAccessSlip(std::nullopt, std::nullopt, std::string("heavy"));
    Messenger::Broadcast(select, std::string("2001"), std::string("device"), false);
    EXPECT_EQ(acc().AccessoryGetOwnAccessSlip().limittanktype, std::optional<std::string>("heavy"));
    limit->SetAll();
    EXPECT_EQ(acc().AccessoryGetOwnAccessSlip().limittanktype, std::nullopt);
}

TEST(AccessoryLineTest, ValuesReadWithTheirKindsSign) {
    // The kind may be in upper or lower case: p adds a percent sign and n does not. Values are
    // rounded to at most two decimals, so 0.126 reads 0.13, and 3 is shown without any.
    EXPECT_EQ(AccessoryDes_CountItem::countText("p", 12.5f), "+12.5%");
    EXPECT_EQ(AccessoryDes_CountItem::countText("P", 3), "+3%");
    EXPECT_EQ(AccessoryDes_CountItem::countText("N", 3), "+3");
    EXPECT_EQ(AccessoryDes_CountItem::countText("n", 0.126f), "+0.13");
    EXPECT_EQ(AccessoryDes_CountItem::countText("x", 3), std::nullopt);  // the texts stay as they were
}

TEST_F(AccessoryTest, TheBagSortedByLevelListsHighestFirstAndTheSuiteTiersColourWhatIsReached) {
    // Logged in out of order, so the sorted list cannot match by accident.
    acc().AccessoryLogin({acc("l3", "6003", 3), acc("l9", "6003", 9), acc("l5", "6003", 5)});
    acc().AccSetOwnSortType(std::string("lv"));
    std::vector<std::string> order;
    for (const auto& c : acc().AccGetOwnSlipAccessorys())
        order.push_back(c->accessoryinfo->id().value_or(""));
    EXPECT_EQ(order, (std::vector<std::string>{"l9", "l5", "l3"}));

    // Three accessories of suite su1 are now worn on 2005. That reaches the tier for two, shown in
    // green, but not the one for four, which stays grey.
    acc().AccessoryChange({acc("w1", "6001", 1, "e2005", 1), acc("w2", "6005", 1, "e2005", 2),
                           acc("w3", "6003", 1, "e2005", 3)});
    const auto open = acc().AccGetOpenSuiteIds("2005");
    ASSERT_EQ(open.count("su1"), 1u);
    const auto tiers = AccessoryGroupInfoItem::tiersOf("su1", open.at("su1"));
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0].suitelimit, 2);
    EXPECT_EQ(tiers[0].TextColor, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(tiers[1].suitelimit, 4);
    EXPECT_EQ(tiers[1].TextColor, glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(AccessoryTest, TheChosenTabOfEachPairLooksChosen) {
    auto* content = AccessoryContentPart::load(world->createObject("root")->transform());
    ASSERT_NE(content, nullptr);
    auto* bag = content->GetComponentInChildren<AccessoryMappart>();
    ASSERT_NE(bag, nullptr);
    // Checks that text and picture agree before it answers: the lit picture goes with text colour
    // 1, the plain one with colour 0. A tab that changed only one of them fails here.
    const auto chosen = [](const engine::Ref<TipHelper>& tab) {
        const std::string& sprite = tab->image->sprite();
        EXPECT_EQ(tab->text->color(), tab->textcolors.at(sprite == "UI/Device/tab_on" ? 1 : 0));
        return sprite == "UI/Device/tab_on";
    };
    // Both tabs are checked after each change, since the tab left behind has to lose its look as
    // well.
    content->tipchange("all");
    EXPECT_FALSE(chosen(content->tipgroup));
    EXPECT_TRUE(chosen(content->tipallcount));
    content->tipchange("group");
    EXPECT_TRUE(chosen(content->tipgroup));
    EXPECT_FALSE(chosen(content->tipallcount));
    bag->ChangeTap("item");
    EXPECT_FALSE(chosen(bag->tip1));
    EXPECT_TRUE(chosen(bag->tip2));
}

// A mark made on another tab stays in the sum and in the sale; worn accessories are never sold.
TEST_F(AccessoryTest, ASaleSumsTheRewardsOfEveryMarkedFreeAccessoryWhicheverTabIsOnShow) {
    acc().AccessoryLogin(
        {acc("e1", "6003"), acc("e2", "6003"), acc("g1", "6001"), acc("w1", "6003", 1, "e2005", 3)});
    // The worn accessory is marked too, so that its absence from the sale shows that a mark alone
    // is not enough.
    for (const char* id : {"e1", "e2", "g1", "w1"}) acc().AccSetBaseSelectState(id, "sale");
    // Puts the "engine" tab on show. The list of that tab would leave out g1, but the sale must
    // not.
    acc().AccessorySetSaleAccessSlip(std::nullopt, std::string("engine"), std::nullopt);
    const auto sold = AccessorySaleMoneyPart::toSell();
    std::vector<std::string> ids;
    for (const auto& c : sold) ids.push_back(c->accessoryinfo->id().value_or(""));
    EXPECT_EQ(ids,
              (std::vector<std::string>{"e1", "e2", "g1"}));  // the gun of the other tab, not the worn one
    const auto reward = AccessorySaleMoneyPart::rewardOf(sold);
    // Star 1, level 1: 200 coins and one item 4001 each; the star 2 gun at level 1 (past the row's
    // last level): 300 coins. Shared types add up in the order they first appear.
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward[0].type, "dollar");
    // 200 for each of the two engines and 300 for the gun make 700.
    EXPECT_EQ(reward[0].count, 700);
    EXPECT_EQ(reward[1].type, "4001");
    // One item from each engine; the gun adds none.
    EXPECT_EQ(reward[1].count, 2);
    acc().AccSetBaseSelectState("e1", "");
    EXPECT_EQ(AccessorySaleMoneyPart::toSell().size(), 2u);  // an empty sign is no mark
}

TEST_F(AccessoryTest, ALevelUpPaidToTheLastCoinSendsNoOtherAccessoriesAndItsBarRunsTwentyTicks) {
    acc().AccessoryLogin({acc("a6003", "6003", 1)});  // star 1, level 1: 150 coins
    auto* pane = part<AccessoryLevelUpPart>();
    pane->UIRefresh("a6003");
    ASSERT_EQ(pane->curmoneydata.size(), 1u);
    ASSERT_EQ(pane->curmoneydata[0].count, 150);
    // One coin short of the price of 150, so no request may be sent. With exactly 150 the level-up
    // is affordable, which makes the check "at least" and not "more than".
    s().eccHandle.eccUpdate("dollar", 149, false, 0);
    pane->LvUpMethod();
    EXPECT_EQ(sentOf(C::MSG_ACCESSORY_LVUP), 0u);
    s().eccHandle.eccUpdate("dollar", 150, false, 0);
    pane->LvUpMethod();
    const auto sent = bytes.last<protocol::AccessoryLvUpRequest>(static_cast<int>(C::MSG_ACCESSORY_LVUP));
    ASSERT_TRUE(sent && sent->params());
    EXPECT_EQ(sent->params()->id(), "a6003");
    EXPECT_TRUE(sent->params()->otherids().empty());

    // Starts the bar as the end of a level-up does; islvupmsg stays true while it runs.
    pane->accessorylvupover();
    int ticks = 0;
    // The limit of 100 keeps a bar that does not finish from hanging the test; it would then fail
    // on the count below.
    while (pane->islvupmsg && ticks < 100) {
        frame(0.02);
        ++ticks;
    }
    EXPECT_EQ(ticks, AccessoryLevelUpPart::kBarTicks);
}

}  // namespace
}  // namespace game
