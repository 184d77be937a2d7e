// What the equipment, driver, skin and accessory records mean to their readers, and the weighted
// length of profile texts.
#include <gtest/gtest.h>

#include "protocol/account_items/AccessoryRules.h"
#include "protocol/account_items/DriverSkinRules.h"
#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/ProfileText.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/skin.h"

using namespace game::protocol;

namespace {

constexpr std::int64_t kNow = 1000;

std::shared_ptr<Skin> skin(const char* skinno, std::int32_t used, std::int32_t lefttime) {
    auto s = std::make_shared<Skin>();
    s->set_skinno(skinno);
    s->set_used(used);
    s->set_lefttime(lefttime);
    return s;
}

std::shared_ptr<Driver> driver(const char* id, std::int32_t used, std::int32_t lvtime = 0) {
    auto d = std::make_shared<Driver>();
    d->set_id(id);
    d->set_used(used);
    d->set_lvtime(lvtime);
    return d;
}

std::shared_ptr<Accessory> accessory(const char* kind, const char* wearer, std::int32_t slot,
                                     const char* suite) {
    auto a = std::make_shared<Accessory>();
    a->set_accessoryno(kind);
    if (wearer) a->set_equipid(wearer);
    a->set_slotIdx(slot);
    a->set_suiteids(suite);
    return a;
}

}  // namespace

TEST(AccountItemsRules, EquipmentKindsByNumber) {
    const std::pair<const char*, EquipKind> cases[] = {
        {"1000", EquipKind::Chassis}, {"1999", EquipKind::Chassis},      {"2000", EquipKind::Turret},
        {"2499", EquipKind::Turret},  {"2500", EquipKind::SuperWeapon},  {"2999", EquipKind::SuperWeapon},
        {"3000", EquipKind::Coating}, {"3999", EquipKind::Coating},      {"7000", EquipKind::Applique},
        {"999", EquipKind::Other},    {"4000", EquipKind::Other},        {"", EquipKind::Other},
        {"20x0", EquipKind::Other},   {"99999999999", EquipKind::Other},
    };
    for (const auto& [number, kind] : cases) EXPECT_EQ(EquipRules::kindOf(number), kind) << number;
}

TEST(AccountItemsRules, EquipmentTimes) {
    Equip equip;
    equip.set_lefttime(-1);
    EXPECT_EQ(EquipRules::ownership(equip, kNow), EquipOwnership::Forever);
    EXPECT_EQ(EquipRules::ownershipSecondsLeft(equip, kNow), -1);
    equip.set_lefttime(0);
    EXPECT_EQ(EquipRules::ownership(equip, kNow), EquipOwnership::RunOut);
    equip.set_lefttime(kNow + 5);
    EXPECT_EQ(EquipRules::ownership(equip, kNow), EquipOwnership::Timed);
    EXPECT_EQ(EquipRules::ownershipSecondsLeft(equip, kNow), 5);
    equip.set_lefttime(kNow - 5);  // passed: like 0, and no negative time left
    EXPECT_EQ(EquipRules::ownership(equip, kNow), EquipOwnership::RunOut);
    EXPECT_EQ(EquipRules::ownershipSecondsLeft(equip, kNow), 0);

    equip.set_uptime(0);
    EXPECT_EQ(EquipRules::levelUpSecondsLeft(equip, kNow), 0);
    equip.set_uptime(kNow + 30);
    EXPECT_EQ(EquipRules::levelUpSecondsLeft(equip, kNow), 30);

    // Part timers: only a negative one frees the level-up slot.
    const std::tuple<std::int32_t, PartLevelUp, bool> parts[] = {
        {-1, PartLevelUp::Idle, false},           {0, PartLevelUp::Finished, true},
        {kNow - 1, PartLevelUp::Finished, true},  {kNow, PartLevelUp::Finished, true},
        {kNow + 1, PartLevelUp::Levelling, true},
    };
    for (const auto& [uptime, state, holds] : parts) {
        EquipPart part;
        part.set_uptime(uptime);
        EXPECT_EQ(EquipRules::partLevelUp(part, kNow), state) << uptime;
        EXPECT_EQ(EquipRules::holdsLevelUpSlot(part), holds) << uptime;
    }
}

TEST(AccountItemsRules, EquipmentLevelsThroughPartsOrOwnLevel) {
    Equip equip;
    equip.set_lv(5);
    equip.set_star(1);
    EXPECT_EQ(EquipRules::starIndex(equip), 0);
    EXPECT_TRUE(EquipRules::isLevelledAbove(equip, 4));
    auto part = std::make_shared<EquipPart>();
    part->set_lv(1);
    equip.part().push_back(part);
    EXPECT_FALSE(EquipRules::isLevelledAbove(equip, 4));  // the parts decide once there are any
    part->set_lv(6);
    EXPECT_TRUE(EquipRules::isLevelledAbove(equip, 4));
}

