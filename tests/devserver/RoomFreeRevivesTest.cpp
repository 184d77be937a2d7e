#include <boost/json.hpp>

#include "RoomFixture.h"

namespace devserver {
namespace {

using namespace game::protocol;

// The two players of the room fixture, B's saved record holding two free revives before the room forms.
class RoomFreeRevivesTest : public RoomServerTest {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        login(a);
        login(b);
        stack->states().get(b.id)->user()->set_viprelive(2);
        matchBoth();
    }
    // B's count as the account file keeps it.
    std::int64_t savedFreeRevives() const {
        const auto inventory = boost::json::parse(accounts->byId(b.id)->inventory).as_object();
        return inventory.at("viprelive").to_number<std::int64_t>();
    }
};

// A revive is free while the saved record has free revives: each one lowers the saved count and takes
// no crystals, and the member record of B's next death carries the count left (what the client's kill
// window offers). With none left the revive costs "reborn.cost", 50 crystals.
TEST_F(RoomFreeRevivesTest, FreeRevivesComeFirstAndTheNextDeathCarriesTheCountLeft) {
    start();
    ASSERT_EQ(stack->rooms().room(roomId)->member(b.id)->user->viprelive(), 2);  // in B's room-in record
    User& saved = *stack->states().get(b.id)->user();
    const std::int64_t crystal = saved.crystal();
    struct Death {
        std::int32_t carried, savedAfter;
        std::int64_t paid;
    };
    for (const Death d : {Death{2, 1, 0}, Death{1, 0, 0}, Death{0, 0, 50}}) {
        const auto killed = kill(a, b);
        ASSERT_TRUE(killed && killed->killeds().size() == 1 && killed->killeds()[0]->killed());
        EXPECT_EQ(killed->killeds()[0]->killed()->viprelive(), d.carried);
        b.send(L::Room, C::MSG_ROOM_REBORN, RoomRebornRequest{});
        const auto born = await<RoomBornBroadcast>(a, C::MSG_ROOM_BORN);
        ASSERT_TRUE(born && born->tank().size() == 1);
        EXPECT_EQ(born->tank()[0]->id(), b.id);
        EXPECT_EQ(saved.viprelive(), d.savedAfter) << d.carried;
        EXPECT_EQ(savedFreeRevives(), d.savedAfter) << d.carried;
        EXPECT_EQ(saved.crystal(), crystal - d.paid) << d.carried;
    }
}

}  // namespace
}  // namespace devserver
