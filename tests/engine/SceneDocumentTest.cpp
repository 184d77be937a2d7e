/*
 * Builds object trees from JSON text and from live objects, and checks values, references, event
 * bindings and error messages. Text goes through Prefab::parse and then Object::Instantiate, which
 * creates components by registered type name and fills the fields that describe lists; cloning
 * hands Instantiate a live object instead. Turret carries the fields used for this and records
 * what reached it. The fixture registers the component types before each test, since documents
 * refer to them by name. A document that fails must leave no object in the world.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/EngineError.h"
#include "engine/Prefab.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

// Has described fields of many kinds: numbers, text, a vector, lists, object and component
// references and an event binding. speedAtAwake and fired are not described, so a document has no
// name for them; they only record what happened.
struct Turret : Component {
    float speed = 0;
    int ammo = 0;
    std::int64_t owner = 0;
    bool armed = false;
    std::string label;
    glm::vec3 offset{0.0f};
    std::vector<int> levels;
    Ref<GameObject> barrel;
    Ref<Turret> twin;
    std::vector<Ref<GameObject>> parts;
    EventBinding onFire;
    // Starts at -1 so that an Awake that never ran differs from one that saw the default speed of
    // 0.
    float speedAtAwake = -1;
    int fired = 0;
    void Awake() override { speedAtAwake = speed; }
    void Fire(int count) { fired += count; }
    static void describe(TypeBuilder<Turret>& t) {
        // These strings are the keys under "fields" and the method names in event bindings. A
        // document using another name is refused, as "sped" and "Jump" are in the error cases.
        t.field("speed", &Turret::speed)
            .field("ammo", &Turret::ammo)
            .field("owner", &Turret::owner)
            .field("armed", &Turret::armed)
            .field("label", &Turret::label)
            .field("offset", &Turret::offset)
            .field("levels", &Turret::levels)
            .field("barrel", &Turret::barrel)
            .field("twin", &Turret::twin)
            .field("parts", &Turret::parts)
            .field("onFire", &Turret::onFire)
            .method("Fire", &Turret::Fire);
    }
};

// The pure virtual function makes the type impossible to construct, so it can be registered by
// name but has to fail when a document asks for one.
struct Abstract : Component {
    virtual void mustOverride() = 0;
};

// Reference paths start with the root's own name and may point at children that come later in the
// text. "Tank/Body" in twin names an object, and the Turret on that object is what gets bound.
const char* kTank = R"({
  "name": "Tank", "layer": 8, "tag": "Player",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{"type": "Turret", "fields": {
      "speed": 2.5, "ammo": 12, "armed": true, "label": "main", "offset": [0, 1, 0], "levels": [1, 2, 3],
      "barrel": "Tank/Body/Barrel", "twin": "Tank/Body", "parts": ["Tank", "Tank/Body/Barrel", null],
      "onFire": [{"target": "Tank/Body", "method": "Fire", "argument": 2}]}}],
  "children": [
    {"name": "Body", "components": [{"type": "Turret", "enabled": false}],
     "children": [{"name": "Barrel", "active": false}]}
  ]
})";

class DocumentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::global().add<Turret>("Turret");
        TypeRegistry::global().add<Abstract>("Abstract");
    }
};

TEST_F(DocumentTest, PrefabBuildsObjectsFieldsAndReferences) {
    const Prefab prefab = Prefab::parse(kTank, "tank.json");
    GameObject* tank = Object::Instantiate(prefab);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->name(), "Tank");
    EXPECT_EQ(tank->layer(), 8);
    EXPECT_EQ(tank->tag(), "Player");
    EXPECT_EQ(tank->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(tank->transform()->eulerAngles().y, 90, 1e-3);
    // Find starts below the tank, so its path leaves out "Tank", unlike the paths in the document.
    // It also reaches the barrel although that is inactive.
    GameObject* body = tank->transform()->Find("Body")->gameObject();
    GameObject* barrel = tank->transform()->Find("Body/Barrel")->gameObject();
    EXPECT_FALSE(barrel->activeSelf());

    auto* t = tank->GetComponent<Turret>();
    EXPECT_EQ(t->speed, 2.5f);
    EXPECT_EQ(t->speedAtAwake, 2.5f);  // fields are set before Awake
    EXPECT_EQ(t->ammo, 12);
    EXPECT_TRUE(t->armed);
    EXPECT_EQ(t->label, "main");
    EXPECT_EQ(t->offset, glm::vec3(0, 1, 0));
    EXPECT_EQ(t->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t->barrel.get(), barrel);
    EXPECT_EQ(t->twin.get(), body->GetComponent<Turret>());
    ASSERT_EQ(t->parts.size(), 3u);
    EXPECT_EQ(t->parts[0].get(), tank);
    EXPECT_EQ(t->parts[2], nullptr);
    EXPECT_FALSE(body->GetComponent<Turret>()->enabled());

    // The binding passes its stored argument 2 to Fire on the body, so fired goes from 0 to 2
    // although that Turret is disabled.
    t->onFire.Invoke();
    EXPECT_EQ(body->GetComponent<Turret>()->fired, 2);

    // A second copy binds to its own objects.
    GameObject* second = Object::Instantiate(prefab);
    EXPECT_EQ(second->GetComponent<Turret>()->barrel.get(),
              second->transform()->Find("Body/Barrel")->gameObject());
}

TEST_F(DocumentTest, BadDocumentsFailClearlyAndLeaveNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is a fragment the error must contain. A leading path tells where the fault
    // lies: A/B is child B of root A, and parts[1] is the second item, counted from 0. The number
    // 9223372036854775808 is 2^63, one above the largest signed 64-bit value, and 1e39 exceeds the
    // float maximum of about 3.4e38. For twin, the object at A/B exists but carries no Turret.
    const Case cases[] = {
        {R"({"name": "A", )", "not valid JSON"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"name": "A", "colour": 1})", "A: unknown key \"colour\""},
        {R"({"name": "A", "children": [{"name": "B", "layer": "x"}]})", "A/B: \"layer\" has the wrong type"},
        {R"({"name": "A", "components": [{"type": "Nope"}]})", "A: unknown component type \"Nope\""},
        {R"({"name": "A", "components": [{"type": "Abstract"}]})", "cannot be created"},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"sped": 1}}]})",
         "has no field \"sped\""},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"ammo": 1.5}}]})",
         "A: Turret.ammo: expected a whole number"},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"owner": 1.5}}]})",
         "A: Turret.owner: expected a whole number of 64 bits"},
        // A double beyond 2^53 may already be another number than the one written.
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"owner": 1e17}}]})",
         "expected a whole number of 64 bits"},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"owner": 9223372036854775808}}]})",
         "expected a whole number of 64 bits"},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"owner": "7"}}]})",
         "expected a whole number of 64 bits"},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"offset": [1, 2]}}]})",
         "expected 3 numbers"},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"barrel": "A/Missing"}}]})",
         "A: Turret.barrel: no object at path \"A/Missing\""},
        {R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "Turret", "fields": {"twin": "A/B"}}]})",
         "no Turret component at path \"A/B\""},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"parts": ["A", 3]}}]})", "parts[1]"},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"onFire": [{"target": "A", "method": "Jump"}]}}]})",
         "has the method \"Jump\""},
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"onFire": [{"target": "A", "method": "Fire", "argument": "x"}]}}]})",
         "does not fit"},
        // Numbers beyond a float, in a field or in a vector, would turn infinite.
        {R"({"name": "A", "components": [{"type": "Turret", "fields": {"speed": 1e39}}]})",
         "A: Turret.speed: number 1E39 is out of range"},
        {R"({"name": "A", "transform": {"position": [0, -1e300, 0]}})", "A: number -1E300 is out of range"},
    };
    for (const Case& k : cases) {
        try {
            // Parsing and building share one try, so a case passes whichever of the two steps
            // throws.
            Object::Instantiate(Prefab::parse(k.text, "bad.json"));
            ADD_FAILURE() << "no error for " << k.text;
        } catch (const EngineError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(k.message), std::string::npos) << message;
        }
        // Objects made before the error was met must be gone too, which also gives the next case
        // an empty world.
        EXPECT_EQ(world->objectCount(), 0u) << k.text;
    }
    EXPECT_THROW(Prefab::load("/nonexistent/tank.json"), EngineError);
}

// Entity ids are 64-bit: one beyond a double's 53 bits reads exactly and survives a copy.
TEST_F(DocumentTest, ASixtyFourBitFieldReadsItsIntegerExactly) {
    auto ownerOf = [](const std::string& value) {
        // The value is spliced in as raw text, so the parser sees the digits as written and no C++
        // conversion can round them first.
        const std::string text =
            R"({"name": "A", "components": [{"type": "Turret", "fields": {"owner": )" + value + "}}]}";
        GameObject* a = Object::Instantiate(Prefab::parse(text, "owner.json"));
        GameObject* copy = Object::Instantiate(*a);
        // Returning the clone's value, after comparing it with the first object's, lets each call
        // check reading and copying together.
        const std::int64_t owner = copy->GetComponent<Turret>()->owner;
        EXPECT_EQ(a->GetComponent<Turret>()->owner, owner);
        return owner;
    };
    // Rounding through a double would give 9007199254740992 here.
    EXPECT_EQ(ownerOf("9007199254740993"), 9007199254740993LL);  // 2^53 + 1: no double holds it
    EXPECT_EQ(ownerOf("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ownerOf("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ownerOf("-7"), -7);
    EXPECT_EQ(ownerOf("42.0"), 42);  // the double form where the id fits
}

TEST_F(DocumentTest, AListLongerThanTheCapIsRefusedBeforeItIsSized) {
    // One item plus kMaxListItems more is exactly one over the cap. The expected message names
    // 65537, so it assumes a cap of 65536 and must change with the constant.
    std::string levels = "0";
    for (std::size_t i = 0; i < SceneDocument::kMaxListItems; ++i) levels += ",0";
    const std::string text =
        R"({"name": "A", "components": [{"type": "Turret", "fields": {"levels": [)" + levels + "]}}]}";
    try {
        Object::Instantiate(Prefab::parse(text, "long.json"));
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("A: Turret.levels: a list of 65537 items"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(world->objectCount(), 0u);
}

TEST_F(DocumentTest, CloneCopiesFieldsAndPointsInnerReferencesAtTheCopies) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* tank = Object::Instantiate(Prefab::parse(kTank, "tank.json"));
    auto* original = tank->GetComponent<Turret>();
    // The document gave three parts, so this one lands at index 3.
    original->parts.emplace_back(outside);
    int heard = 0;
    original->onFire.AddListener([&](const Argument&) { ++heard; });
    // Moves the tank off its document position of 1, 2, 3, so that the copy's position shows
    // whether the live state was cloned.
    tank->transform()->setPosition({5, 0, 0});

    GameObject* copy = Object::Instantiate(*tank);
    EXPECT_EQ(copy->name(), "Tank(Clone)");
    EXPECT_EQ(copy->transform()->position(), glm::vec3(5, 0, 0));
    auto* c = copy->GetComponent<Turret>();
    EXPECT_EQ(c->ammo, 12);
    EXPECT_EQ(c->levels, original->levels);
    GameObject* copiedBarrel = copy->transform()->Find("Body/Barrel")->gameObject();
    EXPECT_NE(copiedBarrel, original->barrel.get());
    EXPECT_EQ(c->barrel.get(), copiedBarrel);
    EXPECT_EQ(c->parts[0].get(), copy);
    EXPECT_EQ(c->parts[3].get(), outside);  // outside the cloned tree: unchanged
    auto* copiedBody = copy->transform()->Find("Body")->gameObject()->GetComponent<Turret>();
    c->onFire.Invoke();
    EXPECT_EQ(copiedBody->fired, 2);
    EXPECT_EQ(heard, 0);  // the original's code listeners stay with the original
    EXPECT_FALSE(copiedBarrel->activeSelf());
    EXPECT_FALSE(copiedBody->enabled());
}

TEST_F(DocumentTest, CloneUnderItsOwnTreeCopiesTheTreeAsItWas) {
    GameObject* item = GameObject::Create("Item");
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(item->transform());
    label->transform()->setLocalPosition({1, 2, 3});
    // The copy goes first under the item itself, then under the item's child. If it were attached
    // before the tree had been read, it could be copied into itself; the single child found in the
    // copy rules that out.
    for (Transform* parent : {item->transform(), label->transform()}) {
        GameObject* copy = Object::Instantiate(*item, parent);
        EXPECT_EQ(copy->transform()->parent(), parent);
        EXPECT_EQ(copy->transform()->childCount(), 1);
        EXPECT_EQ(copy->transform()->GetChild(0)->localPosition(), glm::vec3(1, 2, 3));
        EXPECT_TRUE(copy->activeInHierarchy());
        // A copy left under the item would be a second child there, and the next round would count
        // 2 instead of 1.
        Object::DestroyImmediate(copy);
    }
}

}  // namespace