TEST(AccountItemsRules, DriverStates) {
    const auto idle = driver("a", 0, 0);
    EXPECT_FALSE(DriverSkinRules::isPlaced(*idle));
    EXPECT_EQ(DriverSkinRules::levelUp(*idle, kNow), DriverLevelUp::None);
    const auto running = driver("b", 2, kNow + 10);
    EXPECT_EQ(DriverSkinRules::levelUp(*running, kNow), DriverLevelUp::Running);
    EXPECT_EQ(DriverSkinRules::levelUpSecondsLeft(*running, kNow), 10);
    const auto over = driver("c", 1, kNow);  // a level-up that ends now is over
    EXPECT_EQ(DriverSkinRules::levelUp(*over, kNow), DriverLevelUp::Over);
    EXPECT_EQ(DriverSkinRules::levelUpSecondsLeft(*over, kNow), 0);

    over->set_lv(4);
    EXPECT_TRUE(DriverSkinRules::isAtHighestLevel(*over, 3));
    EXPECT_FALSE(DriverSkinRules::isAtHighestLevel(*over, 4));

    const auto later = driver("d", 1);
    const auto places = DriverSkinRules::placeMap({idle, running, over, later});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places.at(1), later);  // two in one place: the later one in the list
    EXPECT_EQ(places.at(2), running);
}

TEST(AccountItemsRules, SkinInUseAndTimeLeft) {
    EXPECT_TRUE(DriverSkinRules::isWornAndValid(*skin("k", 1, -1), kNow));
    EXPECT_FALSE(DriverSkinRules::isWornAndValid(*skin("k", 1, 0), kNow));
    EXPECT_TRUE(DriverSkinRules::isExpired(*skin("k", 0, 0), kNow));
    EXPECT_FALSE(DriverSkinRules::isWornAndValid(*skin("k", 1, kNow), kNow));
    EXPECT_TRUE(DriverSkinRules::isWornAndValid(*skin("k", 1, kNow + 1), kNow));
    EXPECT_FALSE(DriverSkinRules::isWornAndValid(*skin("k", 0, -1), kNow));

    const auto expiredWorn = skin("a", 1, 5);
    const auto first = skin("b", 1, -1);
    const auto second = skin("c", 1, kNow + 100);
    const std::vector<std::shared_ptr<Skin>> skins{expiredWorn, first, second};
    EXPECT_EQ(DriverSkinRules::skinInUse(skins, kNow), first);
    EXPECT_EQ(DriverSkinRules::skinInUse({expiredWorn}, kNow), nullptr);

    EXPECT_EQ(DriverSkinRules::skinSecondsLeft(skins, "b", kNow), -1);
    EXPECT_EQ(DriverSkinRules::skinSecondsLeft(skins, "c", kNow), 100);
    EXPECT_EQ(DriverSkinRules::skinSecondsLeft(skins, "a", kNow), 0);
    EXPECT_EQ(DriverSkinRules::skinSecondsLeft(skins, "zz", kNow), 0);
}

TEST(AccountItemsRules, AccessorySlotsAttributesSuitesAndBullets) {
    const std::vector<std::string> slotTypes{"gun", "armor", "engine"};
    EXPECT_EQ(AccessoryRules::slotOfType(slotTypes, "gun"), 1);
    EXPECT_EQ(AccessoryRules::slotOfType(slotTypes, "engine"), 3);
    EXPECT_EQ(AccessoryRules::slotOfType(slotTypes, "wing"), 0);

    const std::vector<float> values{1.5f, 2.5f, 4.0f};
    EXPECT_EQ(AccessoryRules::attributeValue(values, 1), 2.5f);
    EXPECT_EQ(AccessoryRules::attributeValue(values, -3), 1.5f);
    EXPECT_EQ(AccessoryRules::attributeValue(values, 7), 4.0f);
    EXPECT_EQ(AccessoryRules::attributeValue({}, 0), 0.0f);
    ExtrasAttr inactive;
    EXPECT_FALSE(AccessoryRules::isActive(inactive));

    const auto known = [](std::string_view kind) { return kind != "unknown"; };
    const auto a = accessory("k1", "tank", 2, "s1");
    const auto b = accessory("unknown", "tank", 1, "s1");
    const auto c = accessory("k2", "tank", 1, "s2");
    const auto d = accessory("k3", "tank", 3, "s1");
    const auto loose = accessory("k4", nullptr, 1, "s1");
    a->bulletids() = {"x", "y"};
    c->bulletids() = {"y", "z"};
    const std::vector<std::shared_ptr<Accessory>> all{a, b, c, loose, d};

    EXPECT_EQ(AccessoryRules::wearerOf(*loose), "");
    EXPECT_TRUE(AccessoryRules::wornBy(all, "").empty());  // an empty tank id has no group
    const auto worn = AccessoryRules::wornBy(all, "tank");
    ASSERT_EQ(worn.size(), 4u);
    EXPECT_EQ(AccessoryRules::inSlot(worn, 1, known), c);  // b sits there first but its kind is unknown
    EXPECT_EQ(AccessoryRules::inSlot(worn, 4, known), nullptr);
    EXPECT_EQ(AccessoryRules::suiteTally(worn, known),
              (std::vector<std::pair<std::string, int>>{{"s1", 2}, {"s2", 1}}));
    EXPECT_EQ(AccessoryRules::bulletKinds(worn), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(AccountItemsRules, WeightedLengthOfProfileTexts) {
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9t\xC3\xA9", 3},         // two-byte characters count 1
        {"\xE5\x90\x8D\xE5\xAD\x97", 4},  // three-byte characters count 2
        {"\xF0\x9F\x98\x80", 1},          // a four-byte character counts 1
        {"a\xFF"
         "b",
         3},              // a stray byte counts as one character
        {"\xE5\x90", 2},  // a cut-off sequence: each byte on its own
    };
    for (const auto& [text, weight] : cases) EXPECT_EQ(ProfileText::weightedLength(text), weight) << text;
}
