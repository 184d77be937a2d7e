/*
 * Checks battle items over the room connection: an accepted use puts the item's buffs on a tank,
 * takes one from the sender's count and starts a cool-down, while a refused one changes nothing.
 * Each test begins with the battle running. The item lookup hands out the server's own record, so
 * a test can read or set the count without a message. Uses are sent without waiting, and the
 * outcome is read afterwards from the inboxes.
 */
#include <array>
#include <cmath>
#include <optional>

#include "RoomFixture.h"
#include "protocol/account_items/item.h"
#include "protocol/room/room_items_buffs.h"

namespace devserver {
namespace {

using namespace game::protocol;

class RoomItemsTest : public RoomServerTest {
protected:
    RoomItemsTest() { roomSeconds = 120; }  // long enough to outlast a cool-down
    void SetUp() override {
        RoomServerTest::SetUp();
        start();
    }
    // The player's item record of that number.
    std::shared_ptr<Item> item(const LoopbackPlayer& p, const std::string& itemno) {
        for (const auto& i : stack->states().get(p.id)->item())
            if (i->itemno() == itemno) return i;
        // Null when the player has no such item, so tests assert the result before using it.
        return nullptr;
    }
    // The later fields default to unset and are then left out of the request, so a case can stop
    // at the item id, as {"nope"} does.
    struct Use {
        std::string itemid;
        std::optional<std::int64_t> target{};
        std::optional<std::array<float, 3>> at{}, hitPoint{};
    };
    void use(LoopbackPlayer& p, const Use& u) {
        RoomUseItemRequest request;
        request.set_itemid(u.itemid);
        if (u.target) request.set_hitTargetTankGuid(*u.target);
        if (u.at) {
            request.set_x((*u.at)[0]);
            request.set_y((*u.at)[1]);
            request.set_z((*u.at)[2]);
        }
        if (u.hitPoint) {
            auto point = std::make_shared<RoomVector3f>();
            point->set_x((*u.hitPoint)[0]);
            point->set_y((*u.hitPoint)[1]);
            point->set_z((*u.hitPoint)[2]);
            request.set_hitPoint(point);
        }
        p.send(L::Room, C::MSG_ROOM_USE_ITEM, request);
    }
    // The use was refused with the item code and gave nobody anything.
    void expectRefused(LoopbackPlayer& p, const std::string& what) {
        const auto refusal = await<RoomExceptionResponse>(p, C::MSG_ROOM_EXCEPTION);
        ASSERT_TRUE(refusal) << what;
        EXPECT_EQ(refusal->code(), RoomServer::kItemRefused) << what;
        // Buff messages left unread from an earlier accepted use would fail this check, so a test
        // takes them from both inboxes first.
        for (LoopbackPlayer* q : {&a, &b})
            expectNone(*q, L::Room, {C::MSG_ROOM_USE_ITEM, C::MSG_ROOM_ADD_BUFF});
    }
};

TEST_F(RoomItemsTest, AnItemUsedAtATankOfTheRoomReachesItAndWaitsForItsCoolDown) {
    const auto fly = item(a, "4002");  // buffs 102 and 103, a 45 s cool-down
    ASSERT_TRUE(fly);
    const std::int32_t total = fly->total();
    use(a, {*fly->id(), b.id, std::array<float, 3>{6, 1.962f, 1}});
    const auto answer = await<RoomUseItemResponse>(a, C::MSG_ROOM_USE_ITEM);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->itemid(), "4002");
    EXPECT_EQ(answer->endtime(), now + 45'000);
    for (LoopbackPlayer* p : {&a, &b}) {
        // One use gives two buffs, announced in this order to both players, yet takes a single
        // item from the count.
        for (const char* buffId : {"102", "103"}) {
            const auto buff = await<RoomAddBuffBroadcast>(*p, C::MSG_ROOM_ADD_BUFF);
            ASSERT_TRUE(buff);
            EXPECT_EQ(buff->tankid(), b.id);
            EXPECT_EQ(buff->buffid(), buffId);
            EXPECT_EQ(buff->itemno(), "4002");
        }
    }
    EXPECT_EQ(fly->total(), total - 1);

    // One millisecond short of the 45,000. The use 1 ms later succeeds, which also shows that a
    // refused use does not start the cool-down again.
    now += 44'999;
    use(a, {*fly->id(), b.id});
    expectRefused(a, "before the cool-down ends");
    EXPECT_EQ(fly->total(), total - 1);
    now += 1;
    use(a, {*fly->id()});  // no target: on its own tank
    const auto again = await<RoomAddBuffBroadcast>(b, C::MSG_ROOM_ADD_BUFF);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->tankid(), a.id);
    EXPECT_EQ(fly->total(), total - 2);
}

TEST_F(RoomItemsTest, AUseTheSenderMayNotMakeGetsTheCodeAndUsesNothing) {
    const auto own = item(a, "4001");
    const auto others = item(b, "4001");
    ASSERT_TRUE(own && others);
    const std::string id = *own->id();
    // NaN compares false with every number, so a check that just looks for values beyond a limit
    // would let it through.
    const float nan = std::nanf("");
    const struct {
        Use use;
        const char* what;
    } cases[] = {
        {{"nope"}, "an item id nobody has"},
        {{*others->id()}, "another player's item"},
        {{id, 999'999}, "a target outside the room"},
        {{id, std::nullopt, std::array<float, 3>{100, 0, 0}}, "a point off the level"},
        {{id, std::nullopt, std::nullopt, std::array<float, 3>{0, 0, nan}}, "a hit point that is no number"},
    };
    const std::int32_t total = own->total();
    for (const auto& c : cases) {
        use(a, c.use);
        expectRefused(a, c.what);
    }
    own->set_total(0);
    use(a, {id});
    expectRefused(a, "a count of 0");
    // Restored so that the next refusals come from the destroyed tank and not from an empty count.
    own->set_total(total);

    // Comes after the cases above, which need a living sender. Time stands still from here, so a
    // is not reborn before both checks are done.
    ASSERT_TRUE(kill(b, a));
    use(a, {id});
    expectRefused(a, "a destroyed sender");
    // b is alive and uses its own item, which leaves the destroyed target as the reason for the
    // refusal.
    use(b, {*others->id(), a.id});
    expectRefused(b, "a destroyed target");
    EXPECT_EQ(own->total(), total);
}

}  // namespace
}  // namespace devserver
