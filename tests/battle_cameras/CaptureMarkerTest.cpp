/*
 * Checks how a capture point's marker reacts to area updates sent through the messenger. The
 * fixture puts the player on team 2, wires the marker's parts by hand, registers a material for
 * "cp1" in a static map and initialises the marker for that point. An update then passes through
 * the marker to its ring, background and name, and to the area's tint. Ring and tint change at
 * once, while the background waits for the ring to fill, so the order of run() and the checks
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/GFBattleCaptureTeam.h"
#include "battle/flow/cameras/CaptureMiniPoint.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/RoomTeamFixture.h"
#include "ui/CDComponent.h"

namespace game {
namespace {

// A marker of "cp1" for a player on team 2, with its ring, background and name; cp1's capture area.
class CaptureMarkerTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        // The player's team decides which holder counts as its own, so the record is in place
        // before the marker is initialised.
        room().users.set(kMe, member(kMe, 2));
        auto* root = world->createObject("CaptureMiniPoint");
        marker = root->AddComponent<CaptureMiniPoint>();
        marker->pointBg = world->createObject("Bg", root->transform())->AddComponent<engine::ui::Image>();
        marker->captureNameObj =
            world->createObject("Name", root->transform())->AddComponent<engine::ui::Text>();
        marker->cdObj = world->createObject("Ring", root->transform())->AddComponent<CDComponent>();
        area = std::make_shared<engine::Material>();
        GFBattleCaptureTeam::s_capturePoints["cp1"] = area;
        frame();
        // The last argument ends up in isCloseFlagPoint; with false, updates also tint the area's
        // material.
        marker->onInit("cp1", "Alpha", false);
    }
    void TearDown() override {
        // The map is static, so the entry would otherwise stay for the next test.
        GFBattleCaptureTeam::s_capturePoints.clear();
        RoomTeamTest::TearDown();
    }
    // The defaults give an update without a name, which leaves the marker's text alone.
    static void update(const char* id, std::int64_t team, const char* name = "", bool animation = true) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_MOD_CAPTURE_AREA_UPDATE), std::string(id), team,
                             std::string(name), animation, false);
    }

    CaptureMiniPoint* marker = nullptr;
    std::shared_ptr<engine::Material> area;
};

TEST_F(CaptureMarkerTest, TheOwnersTeamPicksTheColour) {
    const glm::vec4 white(1.0f);
    struct Case {
        std::int64_t team;
        glm::vec4 colour;
    };
    // Team 0 means that nobody holds the point. Team 2 is the player's own and gives blue; 1 and 7
    // are both foreign and give the same red.
    for (const Case c : {Case{0, white}, Case{2, CaptureMiniPoint::blueColor},
                         Case{1, CaptureMiniPoint::redColor}, Case{7, CaptureMiniPoint::redColor}}) {
        update("cp1", c.team);
        EXPECT_EQ(marker->curPointColor, c.colour) << c.team;
        EXPECT_EQ(marker->cdObj->color(), c.colour);
    }
    EXPECT_EQ(glm::round(CaptureMiniPoint::redColor * 255.0f), glm::vec4(239, 34, 31, 255));
    EXPECT_EQ(glm::round(CaptureMiniPoint::blueColor * 255.0f), glm::vec4(11, 255, 255, 255));
}

TEST_F(CaptureMarkerTest, WithoutAMemberRecordEveryHeldPointIsRed) {
    room().users.erase(kMe);
    // Team 2 would give blue if the player's record were still there.
    update("cp1", 2);
    EXPECT_EQ(marker->curPointColor, CaptureMiniPoint::redColor);
}

TEST_F(CaptureMarkerTest, TheRingShowsTheNewColourAtOnceAndTheBackgroundOnceItIsFull) {
    const glm::vec4 before = marker->pointBg->color();
    update("cp1", 1);
    EXPECT_EQ(marker->cdObj->color(), CaptureMiniPoint::redColor);
    EXPECT_EQ(marker->pointBg->color(), before);
    // The tint takes the marker's red but has an alpha of 0.5, where the marker's colour has 1.
    EXPECT_EQ(area->GetColor("_TintColor"), glm::vec4(239 / 255.0f, 34 / 255.0f, 31 / 255.0f, 0.5f));
    // Long enough for the ring to fill, after which the background takes the colour.
    run(0.6);
    EXPECT_EQ(marker->pointBg->color(), CaptureMiniPoint::redColor);
}

TEST_F(CaptureMarkerTest, OtherPointsAndEmptyNamesChangeNothing) {
    // Foreign team and new name together: if the id were ignored, both the colour and the text
    // would change.
    update("cp2", 1, "Bravo");
    EXPECT_EQ(marker->curPointColor, glm::vec4(1.0f));
    EXPECT_EQ(marker->captureNameObj->text(), "Alpha");
    update("cp1", 0, "");
    EXPECT_EQ(marker->captureNameObj->text(), "Alpha");
    update("cp1", 0, "Alpha Prime");
    EXPECT_EQ(marker->captureNameObj->text(), "Alpha Prime");
    // A second set-up is ignored: the marker keeps its first point.
    marker->onInit("cp2", "Bravo", true);
    EXPECT_EQ(marker->curCaptureId, "cp1");
    EXPECT_FALSE(marker->isCloseFlagPoint);
}

TEST_F(CaptureMarkerTest, AMarkerThatClosesTheFlagPointLeavesTheAreaAlone) {
    // The marker has to be finished first, since a second onInit on a live one is ignored.
    marker->onFini();
    marker->onInit("cp1", "Alpha", true);
    const glm::vec4 before = area->GetColor("_TintColor");
    update("cp1", 1);
    EXPECT_EQ(area->GetColor("_TintColor"), before);
    EXPECT_EQ(marker->curPointColor, CaptureMiniPoint::redColor);
    marker->onFini();
    // Team 2 would turn the marker blue, so the red that remains shows that onFini has ended its
    // response to updates.
    update("cp1", 2);
    EXPECT_EQ(marker->curPointColor, CaptureMiniPoint::redColor);
}

}  // namespace
}  // namespace game
