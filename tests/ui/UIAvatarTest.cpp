/*
 * Assembles tank models under an avatar from the sample data and checks their parts, paint,
 * components and callbacks, and finally a rendered window. A replaceable source supplies the
 * room's battle type and the equipped ids. The avatar turns these into a chassis, a turret and a
 * coating, and the tests read the result from its paperdoll after some time has run. The game
 * data, the paints and the source must all be in place before the avatar is asked to assemble
 * anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/Services.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/ClientConfig.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TopDownView.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "resources/PaperdollCaster.h"
#include "resources/TankModelParts.h"
#include "startup/CompositionRoot.h"
#include "support/FolderLocator.h"
#include "support/SamplePaints.h"
#include "support/SampleUiRoot.h"
#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "ui/UIAvatar.h"
#include "ui/UiTankSource.h"

namespace game {
namespace {

// Supplies the player's state from plain fields, so a test can change the equipment or the room
// between two calls on the same avatar.
struct TankSource : UiTankSource {
    std::string battleType;
    std::vector<std::string> equips;
    std::string currentRoomBattleType() override { return battleType; }
    std::vector<std::string> currentTankEquips() override { return equips; }
};

// The sample's tank templates, coatings and game data, the model assembled as the start-up composes it;
// the player drives chassis 1002 with turret 2002 and coating 3002.
class UIAvatarTest : public SampleWorld {
protected:
    void SetUp() override {
        SampleWorld::SetUp();
        DataAccessor::instance().loadDataText(readSampleData());
        paints.load(*world, [this] { frame(); });
        source->equips = {"1002", "2002", "3002"};
        // The fixture keeps its own shared pointer to the source, so later changes to its fields
        // are what the avatar reads.
        world->facility<Services>().provide<UiTankSource>(source);
        avatar = engine::GameObject::Create("ModelAvatar")->AddComponent<UIAvatar>();
        avatar->SetCallBack([this] { ++ready; });
    }
    // Null while the paperdoll has no model for the part, which is how the tests see a missing
    // turret.
    engine::GameObject* part(int id) { return avatar->paperdoll().spdGetModel(id); }
    // A missing path becomes the text "none", so a failed comparison prints something readable
    // instead of following a null pointer.
    std::string path(int id) {
        const std::string* p = avatar->paperdoll().spdGetModelPath(id);
        return p ? *p : "none";
    }

    // The paint on the material of a part's renderer `name`.
    std::string paintOn(int id, const char* name) {
        // The part, the named child, its renderer or its first material may each be missing; any
        // gap ends in "none" instead of a crash.
        engine::Transform* t = part(id) ? part(id)->transform()->Find(name) : nullptr;
        auto* r = t ? t->gameObject()->GetComponent<engine::Renderer>() : nullptr;
        return r && !r->sharedMaterials.empty() && r->sharedMaterials[0]
                   ? r->sharedMaterials[0]->GetTexture("_Detail")
                   : "none";
    }

    SamplePaints paints;
    std::shared_ptr<TankSource> source = std::make_shared<TankSource>();
    UIAvatar* avatar = nullptr;
    int ready = 0;
};

TEST_F(UIAvatarTest, TheCurrentTankIsAssembledPaintedAndArmedUnderTheAvatarAndCallsBackOnce) {
    avatar->avtResetEquip();
    // Assembly is finished over time, so parts are looked at only after this run.
    run(0.1);
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1002");
    EXPECT_EQ(path(TankModelParts::kTurretPart), "Tank/turret_2002");
    EXPECT_EQ(avatar->coatingAsset, "Coating/camo_desert");
    ASSERT_NE(part(TankModelParts::kChassisPart), nullptr);
    ASSERT_NE(part(TankModelParts::kTurretPart), nullptr);
    engine::GameObject* chassis = part(TankModelParts::kChassisPart);
    engine::GameObject* turret = part(TankModelParts::kTurretPart);
    EXPECT_EQ(chassis->transform()->parent(), avatar->transform());
    EXPECT_EQ(chassis->transform()->localPosition(), glm::vec3(0.0f));
    // The turret hangs from a mount named TurretBase, whereas the chassis is a direct child of the
    // avatar.
    EXPECT_EQ(turret->transform()->parent()->gameObject()->name(), "TurretBase");
    EXPECT_FLOAT_EQ(turret->transform()->localScale().x, 1.1f) << "chassis 1002's scale for heavy turrets";
    // The layer has to be set on each renderer's own object, since one left on another layer would
    // be treated apart from the rest of the model.
    for (auto* r : chassis->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_EQ(r->gameObject()->layer(), ClientConfig::LAYER_AVATAR) << r->name();
    // The coating is checked on each part, because chassis and turret have materials of their own.
    EXPECT_EQ(paintOn(TankModelParts::kChassisPart, "Body"), "Coating/camo_desert");
    EXPECT_EQ(paintOn(TankModelParts::kTurretPart, "Body"), "Coating/camo_desert");
    EXPECT_TRUE(turret->GetComponent<TurretController>()->isUpdate);
    EXPECT_EQ(turret->GetComponent<FireControlEx>()->curReadyBulletCount, 1) << "the shell is loaded";
    // A kinematic body is not moved by forces or gravity, so the model stays where the avatar puts
    // it.
    EXPECT_TRUE(chassis->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(avatar->bUpdatePapderdoll_);
    EXPECT_EQ(ready, 1);

    avatar->avtResetEquip();  // the callback was used up
    run(0.1);
    EXPECT_EQ(ready, 1);
}

TEST_F(UIAvatarTest, TheTutorialRoomShowsTheTutorialTankWhateverThePlayerOwns) {
    // The equipped ids stay 1002, 2002 and 3002, so the different parts below come from the battle
    // type alone.
    source->battleType = ClientConfig::BATTLE_TYPE_TUTORIAL_FB;
    avatar->avtResetEquip();
    run(0.1);
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1001");
    EXPECT_EQ(path(TankModelParts::kTurretPart), "Tank/turret_2001");
    EXPECT_EQ(avatar->coatingAsset, "Coating/camo_green");
    EXPECT_EQ(ready, 1);
}

TEST_F(UIAvatarTest, APreviewReassemblesOnlyWhenTheShownPartsDiffer) {
    avatar->avtResetEquip();
    run(0.1);
    int previewed = 0;
    avatar->avtPreviewEquip("1001", [&] { ++previewed; });  // a chassis: the current ones already show
    run(0.1);
    // Nothing was reassembled, so the callback passed with the preview is not run.
    EXPECT_EQ(previewed, 0);
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1002");

    // The source now names chassis 1001 while 1002 is still shown. The paint preview changes the
    // coating on both parts and leaves that difference in place.
    source->equips = {"1001", "2002", "3003"};
    avatar->avtPreviewEquip("3001", [&] { ++previewed; });  // a paint: repaints, nothing reassembles
    run(0.1);
    EXPECT_EQ(avatar->coatingAsset, "Coating/camo_snow");
    EXPECT_EQ(paintOn(TankModelParts::kChassisPart, "Body"), "Coating/camo_snow");
    EXPECT_EQ(paintOn(TankModelParts::kTurretPart, "Body"), "Coating/camo_snow");
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1002");
    // Here the shown chassis 1002 differs from the equipped 1001, so the model is assembled again
    // and the callback runs. The id 1999 itself is not among the equipped ones.
    avatar->avtPreviewEquip("1999", [&] { ++previewed; });
    run(0.1);
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1001");
    EXPECT_EQ(previewed, 1);
}

TEST_F(UIAvatarTest, WithoutATurretTheModelStaysIncompleteAndNobodyIsCalled) {
    // The chassis alone is still loaded and shown, but the callback waits for a complete model and
    // so never comes.
    source->equips = {"1002"};
    avatar->avtResetEquip();
    run(0.1);
    EXPECT_NE(part(TankModelParts::kChassisPart), nullptr);
    EXPECT_EQ(part(TankModelParts::kTurretPart), nullptr);
    EXPECT_EQ(ready, 0);
}

// The hosting window shows what its model camera sees of the avatar; here the view from above stands
// for that camera's picture, drawn into the window's raw image as the client draws its screenshots.
TEST_F(UIAvatarTest, AScreenshotOfTheModelWindowShowsChassisTurretAndPaint) {
    ASSERT_NE(openSampleUiRoot(), nullptr);
    auto& view = engine::TopDownView::of(*world);
    styleTopDownView(view);
    avatar->avtResetEquip();
    run(0.1);
    UIManager::UIMShowWindow("TankModelWindow", nullptr, {});
    // The window gets a frame before its image area is looked up and measured.
    frame(0.02);
    engine::GameObject* shown =
        engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW/TankModelWindow/Frame/ModelView");
    ASSERT_NE(shown, nullptr);
    constexpr int kSize = 400;
    constexpr float kUnits = 1.2f;  // the model camera's field across, in world units
    auto picture = std::make_shared<engine::ui::Texture>();
    picture->name = "TankModelView";
    // The view covers a square from -0.6 to 0.6 in both directions, which puts the avatar's origin
    // in the middle of the picture.
    picture->pixels = view.render(kSize, kSize, {-kUnits / 2, -kUnits / 2, kUnits, kUnits});
    // The picture must be in the library before the UI is rendered, or the window would be drawn
    // without it.
    engine::ui::SpriteLibrary::of(*world).addTexture(picture);
    const auto shot = engine::ui::UiSystem::of(*world).render();
    const TempDir shots;  // GAME_TEST_KEEP keeps the picture for a look
    const std::string file = (shots.path() / "TankModelWindow.png").string();
    ASSERT_TRUE(shot.writePng(file));
    std::cout << "model window screenshot: " << file << "\n";

    // The expected colour is read from the paint's own image, so the check follows the asset if
    // its colour changes.
    const auto paint = engine::ui::Bitmap::decodePng(
        fileBytes(std::string(GAME_SOURCE_DIR) + "/assets/sample/bundles/paints/Coating/camo_desert.png"));
    ASSERT_TRUE(paint);
    const glm::ivec4 desert(paint->pixel(0, 0));
    const auto rect = shown->GetComponent<engine::ui::RectTransform>()->screenRect();
    // Converts world units to screen pixels. An area 600 pixels wide would give 500 per unit, so a
    // point at 0.06 would lie 30 pixels right of the centre.
    const float perUnit = rect.width / kUnits;
    const auto at = [&](float worldX) {  // a pixel on the row through the tank's centre
        const int x = static_cast<int>(rect.center().x + worldX * perUnit);
        // Screen rectangles count upward from the bottom and image rows downward from the top, so
        // the row is flipped. With a height of 720, a centre at 360 becomes row 359.
        const int y = shot.height - 1 - static_cast<int>(rect.center().y);
        return glm::ivec4(shot.pixel(x, y));
    };
    // Each colour channel may differ by up to 11, which allows for small changes from scaling and
    // blending; alpha is not compared.
    const auto near = [](glm::ivec4 a, glm::ivec4 b) {
        return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
    };
    // Half the turret body's width at chassis 1002's scale, on a chassis model drawn at a fifth.
    const float turretEdge = 0.6f * 1.1f * 0.2f;
    // The turret's edge works out at 0.6 * 1.1 * 0.2 = 0.132, so 0.06 falls on the turret and 0.17
    // beyond it, on the chassis.
    EXPECT_TRUE(near(at(0.06f), desert)) << "the painted turret";
    EXPECT_TRUE(near(at(0.17f), desert)) << "the painted chassis beside it";
    bool edge = false;
    // The outline is thin and can land a pixel off, so the scan covers about 0.124 to 0.140 in
    // steps of 0.002. One pixel whose red is more than 60 below the paint's is enough.
    for (float dx = -0.008f; dx <= 0.008f; dx += 0.002f) edge = edge || at(turretEdge + dx).r < desert.r - 60;
    EXPECT_TRUE(edge) << "the turret's outline over the chassis";
    // The point 0.5 is still inside the picture, which ends at 0.6, so it samples the background
    // and not the window's frame.
    EXPECT_FALSE(near(at(0.5f), desert)) << "nothing painted beyond the tank";
}

}  // namespace
}  // namespace game
