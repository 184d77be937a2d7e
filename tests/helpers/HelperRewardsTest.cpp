/*
 * Checks how new totals from a server answer turn into the gains shown to the player, and how
 * rewards are named and described. The tests start from totals equal to the player's holdings and
 * raise single fields, so a gain is the difference between the two. Holdings therefore have to be
 * set before the totals are taken. One test follows the gains into the window, and the last covers
 * icons, names, timed goods and the rewards in mails.
 */
#include "HelperWorld.h"

#include <limits>

#include "base/Errors.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"

namespace game {
namespace {

using H = HelperUtils;
using Dic = GetItemsWindow::ItemDic;
using E = GetItemsWindow::CountLeftTime;

class HelperRewardsTest : public HelperWorld {
protected:
    // Drops the show flag for tests that need the entries alone.
    Dic gains(const GetItemsType& gits, bool isshowexp = false) {
        bool show = false;
        return H::hlpGetItemGains(gits, isshowexp, show);
    }
    // New totals equal to what the player holds: nothing gained.
    GetItemsType unchanged() {
        // A total newly compared by the helper has to be filled in here as well, or its default
        // would be held against the player's holding.
        GetItemsType g;
        g.dollar = s().eccHandle.eccGetValue("dollar");
        g.crystal = s().eccHandle.eccGetValue("crystal");
        g.power = s().powerHandle.PorGetPower();
        g.termscore = user().termscore();
        g.viptime = user().viptime();
        g.goldcup = user().goldcup();
        g.lgoldcup = user().lgoldcup();
        g.medal = user().medal();
        g.chestkey = user().chestkey();
        g.exp = user().exp();
        g.lv = user().lv();
        return g;
    }
    // Sorts the entries by id so that comparisons do not depend on their order. The pair is count,
    // then time left; an id that came twice would keep its last entry alone.
    static std::map<std::string, std::pair<int, int>> asMap(const Dic& dic) {
        std::map<std::string, std::pair<int, int>> out;
        for (const auto& [k, v] : dic) out[k] = {v.count, v.lefttime};
        return out;
    }
};

TEST_F(HelperRewardsTest, OnlyRisesAreGainsAndAGainBeyondIntShowsTheLargestCount) {
    s().eccHandle.eccUpdate("dollar", 100, false, 0);
    auto g = unchanged();
    g.dollar = 250;
    // 250 - 100 = 150 coins gained.
    EXPECT_EQ(asMap(gains(g)), (std::map<std::string, std::pair<int, int>>{{"dollar", {150, 0}}}));
    g.dollar = 50;  // a purchase lowers the coins
    bool show = true;
    EXPECT_TRUE(H::hlpGetItemGains(g, false, show).empty());
    // The flag went in as true, so the helper has to clear it when there is nothing to show.
    EXPECT_FALSE(show);

    g = unchanged();
    // A rise of 2 to the power 40 does not fit a 32-bit count and must be capped, not wrapped
    // round.
    g.crystal = g.crystal + (std::int64_t{1} << 40);
    // VIP time is a gain in time and not in number: the count stays 0 and the rise of 86400 goes
    // into the time left.
    g.viptime = user().viptime() + 86400;
    EXPECT_EQ(asMap(gains(g)),
              (std::map<std::string, std::pair<int, int>>{
                  {"crystal", {std::numeric_limits<std::int32_t>::max(), 0}}, {"vip", {0, 86400}}}));
}

TEST_F(HelperRewardsTest, ExperienceCountsTheLevelsCrossed) {
    loadWithConfig({{"user.lvupexp", R"({"1": 100, "2": 250, "3": 500, "4": 900, "5": 1000})"}});
    user().set_lv(5);
    user().set_exp(300);
    auto g = unchanged();
    g.lv = 6;
    g.exp = 50;
    // Level 5 needs 1000, of which 300 were there: 700 to finish it plus 50 in level 6 make 750.
    // Subtracting the plain totals would give -250.
    EXPECT_EQ(asMap(gains(g, true)), (std::map<std::string, std::pair<int, int>>{{"exp", {750, 0}}}));
    EXPECT_TRUE(gains(g, false).empty());
}

TEST_F(HelperRewardsTest, ItemsEquipmentAndTheirTimes) {
    const std::int64_t now = nowSeconds();
    auto g = unchanged();
    g.items = {item("4101", 3)};  // not owned
    auto coating = equip("3002", 0);
    coating->set_lefttime(-1);
    auto chassis = equip("1002", 0);
    auto weapon = equip("2600", 0);
    // The piece carries the moment it expires, while the entry shows the time that remains, here
    // 3600. The -1 of the coating is passed on unchanged.
    weapon->set_lefttime(static_cast<int>(now + 3600));
    g.equips = {chassis, coating, weapon};
    const auto m = asMap(gains(g));
    EXPECT_EQ(m.at("4101"), std::make_pair(3, 0));
    EXPECT_FALSE(m.count("1002"));  // a chassis is never an entry
    EXPECT_EQ(m.at("2600"), std::make_pair(0, 3600));
    // If the player already holds this coating it need not be a gain, so the entry is checked just
    // when it is not owned.
    if (!s().eqcHandle.eqcGetEquip("3002")) {
        EXPECT_EQ(m.at("3002"), std::make_pair(0, -1));
    }
}

TEST_F(HelperRewardsTest, TheWindowOpensWithItsEntriesAndNeverEmpty) {
    auto& ui = withUi();
    H::hlpShowGetItem(unchanged(), nullptr, false, std::nullopt, false);
    EXPECT_EQ(UIManager::UIMGetOpened(GetItemsWindow::kWindowName), nullptr);

    // An owned timed piece whose expiry does not move is no entry: still no window.
    auto owned = equip("2600", 0);
    owned->set_lefttime(static_cast<int>(nowSeconds() + 3600));
    // The same piece is stored as owned and then reported again, so its expiry is equal on both
    // sides.
    s().eqcHandle.eqcUpdate({owned});
    auto same = unchanged();
    same.equips = {owned};
    H::hlpShowGetItem(same, nullptr, false, std::nullopt, false);
    EXPECT_EQ(UIManager::UIMGetOpened(GetItemsWindow::kWindowName), nullptr);

    // The coins are set before the totals are taken; the other way round, the difference would not
    // be 150.
    s().eccHandle.eccUpdate("dollar", 100, false, 0);
    auto g = unchanged();
    g.dollar = 250;
    H::hlpShowGetItem(g, nullptr, false, std::nullopt, false);
    auto* go = UIManager::UIMGetOpened(GetItemsWindow::kWindowName);
    ASSERT_NE(go, nullptr);
    auto* window = go->GetComponent<GetItemsWindow>();
    EXPECT_EQ(window->title, "You received");
    ASSERT_EQ(window->itemDic.size(), 1u);
    EXPECT_EQ(window->itemDic[0].first, "dollar");
    EXPECT_EQ(window->itemDic[0].second.count, 150);
    EXPECT_EQ(ui.windowStack.back(), GetItemsWindow::kWindowName);
}

TEST_F(HelperRewardsTest, DescriptionsNamesAndTimedRows) {
    const auto coin = H::describe("dollar", 5, 0);
    EXPECT_EQ(coin.sourcekey, "icon_item");
    EXPECT_EQ(coin.iconname, "ui_coin_more");
    EXPECT_EQ(coin.des, "x5");
    const auto unknown = H::describe("no-such-id", 5, 0);
    EXPECT_EQ(unknown.sourcekey, "icon_item");
    // An unknown id still gets the general icon source, but neither an icon name nor a text.
    EXPECT_EQ(unknown.iconname, std::nullopt);
    EXPECT_EQ(unknown.des, std::nullopt);
    EXPECT_EQ(H::describe("5001", 2, 0).sourcekey, "icon_driver");
    // Items are counted with the multiplication sign, currencies such as coins and chest keys with
    // a plain letter x.
    EXPECT_EQ(H::describe("4001", 2, 0).des, "\u00d72");

    std::optional<std::string> name;
    H::GetTypeName("medal", name);
    EXPECT_EQ(name, "item_name_4734");
    H::GetTypeName("no-such-id", name);
    // The name of the call before is cleared, so an old name cannot be shown for an unknown id.
    EXPECT_EQ(name, std::nullopt);
    // Chest keys are named by their row of the item table; they still show as a currency.
    H::GetTypeName("chestkey", name);
    EXPECT_EQ(name, "ui_ddreward_item_des_chestkey");
    EXPECT_EQ(H::describe("chestkey", 2, 0).iconname, "ui_chest_key");
    EXPECT_EQ(H::describe("chestkey", 2, 0).des, "x2");

    // The answer goes by the kind of goods, and text that is no number gives false and no error.
    const std::pair<const char*, bool> rows[] = {{"", false},    {"vip", true},   {"3001", true},
                                                 {"2600", true}, {"2001", false}, {"abc", false}};
    for (const auto& [id, timed] : rows) EXPECT_EQ(H::IsShowLiftTime(id), timed) << id;

    // The reward text holds three numbers joined by underscores: "3_0_86400" is read as 3, 0 and
    // 86400.
    const auto mail = H::GetAsMailExtrRewards(R"({"4101": "3_0_86400", "dollar": "50_1_0"})");
    EXPECT_EQ(mail.at("4101"), (HelperRewards::AsMailExtrRewardCountInfo{3, 0, 86400}));
    EXPECT_EQ(mail.at("dollar").Count, 50);
    EXPECT_TRUE(H::GetAsMailExtrRewards("").empty());
    try {
        H::GetAsMailExtrRewards(R"({"4101": "3_0"})");
        FAIL() << "two parts are too few";
    } catch (const MalformedInputError& e) {
        // The message has to name the reward at fault, so a bad mail can be traced to its entry.
        EXPECT_NE(std::string(e.what()).find("4101"), std::string::npos);
    }
    // Valid JSON is not enough; the outer value has to be an object.
    EXPECT_THROW(H::GetAsMailExtrRewards("[1]"), MalformedInputError);
}

}  // namespace
}  // namespace game
