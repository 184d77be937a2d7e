/*
 * Runs the object pool inside a live test world, where the fixture builds one pool and two
 * inactive templates. Tests take objects by key, store them, and check which object the next take
 * returns. The take helper uses the single key "item" for both templates, so a test can tell reuse
 * from a new clone by pointer and by `kind`. Requested destruction shows only after frame(), so
 * tests hold an engine::Ref and step a frame before checking it.
 */
#include "core/ObjectCachePool.h"

#include <glm/gtc/quaternion.hpp>

#include "EngineWorld.h"
#include "core/Logger.h"
#include "engine/SceneManager.h"
#include "support/TempDir.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace game {
namespace {

// A pooled list item; `kind` tells which template an object was made from.
class ItemCache : public ObjectCache {
public:
    int kind = 0;
    // Tell set-up once per object apart from set-up per take: after take, store and take again,
    // `inits` is 1 and `enables` is 2.
    int inits = 0, enables = 0;
    // Counts and then forwards, so the base class set-up still runs for the test's items.
    void objInit(const std::string& key) override {
        ++inits;
        ObjectCache::objInit(key);
    }
    void objEnable() override {
        ++enables;
        ObjectCache::objEnable();
    }
    // Lists `kind` alone. The counters stay out, and the tests expect them to start from zero on a
    // new object.
    static void describe(engine::TypeBuilder<ItemCache>& t) { t.field("kind", &ItemCache::kind); }
};

// No template carries this component, so asking for it drives the missing-component error.
class OtherCache : public ObjectCache {};

class ObjectCachePoolTest : public EngineWorld {
protected:
    // The base SetUp comes first because the lines after it need `world`.
    void SetUp() override {
        EngineWorld::SetUp();
        pool = world->createObject("GameRoot")->AddComponent<ObjectCachePool>();
        list = world->createObject("List")->transform();
        first = makeTemplate(1);
        second = makeTemplate(2);
    }
    // The last argument creates the template inactive, yet a taken object is expected to be
    // active, so the take has to switch it on.
    engine::GameObject* makeTemplate(int kind) {
        auto* go = world->createObject("Item" + std::to_string(kind), nullptr, false);
        go->AddComponent<ItemCache>()->kind = kind;
        return go;
    }
    ItemCache* take(engine::GameObject* templ, engine::Transform* parent = nullptr) {
        return pool->ocpNew<ItemCache>("item", templ, parent, glm::vec3(1, 2, 3));
    }

