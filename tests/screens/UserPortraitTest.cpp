#include <gtest/gtest.h>

#include "ScreenLayer.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle_tanks/BuffTestWorld.h"
#include "core/CoreTypes.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "screens/battle_hud/BattleHudTypes.h"
#include "screens/battle_hud/HudMarkup.h"
#include "screens/battle_hud/UserPortrait.h"

namespace game {
namespace {

// A plate over the tank 2001, with its name, health fill and revenge mark.
class UserPortraitTest : public BuffTestWorld {
protected:
    void SetUp() override {
        BuffTestWorld::SetUp();
        auto& types = engine::TypeRegistry::global();
        engine::ui::registerTypes(types);
        registerCoreTypes(types);
        registerBattleHudTypes(types);
        own = tank(kMe, 1);
    }
    UserPortrait* plate(std::int64_t id) {
        auto* obj = world->createObject("Plate_" + std::to_string(id));
        obj->AddComponent<engine::ui::RectTransform>();
        auto* p = obj->AddComponent<UserPortrait>();
        p->nameObj = world->createObject("Name", obj->transform())->AddComponent<engine::ui::Text>();
        p->HpFront = world->createObject("HpFront", obj->transform())->AddComponent<engine::ui::Image>();
        p->revengeImg = world->createObject("Revenge", obj->transform())->AddComponent<engine::ui::Image>();
        for (auto* arrow : {&p->leftArrow, &p->rightArrow, &p->downArrow}) {
            *arrow = world->createObject("Arrow", obj->transform());
            (*arrow)->SetActive(false);
        }
        return p;
    }
    template <class... A>
    static void raise(GameEvents event, A... args) {
        Messenger::Broadcast(gameEventKey(event), args..., false);
    }
    TankAvatar* own = nullptr;
};

TEST_F(UserPortraitTest, AnAllyIsGreenAndAnEnemyRedAndATeamIdOfZeroIsNoTeamAtFillingAndAfterBirth) {
    tank(1002, 1);
    UserPortrait* ally = plate(1002);
    ally->uptInit(1002, own->transform(), "Ally", "de", 1, 3);
    EXPECT_EQ(ally->nameObj->color(), UserPortrait::green_color);
    EXPECT_EQ(ally->nameObj->text(), "Ally");

    room().users.set(kMe, member(kMe, 0));
    tank(2001, 0);
    UserPortrait* other = plate(2001);
    other->uptInit(2001, own->transform(), "Other", "", 0, 1);
    EXPECT_EQ(other->HpFront->color(), UserPortrait::red_color) << "filled";
    raise(GameEvents::EVT_BATTLE_BORN, std::int64_t{2001});
    EXPECT_EQ(other->HpFront->color(), UserPortrait::red_color) << "after birth: the same rule";
}

TEST_F(UserPortraitTest, TheKillerOfThePlayerCarriesTheRevengeMarkUntilARevengeKill) {
    tank(2001, 2);
    tank(2002, 2);
    UserPortrait* killer = plate(2001);
    killer->uptInit(2001, own->transform(), "Foe", "", 2, 1);
    UserPortrait* bystander = plate(2002);
    bystander->uptInit(2002, own->transform(), "Foe2", "", 2, 1);
    RMKillMsg death;
    death.killerId = 2001;
    death.killedId = kMe;
    raise(GameEvents::EVT_BATTLE_KILL, death);
    EXPECT_TRUE(killer->revenge_);
    EXPECT_TRUE(killer->revengeImg->gameObject()->activeSelf());
    EXPECT_FALSE(bystander->revenge_);
    RMKillMsg back;
    back.killerId = kMe;
    back.killedId = 2001;
    back.revenge = true;
    raise(GameEvents::EVT_BATTLE_KILL, back);
    EXPECT_FALSE(killer->revenge_);
    EXPECT_FALSE(killer->gameObject()->activeSelf()) << "its tank was killed";
}

TEST_F(UserPortraitTest, ABuildingsPlateHidesAtHealthZeroAndATanksWaitsForItsKill) {
    tank(2001, 2);
    UserPortrait* tankPlate = plate(2001);
    tankPlate->uptInit(2001, own->transform(), "Foe", "", 2, 1);
    UserPortrait* building = plate(-3);
    building->uptInit(-3, own->transform(), "Tower", "", 2, 0);
    raise(GameEvents::EVT_BATTLE_BLOOD_UPDATE, std::int64_t{2001}, std::int32_t{0}, 100.0f);
    raise(GameEvents::EVT_BATTLE_BLOOD_UPDATE, std::int64_t{-3}, std::int32_t{0}, 100.0f);
    EXPECT_TRUE(tankPlate->gameObject()->activeSelf());
    EXPECT_FALSE(building->gameObject()->activeSelf());
}

// A plate under a laid-out window layer sits where the main camera sees its tank, frame after frame, as
// the tank moves and other changes lay the canvas out again.
TEST_F(UserPortraitTest, APlateFollowsItsTanksProjectionThroughTheLayoutPass) {
    auto* eye = world->createObject("Main Camera");
    eye->setTag(engine::Camera::MainCameraTag);
    eye->transform()->setPosition({0, 3, -8});
    const engine::Camera* camera = eye->AddComponent<engine::Camera>();
    engine::ui::RectTransform* layer = screenLayer(*world);
    TankAvatar* foe = tank(2001, 2);
    UserPortrait* p = plate(2001);
    p->transform()->SetParent(layer, false);
    p->screenSize = {1280, 720};
    p->halfScreen = p->screenSize / 2.0f;
    p->moveSpeed = 1000;  // no easing: each frame's place is exact
    p->uptInit(2001, own->transform(), "Foe", "", 2, 1);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(p->transform());
    for (const glm::vec3 at : {glm::vec3(-3, 0, 12), glm::vec3(0, 0, 20), glm::vec3(4, 0, 9)}) {
        foe->transform()->setPosition(at);
        frame();
        p->nameObj->setText("Foe at " + std::to_string(at.x));  // lays the canvas out again
        frame();
        const glm::vec3 seen = camera->WorldToScreenPoint(foe->getHpPoint());
        EXPECT_NEAR(rect->screenRect().center().x, seen.x, 0.5f) << at.x;
        EXPECT_NEAR(rect->screenRect().center().y, seen.y, 0.5f) << at.x;
    }
}

// The battle camera as a battle places it: behind and above the own tank's camera point at the
// arena's distance and height, turned by its own yaw, while the turret follows at its own pace. A tank
// behind the turret, or ahead of it but behind the camera, shows the down arrow on the bottom edge: the
// plate keeps its distance from the centre line as it passes behind, then slides with the tank's
// offset to the side, never beyond the half width; back in front it is over its tank again.
TEST_F(UserPortraitTest, ATankBehindShowsTheDownArrowOnTheBottomEdgeAndSlidesWithItsOffset) {
    auto* eye = world->createObject("Main Camera");
    eye->setTag(engine::Camera::MainCameraTag);
    const engine::Camera* camera = eye->AddComponent<engine::Camera>();
    auto* follow = eye->AddComponent<CameraSmoothFollow>();
    follow->cameraDistance = 7;
    follow->cameraHeight = 2.5f;
    auto* point = world->createObject("CameraPoint", own->transform());
    point->transform()->setLocalPosition({0, 0.5f, 0});
    follow->csfInit(point, 0);
    engine::Transform* turret = own->fireHandle->transform();
    TankAvatar* foe = tank(2001, 2);
    UserPortrait* p = plate(2001);
    p->transform()->SetParent(screenLayer(*world), false);
    p->screenSize = {1280, 720};
    p->halfScreen = p->screenSize / 2.0f;
    p->moveSpeed = 1000;  // no easing: each frame's place is exact
    p->uptInit(2001, turret, "Foe", "", 2, 1);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(p->transform());
    const auto yaw = [](float degrees) { return glm::quat(glm::radians(glm::vec3(0, degrees, 0))); };

    enum class Seen { OverItsTank, Behind };
    struct Case {
        float cameraYaw, turretYaw;
        glm::vec3 foe;
        Seen seen;
        // Behind: the plate's place from the centre line in parts of its distance as it passed behind
        // (right of the centre when the tank is on the turret's right), at most the half width.
        float plateX;
    };
    constexpr float kFar = 1e6f;
    float passedAt = 0;
    for (const Case c :
         {Case{0, 0, {3, 0, 20}, Seen::OverItsTank, 0},
          Case{180, 0, {3, 0, 20}, Seen::Behind, 1},  // ahead of the turret, behind the camera
          Case{180, 180, {3, 0, 20}, Seen::Behind, -1}, Case{180, 180, {6, 0, 20}, Seen::Behind, -2},
          Case{180, 180, {900, 0, 20}, Seen::Behind, -kFar}, Case{0, 0, {3, 0, 20}, Seen::OverItsTank, 0}}) {
        follow->lastQuaternion = yaw(c.cameraYaw);
        for (int i = 0; i < 200; ++i) follow->followStep(0.02f);
        turret->setRotation(yaw(c.turretYaw));
        foe->transform()->setPosition(c.foe);
        frame();
        frame();  // the canvas laid out once the plate has moved
        const std::string at =
            std::to_string(c.cameraYaw) + "/" + std::to_string(c.turretYaw) + " x " + std::to_string(c.foe.x);
        EXPECT_EQ(p->downArrow->activeSelf(), c.seen == Seen::Behind) << at;
        EXPECT_EQ(p->transform()->localScale(), glm::vec3(1.0f)) << at;
        const glm::vec3 l = rect->localPosition();
        if (c.seen == Seen::OverItsTank) {
            const glm::vec3 seen = camera->WorldToScreenPoint(foe->getHpPoint());
            EXPECT_NEAR(rect->screenRect().center().x, seen.x, 0.5f) << at;
            EXPECT_NEAR(rect->screenRect().center().y, seen.y, 0.5f) << at;
            passedAt = std::fabs(l.x);
            continue;
        }
        EXPECT_FLOAT_EQ(l.y, -360) << at;
        EXPECT_NEAR(l.x, std::copysign(std::min(640.0f, passedAt * std::fabs(c.plateX)), c.plateX), 0.5f)
            << at;
    }
    EXPECT_GT(passedAt, 10);
}

// Markup typed into a name or a legion's name shows on the plate as typed, and in the kill feed as text.
TEST_F(UserPortraitTest, MarkupInANameShowsAsTextOnThePlateAndInTheKillFeed) {
    const std::vector<std::string> names{"<b>Ace</b>", "<color=#f00>x</color>"};
    std::int64_t id = 2001;
    for (const std::string& name : names) {
        tank(id, 2);
        auto user = member(id, 2);
        user->set_name(name);
        user->set_legionname(name);
        room().users.set(id, user);
        UserPortrait* p = plate(id);
        p->LegionnameObj = world->createObject("Legion", p->transform())->AddComponent<engine::ui::Text>();
        p->uptInit(id, own->transform(), name, "", 2, 1);
        EXPECT_EQ(p->nameObj->text(), name);
        EXPECT_FALSE(p->nameObj->supportRichText());
        EXPECT_EQ(p->LegionnameObj->text(), "[ " + name + " ]");
        EXPECT_FALSE(p->LegionnameObj->supportRichText());

        // The feed colours the name and shows what it holds as written.
        auto* line = world->createObject("Feed")->AddComponent<engine::ui::Text>();
        line->setText(coloredMemberName(id));
        std::string shown;
        for (const engine::ui::TextGlyph& g : line->layout({600, 50}).glyphs)
            shown += static_cast<char>(g.character);
        EXPECT_EQ(shown, name);
        ++id;
    }
}

}  // namespace
}  // namespace game
