/*
 * Exercises the registry that gives entities their ids, finds them, tracks which are visible and
 * removes them. Avatars enter it when their component is created and get ids counted down from -1,
 * so the fixture makes the registry first. Destroying a game object takes effect at the end of a
 * frame, while the registry forgets a released or removed entity at once. Many tests therefore
 * check once before frame() and once after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/BattleService.h"
#include "core/EngineWorld.h"
#include "core/RenderUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {
namespace {

// An avatar whose id a test can set, as tanks and buildings take their room ids.
class ProbeAvatar : public Avatar {
public:
    // Writes the id without telling the registry. getEntity still has to find the avatar under the
    // new id, so a lookup must go by the id an entity holds at that moment.
    void takeId(std::int64_t id) { entityId_ = id; }
};

class EntityManagerTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        registry = engine::GameObject::Create("Registry")->AddComponent<EntityManager>();
    }
    // The avatar belongs to its game object, so the reference is good only until that object is
    // destroyed.
    static ProbeAvatar& make(const char* name) {
        return *engine::GameObject::Create(name)->AddComponent<ProbeAvatar>();
    }
    EntityManager* registry = nullptr;
};

TEST_F(EntityManagerTest, IdsCountDownAndRestartAfterRelease) {
    auto& a = make("A");
    auto& b = make("B");
    EXPECT_EQ(a.entityId(), -1);
    EXPECT_EQ(b.entityId(), -2);
    EXPECT_EQ(registry->getEntity(-2), &b);

    registry->release();
    // The released entities are destroyed at the end of the frame; the new ones made before must stay.
    auto& c = make("C");
    auto& d = make("D");
    EXPECT_EQ(c.entityId(), -1);
    EXPECT_EQ(d.entityId(), -2);
    // A and B are destroyed here, while C and D already hold the ids -1 and -2 that A and B were
    // given. Their removal must not take out the new holders of those ids.
    frame();
    EXPECT_EQ(engine::GameObject::Find("A"), nullptr);
    EXPECT_EQ(registry->getEntity(-1), &c);
    EXPECT_EQ(registry->getEntity(-2), &d);
    EXPECT_EQ(registry->getAllEntities(), (std::vector<std::int64_t>{-1, -2}));
}

TEST_F(EntityManagerTest, CountedIdsSkipIdsThatLiveEntitiesHold) {
    auto& building = make("Building");
    building.takeId(-2);
    // Building used up -1 when it was made and then took -2. The count would give -2 next, finds
    // it held and moves on to -3.
    auto& first = make("First");
    auto& second = make("Second");
    EXPECT_EQ(building.entityId(), -2);
    EXPECT_EQ(first.entityId(), -3);
    EXPECT_EQ(second.entityId(), -4);
    EXPECT_EQ(registry->getEntity(-2), &building);
}

TEST_F(EntityManagerTest, DestroyedEntitiesAreGoneAndLeaveTheirPosition) {
    auto& a = make("A");
    a.takeId(7);
    a.transform()->setPosition(glm::vec3(1, 2, 3));
    auto& b = make("B");
    engine::Object::Destroy(a.gameObject());
    frame();
    EXPECT_EQ(registry->getEntity(7), nullptr);
    // The position is kept under the id the avatar held when it died, 7, not the one it was
    // counted at creation.
    EXPECT_EQ(registry->DestroyEntityPosMap().at(7), glm::vec3(1, 2, 3));
    EXPECT_EQ(registry->getAllEntities(), std::vector<std::int64_t>{b.entityId()});

    // One removed by id leaves no position; an unknown id is refused.
    EXPECT_TRUE(registry->destroyEntity(b.entityId()));
    // The second call is refused although no frame has run: the entity left the registry with the
    // first call, and only its object waits for the frame's end.
    EXPECT_FALSE(registry->destroyEntity(b.entityId()));
    frame();
    EXPECT_EQ(engine::GameObject::Find("B"), nullptr);
    EXPECT_EQ(registry->DestroyEntityPosMap().size(), 1u);
}

TEST_F(EntityManagerTest, PopOfAnUnregisteredEntityChangesNothing) {
    auto& a = make("A");
    auto& stranger = make("Stranger");
    registry->destroyEntity(stranger.entityId());  // unregistered, its object destroyed at the frame's end
    // The stranger is already out of the registry, so this must neither disturb A nor record a
    // position for the stranger.
    registry->popEntity(stranger);
    EXPECT_EQ(registry->getEntity(a.entityId()), &a);
    EXPECT_TRUE(registry->DestroyEntityPosMap().empty());
}

TEST_F(EntityManagerTest, CreateEntitySyncCallsBackAtTheEndOfTheFrameAfterEnteringTheWorld) {
    std::vector<Entity*> called;
    bool enteredWhenCalled = false;
    registry->createEntitySync<ProbeAvatar>(nullptr, [&](Entity* e) {
        called.push_back(e);
        enteredWhenCalled = e->isEnterWorld();
    });
    EXPECT_TRUE(called.empty());
    // Stops at the first frame that brings the callback and gives up after three.
    for (int i = 0; i < 3 && called.empty(); ++i) frame();
    ASSERT_EQ(called.size(), 1u);
    EXPECT_TRUE(enteredWhenCalled);
    EXPECT_EQ(registry->getEntity(called[0]->entityId()), called[0]);
    // One more frame shows that the callback is not repeated.
    frame();
    EXPECT_EQ(called.size(), 1u);

    // On a given object that is inactive: nothing until it enters the world; one destroyed before it
    // does never calls back.
    auto* dummy = engine::GameObject::Create("Dummy");
    dummy->SetActive(false);
    registry->createEntitySync<ProbeAvatar>(dummy, [&](Entity* e) { called.push_back(e); });
    auto* lost = engine::GameObject::Create("Lost");
    lost->SetActive(false);
    registry->createEntitySync<ProbeAvatar>(lost, [&](Entity* e) { called.push_back(e); });
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(called.size(), 1u);
    // Destroyed at once, so its pending request is already void when the other object is
    // activated.
    engine::Object::DestroyImmediate(lost);
    dummy->SetActive(true);
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(called.size(), 2u);
    EXPECT_EQ(called[1]->gameObject(), dummy);

    // An unknown type name creates nothing and drops the callback without calling it.
    registry->createEntitySync(nullptr, "NoSuchType", [&](Entity* e) { called.push_back(e); });
    frame();
    EXPECT_EQ(called.size(), 2u);
}

TEST_F(EntityManagerTest, VisibilityFollowsTheAvatarsRenderers) {
    auto& a = make("A");
    a.chrOnBecameVisible();
    // Visible is reported twice but invisible once, and that one report is enough to hide the
    // avatar: visibility is a state, not a count.
    a.chrOnBecameVisible();
    EXPECT_EQ(EntityManager::VisibleEntities(), std::vector<std::int64_t>{a.entityId()});
    a.chrOnBecameInvisible();
    EXPECT_FALSE(EntityManager::isVisible(a.entityId()));
    a.chrOnBecameVisible();
    // Released while visible, so the release has to clear the visible list too.
    registry->release();
    EXPECT_TRUE(EntityManager::VisibleEntities().empty());
}

// What the layers below reach through the battle service, as the composition root provides it.
TEST_F(EntityManagerTest, TheBattleServiceRelaysVisibilityAndReleasesTheRegistry) {
    auto& a = make("A");
    // The relay gets the renderer events and passes them on for the entity in curEntity; the
    // avatar itself isn't called directly here.
    auto* relay = a.gameObject()->AddComponent<RenderUtil>();
    relay->curEntity = &a;
    relay->OnBecameVisible();
    EXPECT_TRUE(EntityManager::isVisible(a.entityId()));
    relay->OnBecameInvisible();
    EXPECT_FALSE(EntityManager::isVisible(a.entityId()));

    services().get<BattleService>().releaseEntities();
    EXPECT_EQ(registry->getEntity(-1), nullptr);
    EXPECT_EQ(make("B").entityId(), -1);
}

TEST_F(EntityManagerTest, ASecondRegistryRemovesItself) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<EntityManager>();
    // The first registry stays the instance; the newcomer's object is gone after the next frame,
    // and the first one's id count still starts at -1.
    EXPECT_EQ(EntityManager::instance(), registry);
    frame();
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    (void)second;
    EXPECT_EQ(make("A").entityId(), -1);
}

TEST_F(EntityManagerTest, LockRecordsOfAnAvatar) {
    auto& a = make("A");
    a.takeId(42);
    // Without lock points the body lock has no target and uses a position instead. An unknown part
    // falls back to the avatar's own transform. The lock id is the entity id, an underscore and
    // the part, so it ends in the underscore when there is no part.
    const LockData body = a.getLockBody();
    EXPECT_EQ(body.entityId, 42);
    EXPECT_EQ(body.target, nullptr);
    EXPECT_TRUE(body.usePos);
    EXPECT_EQ(body.lockPartIdx, "");
    const LockData unknown = a.getLockData("turret");
    EXPECT_EQ(unknown.target, a.transform());
    EXPECT_FALSE(unknown.usePos);
    EXPECT_EQ(unknown.lockId, "42_");

    auto* part = engine::GameObject::Create("Part");
    part->transform()->SetParent(a.transform());
    a.lockPoints = {LockData(42, part->transform(), "head"), LockData(42, a.transform(), "body")};
    // The first lock point serves as the body lock, here head, even though another one is named
    // body.
    EXPECT_EQ(a.getLockBody().lockId, "42_head");
    EXPECT_EQ(a.getLockData("body").target, a.transform());
    engine::Object::Destroy(part);
    // The part's transform dies here, and getLockTransform must leave out the lock point that
    // aimed at it.
    frame();
    const auto alive = a.getLockTransform();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0].lockPartIdx, "body");
}

TEST_F(EntityManagerTest, ModelTableStartsWithTheEquipPartsAndStoresModels) {
    auto& a = make("A");
    // Both slots exist before a model is set, but hold none: slot 1 gives null.
    EXPECT_EQ(a.chrGetModels().size(), 2u);
    EXPECT_EQ(a.chrGetModel(1), nullptr);
    EXPECT_TRUE(a.chrSetModel(2, "Tank/chassis_1001", false));
    EXPECT_EQ(a.chrGetModelPath(2), "Tank/chassis_1001");
    EXPECT_TRUE(a.chrSetModel(2, "", false));
    EXPECT_EQ(a.chrGetModel(2), nullptr);
    EXPECT_EQ(a.chrGetModelPath(9), "");
    a.chrCleanModel();
    // Cleaning removes the slots themselves, including the two the table started with.
    EXPECT_TRUE(a.chrGetModels().empty());
    EXPECT_EQ(a.chmGetPaperdollActiveObj(), a.gameObject());
    EXPECT_NE(a.chmGetPaperdollHandle(), nullptr);
}

}  // namespace
}  // namespace game
