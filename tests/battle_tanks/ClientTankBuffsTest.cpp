/*
 * Puts buffs on tanks in a test room and checks the effects, hiding and speed line that follow.
 * Buffs come and go through tnkAddBuff and tnkRemoveBuff, or through injected room messages that
 * must end in the same state. Two maps on the tank are compared, both keyed by buff id: buffMaps
 * with the buff records and buffParticles with the ids of the effects on show. Those ids are
 * looked up in ParticleManager to see whether an effect still lives and what it hangs on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BuffTestWorld.h"
#include "battle/tanks/buffs/ClientTankBuffs.h"
#include "core/GameEvents.h"
#include "data/DataBuff.h"
#include "engine/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "protocol/room/room_items_buffs.h"
#include "resources/CacheParticle.h"
#include "support/TempDir.h"

namespace game {
namespace {

using ClientTankBuffsTest = BuffTestWorld;

// Gives null both for an effect that is gone and for one without a parent, so comparing the result
// with a real attach point fails in either case.
engine::Transform* parentOf(std::uint32_t effect) {
    CacheParticle* obj = ParticleManager::ptmGetParticleObj(effect);
    return obj ? obj->transform()->parent() : nullptr;
}

TEST_F(ClientTankBuffsTest, AOneMillisecondBuffShowsAFiveSecondEffectEachTimeAndRecordsNone) {
    TankAvatar* own = tank(kMe, 1);
    const auto before = effectsAsked();
    own->tnkAddBuff(buff(kMe, "blink"), false);
    own->tnkAddBuff(buff(kMe, "blink"), false);
    EXPECT_EQ(effectsAsked(), before + 2) << "attached again each time";
    EXPECT_TRUE(own->buffParticles.empty());
    // The count of effects asked for also serves as the id of the latest one, which is why it can
    // be looked up below.
    const auto last = effectsAsked();
    EXPECT_EQ(parentOf(last), own->chassisControl->GetTurretBasePoint());
    // The two runs bracket the five seconds: the effect still lives at 4.9 s and is gone at 5.1 s.
    run(4.9);
    EXPECT_NE(ParticleManager::ptmGetParticleObj(last), nullptr);
    run(0.2);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(last), nullptr) << "ends by its own 5 s";
}

TEST_F(ClientTankBuffsTest, ATimedBuffIsShownOnceOnEveryFirePointUntilItIsRemoved) {
    TankAvatar* own = tank(kMe, 1);
    own->tnkAddBuff(buff(kMe, "fire"), false);
    own->tnkAddBuff(buff(kMe, "fire"), false);
    ASSERT_EQ(own->buffParticles["fire"].size(), 2u) << "the second add attaches nothing";
    // Copied, because the removal below erases the map entry that holds these ids.
    const auto ids = own->buffParticles["fire"];
    EXPECT_EQ(parentOf(ids[0]), own->fireHandle->firePoints[0].get());
    EXPECT_EQ(parentOf(ids[1]), own->fireHandle->firePoints[1].get());
    EXPECT_EQ(own->buffMaps.size(), 1u);

    own->tnkRemoveBuff(kMe, "fire");
    EXPECT_FALSE(own->buffParticles.contains("fire"));
    EXPECT_FALSE(own->buffMaps.contains("fire"));
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(ids[0]), nullptr);
}

TEST_F(ClientTankBuffsTest, ResettingTheBuffEffectsReleasesThemAndShowsEveryBuffAgain) {
    TankAvatar* own = tank(kMe, 1);
    own->tnkAddBuff(buff(kMe, "102"), false);
    own->tnkAddBuff(buff(kMe, "fire"), false);
    const auto old = own->buffParticles["102"].front();
    // The reset swaps the effects and leaves the buffs alone: the old id no longer resolves, the
    // new one differs, and each buff gets back as many effects as it has attach points, one for
    // 102 and two for fire.
    own->tankResetBuffParticle();
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(old), nullptr);
    ASSERT_EQ(own->buffParticles["102"].size(), 1u);
    EXPECT_NE(own->buffParticles["102"].front(), old);
    EXPECT_EQ(own->buffParticles["fire"].size(), 2u);
    EXPECT_EQ(own->buffMaps.size(), 2u) << "the records stay";
}

TEST_F(ClientTankBuffsTest, AnExtraIdGivesTheEffectAndItsPointsAndOneWithoutAPointShowsNothing) {
    TankAvatar* own = tank(kMe, 1);
    own->tnkAddBuff(buff(kMe, "102", "fire"), false);  // 102 sits on the chassis; fire gives the points
    // Added without an extra id, 102 has one effect. With fire as the extra id it has two, one per
    // fire point, and they are filed under 102, the buff's own id.
    ASSERT_EQ(own->buffParticles["102"].size(), 2u) << "timed by 102's own duration";
    EXPECT_EQ(parentOf(own->buffParticles["102"][1]), own->fireHandle->firePoints[1].get());
    // Neither add below may raise this count: the first extra id has a row but no attach point,
    // the second has no row at all.
    const auto before = effectsAsked();
    own->tnkAddBuff(buff(kMe, "101", "driver_7"), false);  // an extra row without an attach point
    own->tnkAddBuff(buff(kMe, "101", "no_such_buff"), false);
    EXPECT_EQ(effectsAsked(), before);
}

TEST_F(ClientTankBuffsTest, AStealthedEnemyShowsOnlyItsStealthAndTheOwnStealthedTankKeepsItsEffects) {
    TankAvatar* own = tank(kMe, 1);
    // The second argument of tank is the side: this tank is on side 2 and the player's on side 1,
    // and that alone makes the stealth below act differently on them.
    TankAvatar* enemy = tank(2002, 2);
    for (TankAvatar* t : {own, enemy}) t->tnkAddBuff(buff(t->entityId(), "102"), false);
    ASSERT_EQ(enemy->buffParticles["102"].size(), 1u);

    for (TankAvatar* t : {own, enemy}) t->tnkAddBuff(buff(t->entityId(), "202"), false);  // stealth
    // isHide is set on both tanks, so it doesn't tell whether effects are shown; what differs is
    // that the enemy loses the effect it already had.
    EXPECT_TRUE(enemy->isHide);
    EXPECT_TRUE(own->isHide);
    EXPECT_TRUE(enemy->buffParticles.empty());
    EXPECT_EQ(own->buffParticles["102"].size(), 1u);

    // A buff that arrives during stealth follows the same split. contains is used for the enemy
    // because operator[] would itself insert an empty entry.
    for (TankAvatar* t : {own, enemy}) t->tnkAddBuff(buff(t->entityId(), "fire"), false);
    EXPECT_FALSE(enemy->buffParticles.contains("fire"));
    EXPECT_EQ(own->buffParticles["fire"].size(), 2u);

    enemy->tnkRemoveBuff(2002, "202");
    EXPECT_FALSE(enemy->isHide) << "the stealth's end shows the tank again";
}

TEST_F(ClientTankBuffsTest, WithoutItsHideMaterialAStealthedEnemyStillHidesItsRenderersEffectsAndFire) {
    TempDir assets;  // an asset folder without "tankhidematerial"
    engine::Application::setStreamingAssetsPath(assets.str());
    engine::LogCapture log;
    TankAvatar* own = tank(kMe, 1);
    TankAvatar* friendly = tank(1002, 1);
    TankAvatar* enemy = tank(2002, 2);
    TankAvatar* other = tank(2003, 2);
    // Needs a child named Body with a renderer under the chassis, as each step of the lookup is
    // dereferenced. The loop below gives one to enemy and other, the two tanks this is called for.
    const auto hullShows = [](TankAvatar* t) {
        return t->chassisControl->transform()
            ->Find("Body")
            ->gameObject()
            ->GetComponent<engine::Renderer>()
            ->enabled();
    };
    for (TankAvatar* t : {enemy, other}) {
        auto* hull = world->createObject("Body");
        hull->transform()->SetParent(t->chassisControl->transform(), false);
        hull->AddComponent<engine::MeshRenderer>();
        t->tnkAddBuff(buff(t->entityId(), "102"), false);
        // Switched on by hand so that finding it off later proves that the stealth stopped the
        // fire.
        t->fireHandle->m_autoFire = true;
    }
    ASSERT_EQ(enemy->buffParticles["102"].size(), 1u);

    for (TankAvatar* t : {enemy, other}) t->tnkAddBuff(buff(t->entityId(), "202"), false);  // stealth
    for (TankAvatar* t : {enemy, other}) {
        EXPECT_TRUE(t->isHide);
        EXPECT_FALSE(hullShows(t)) << "the renderers go";
        EXPECT_TRUE(t->buffParticles.empty()) << "the buff effects go";
        EXPECT_FALSE(t->fireHandle->m_autoFire) << "the fire stops";
        EXPECT_TRUE(t->fireHandle->hideCallback);
    }
    EXPECT_EQ(log.count("tank hiding without its material"), 0u) << "enemies need no hide material";

    // These two are on the player's own side, where hiding does look for the material. Two tanks
    // are hidden but the message is counted once, so it isn't repeated for each tank.
    for (TankAvatar* t : {own, friendly}) t->tnkAddBuff(buff(t->entityId(), "202"), false);
    EXPECT_TRUE(friendly->isHide);
    EXPECT_EQ(log.count("tank hiding without its material"), 1u) << "logged once";

    // The end of the stealth has to switch the renderer back on as well as clear isHide.
    enemy->tnkRemoveBuff(2002, "202");
    EXPECT_FALSE(enemy->isHide);
    EXPECT_TRUE(hullShows(enemy));
}

TEST_F(ClientTankBuffsTest, APositiveSpeedBuffTurnsTheSpeedLineOnAndOffOnThePlayersTankOnly) {
    std::vector<bool> lines;
    // The listener notes each switch in order, so the final comparison checks the sequence on, off
    // and also that nothing else was sent.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_PLAYER_EFFECT_SPEED_LINE),
                           Callback<bool>([&](bool on) { lines.push_back(on); }));
    TankAvatar* own = tank(kMe, 1);
    // This tank is on the player's side, which shows that the speed line depends on being the
    // player's own tank and not on the team.
    TankAvatar* other = tank(2002, 1);
    other->tnkAddBuff(buff(2002, "speed_up"), false);
    other->tnkRemoveBuff(2002, "speed_up");
    // A slowing buff on the right tank sends nothing either; the list is still empty after it.
    own->tnkAddBuff(buff(kMe, "speed_down"), false);
    EXPECT_TRUE(lines.empty());
    own->tnkAddBuff(buff(kMe, "speed_up"), false);
    own->tnkRemoveBuff(kMe, "speed_up");
    EXPECT_EQ(lines, (std::vector<bool>{true, false}));
}

TEST_F(ClientTankBuffsTest, TheRoomsBuffEventsReachTheirTankAndUnknownTanksOrBuffsShowNothing) {
    // The room state is static and outlives the fixture, so the test enters the room here and sets
    // NONE again at its end.
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    TankAvatar* own = tank(kMe, 1);
    const auto add = [&](std::int64_t tankId, const char* buffId) {
        protocol::RoomAddBuffBroadcast message;
        message.set_tankid(tankId);
        message.set_buffid(std::string(buffId));
        // The end time is counted from the room's current time, so the buff still has time left
        // when the message is handled.
        message.set_endtime(room().rmGetCurSevRmTime() + 10000);
        inject(kRoom, protocol::Commands::MSG_ROOM_ADD_BUFF, message);
    };
    const auto before = effectsAsked();
    // The first message names a tank that isn't in the room, the second a known tank with an
    // unknown buff. Both have to pass without asking for an effect.
    add(4242, "102");
    add(kMe, "no_such_buff");
    EXPECT_EQ(effectsAsked(), before);
    EXPECT_TRUE(own->buffParticles.empty());

    add(kMe, "102");
    ASSERT_EQ(own->buffParticles["102"].size(), 1u);
    const auto effect = own->buffParticles["102"].front();
    protocol::RoomDelBuffBroadcast removal;
    // A removal message carries a list, and each entry names its own tank and buff.
    auto entry = std::make_shared<protocol::RoomDelBuffBroadcast::DelBuff>();
    entry->set_targetid(kMe);
    entry->set_buffid(std::string("102"));
    removal.delBuffs().push_back(entry);
    inject(kRoom, protocol::Commands::MSG_ROOM_DEL_BUFF, removal);
    EXPECT_FALSE(own->buffMaps.contains("102"));
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(effect), nullptr);
    RoomCaster::roomState = RoomCaster::RoomState::NONE;
}

TEST_F(ClientTankBuffsTest, PassiveBuffsOfASourceAreTheUntimedRowsOfItsTypeNumberAndProperty) {
    std::map<std::string, BuffData> buffs;
    // Files a buff under its own id with the given source type and number; the remaining fields
    // don't vary between the rows.
    const auto put = [&](const char* id, const char* type, const char* no) {
        buffs.insert_or_assign(id, BuffData(kMe, id, 0, 0, "", "", type, no));
    };
    put("101", "driver", "7");  // untimed, healthpoint
    put("201", "driver", "7");  // untimed, attack
    put("102", "driver", "7");  // timed
    put("speed_up", "driver", "8");
    // Of the four buffs only 101 passes: 201 has another property, 102 is timed, and speed_up
    // comes from number 8 instead of 7.
    const auto rows = ClientTankBuffs::getPassivityBuffs("driver", "7", "healthpoint", buffs);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->buffId, "101");
}

}  // namespace
}  // namespace game