    ObjectCachePool* pool = nullptr;
    engine::Transform* list = nullptr;
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
};

TEST_F(ObjectCachePoolTest, TakeStoreAndTakeAgainReusesTheObject) {
    ItemCache* item = take(first, list);
    EXPECT_EQ(item->kind, 1);
    EXPECT_EQ(item->inits, 1);
    EXPECT_TRUE(item->isUsing);
    EXPECT_EQ(item->objKey, "item");
    EXPECT_EQ(item->transform()->parent(), list);
    EXPECT_EQ(item->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(item->gameObject()->activeInHierarchy());
    EXPECT_EQ(item->mTrans, item->transform());

    EXPECT_TRUE(pool->Store(item, false));
    EXPECT_FALSE(item->isUsing);
    EXPECT_EQ(item->transform()->parent(), nullptr);
    EXPECT_FALSE(item->gameObject()->activeSelf());

    EXPECT_EQ(take(second, list), item);  // a waiting object wins over the new template
    EXPECT_EQ(item->inits, 1);
    EXPECT_EQ(item->enables, 2);
    EXPECT_TRUE(item->isUsing);
    EXPECT_TRUE(item->gameObject()->activeInHierarchy());
}

// The second argument of Store matters only when the store is refused: true then destroys the
// object, false leaves it alone. The first call passes true and is accepted, so the item lives on
// until the third call.
TEST_F(ObjectCachePoolTest, StoringTwiceFailsAndMayDestroy) {
    ItemCache* item = take(first);
    engine::Ref<ItemCache> handle(item);
    EXPECT_TRUE(pool->Store(item, true));
    EXPECT_FALSE(pool->Store(item, false));
    EXPECT_TRUE(handle);
    EXPECT_FALSE(pool->Store(item, true));
    frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(pool->Store(handle, true));  // gone

    ItemCache* fresh = take(second);  // the dead entry is skipped
    EXPECT_EQ(fresh->kind, 2);
    EXPECT_EQ(fresh->inits, 1);
}

TEST_F(ObjectCachePoolTest, EachTakeFromAnEmptyPoolUsesItsOwnTemplate) {
    ItemCache* a = take(first);
    ItemCache* b = take(second);
    EXPECT_EQ(a->kind, 1);
    EXPECT_EQ(b->kind, 2);
    pool->Store(a, false);
    pool->Store(b, false);
    // Both items share one key, so they wait on one stack: `b` comes out first, then `a`. The
    // third take finds the stack empty and clones its own template, giving kind 2.
    EXPECT_EQ(take(first), b);  // last stored, first out
    EXPECT_EQ(take(first), a);
    EXPECT_EQ(take(second)->kind, 2);
}

TEST_F(ObjectCachePoolTest, AStackOfDestroyedObjectsStartsOverWithThisTemplate) {
    ItemCache* item = take(first);
    pool->Store(item, false);
    engine::Object::DestroyImmediate(item->gameObject());  // as a level change does to detached objects
    EXPECT_EQ(take(second)->kind, 2);
}

TEST_F(ObjectCachePoolTest, LevelChangeDestroysStoredObjectsThatATakeThenSkips) {
    TempDir scenes;
    scenes.write("Next.json", R"({"objects": [{"name": "Ground"}]})");
    engine::SceneManager::setSceneFolder(scenes.str());
    // The pool must outlive the load so that its stack still holds the entry for the destroyed
    // item.
    engine::Object::DontDestroyOnLoad(pool->gameObject());
    first->transform()->SetParent(pool->transform(), false);  // the template survives with the pool

    ItemCache* item = take(first);
    engine::Ref<ItemCache> handle(item);
    // Storing detaches the item from any parent, so it does not share the pool's protection and
    // dies with the old level.
    pool->Store(item, false);
    engine::SceneManager::LoadScene("Next");
    EXPECT_FALSE(handle);
    EXPECT_EQ(ObjectCachePool::instance(), pool);

    ItemCache* fresh = take(first);
    EXPECT_EQ(fresh->inits, 1);
}

TEST_F(ObjectCachePoolTest, ReusedObjectTakesTheParentsWorldRotation) {
    first->transform()->setLocalEulerAngles({0, 30, 0});
    list->setLocalEulerAngles({0, 90, 0});
    ItemCache* made = take(first, list);
    EXPECT_NEAR(made->transform()->localEulerAngles().y, 30, 1e-3);  // a new object keeps the template's

    pool->Store(made, false);
    // Reuse replaces the local rotation with the parent's world rotation: y goes from the
    // template's 30 to the list's 90.
    ItemCache* reused = take(first, list);
    ASSERT_EQ(reused, made);
    EXPECT_NEAR(reused->transform()->localEulerAngles().y, 90, 1e-3);
}

TEST_F(ObjectCachePoolTest, ReleaseDestroysFreeObjectsAndForgetsThePools) {
    ItemCache* out = take(first);
    ItemCache* freeA = take(first);
    ItemCache* freeB = take(first);
    engine::Ref<ItemCache> a(freeA), b(freeB);
    pool->Store(freeA, false);
    pool->Store(freeB, false);

    engine::LogCapture capture;
    Logger::logEnable = true;
    pool->ocpRelease();
    Logger::logEnable = false;
    // One line is logged per destroyed object with the number still waiting, so two stored items
    // give "left 1" and then "left 0".
    EXPECT_TRUE(capture.contains("Pool Cache Info -> item clean 1, left 1."));
    EXPECT_TRUE(capture.contains("Pool Cache Info -> item clean 1, left 0."));
    frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(out->isUsing);
    EXPECT_FALSE(pool->Store(out, false));  // its key has no pool any more
}

TEST_F(ObjectCachePoolTest, WrongClassAndMissingComponentAreErrors) {
    take(first);
    auto* plain = world->createObject("Plain", nullptr, false);
    // The template has no ItemCache at all, whereas the next case has one but is asked for another
    // class.
    EXPECT_THROW(pool->ocpNew<ItemCache>("plain", plain, nullptr, glm::vec3(0)), InvalidOperationError);
    EXPECT_THROW(pool->ocpNew<OtherCache>("other", first, nullptr, glm::vec3(0)), InvalidOperationError);
    // The default variant names no class, so the same template is accepted under the key that just
    // failed.
    EXPECT_NE(pool->ocpNewDefault("other", first, nullptr, glm::vec3(0)), nullptr);
}

TEST_F(ObjectCachePoolTest, OnePoolPerApplication) {
    EXPECT_EQ(ObjectCachePool::instance(), pool);
    ASSERT_EQ(pool->transform()->childCount(), 1);
    EXPECT_EQ(pool->transform()->GetChild(0)->name(), "CachePool");

    auto* extra = world->createObject("Extra");
    engine::Ref<engine::GameObject> extraRef(extra);
    // A second pool does not take over: its whole game object is gone after the frame and the
    // first stays the instance.
    extra->AddComponent<ObjectCachePool>();
    frame();
    EXPECT_FALSE(extraRef);
    EXPECT_EQ(ObjectCachePool::instance(), pool);
}

}  // namespace
}  // namespace game
