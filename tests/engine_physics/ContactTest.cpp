#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Notes each contact callback with the fixed step it came in.
class ContactLog : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    int* step = nullptr;
    bool destroyOtherOnEnter = false;
    void note(const std::string& what, Collider& other) {
        journal->push_back(std::to_string(*step) + " " + name() + " " + what + " " + other.name());
    }
    void OnTriggerEnter(Collider& other) override {
        note("TriggerEnter", other);
        if (destroyOtherOnEnter) Object::Destroy(other.gameObject());
    }
    void OnTriggerStay(Collider& other) override { note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { note("CollisionEnter", *c.collider); }
    void OnCollisionExit(const Collision& c) override { note("CollisionExit", *c.collider); }
};

// Moves its body to x = 0.5 k on fixed step k.
class Mover : public Component {
public:
    int* step = nullptr;
    void FixedUpdate() override {
        ++*step;
        GetComponent<Rigidbody>()->MovePosition({0.5f * *step, 0, 0});
    }
};

// Moves its body along its lane to x = 0.2 k on fixed step k.
class Glide : public Component {
public:
    int k = 0;
    float lane = 0;
    void FixedUpdate() override { GetComponent<Rigidbody>()->MovePosition({0.2f * ++k, 0, lane}); }
};

class ContactTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        wall = GameObject::Create("wall");
        wall->transform()->setPosition({2.5f, 0, 0});
        wall->AddComponent<BoxCollider>();
        wall->AddComponent<ContactLog>()->journal = &journal;
        wall->GetComponent<ContactLog>()->step = &step;
        shell = GameObject::Create("shell");
        shell->setLayer(2);
        auto* c = shell->AddComponent<BoxCollider>();
        c->setSize(glm::vec3(0.2f));
        c->isTrigger = true;
        shell->AddComponent<Rigidbody>()->setIsKinematic(true);
        shell->AddComponent<Mover>()->step = &step;
        auto* log = shell->AddComponent<ContactLog>();
        log->journal = &journal;
        log->step = &step;
    }
    // In place of the shell: a dynamic ball of radius 0.5 at `height` over a ground whose top is at 0.
    GameObject* ballOverGround(float height) {
        Object::DestroyImmediate(shell);
        GameObject* ground = GameObject::Create("ground");
        ground->AddComponent<BoxCollider>()->setSize({20, 1, 20});
        ground->transform()->setPosition({0, -0.5f, 0});
        GameObject* ball = GameObject::Create("ball");
        ball->transform()->setPosition({0, height, 0});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
        auto* log = ball->AddComponent<ContactLog>();
        log->journal = &journal;
        log->step = &step;
        return ball;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) frame(0.02);
    }
    GameObject* wall = nullptr;
    GameObject* shell = nullptr;
    int step = 0;
};

TEST_F(ContactTest, KinematicTriggerThroughAStaticWall) {
    steps(9);
    EXPECT_EQ(journal, (std::vector<std::string>{"4 wall TriggerEnter shell", "4 shell TriggerEnter wall",
                                                 "5 wall TriggerStay shell", "5 shell TriggerStay wall",
                                                 "6 wall TriggerStay shell", "6 shell TriggerStay wall",
                                                 "7 wall TriggerExit shell", "7 shell TriggerExit wall"}));
}

// A flying trigger's box in the query trees reaches ahead of it; what it meets and what a ray hits is
// still its own shape, and going back through the wall it enters anew.
TEST_F(ContactTest, AFlyingTriggerMeetsOnlyWhatItsShapeTouches) {
    steps(8);
    journal.clear();
    RaycastHit hit;
    // At x 4; the box reached ahead along x when it was last given.
    EXPECT_FALSE(Physics::Raycast({4.5f, 1, 0}, {0, -1, 0}, hit, 2, -1, QueryTriggerInteraction::Collide));
    EXPECT_TRUE(Physics::Raycast({4.0f, 1, 0}, {0, -1, 0}, hit, 2, -1, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject(), shell);
    step = 3;
    steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"4 wall TriggerEnter shell", "4 shell TriggerEnter wall",
                                                 "5 wall TriggerStay shell", "5 shell TriggerStay wall",
                                                 "6 wall TriggerStay shell", "6 shell TriggerStay wall"}));
    step = 20;
    steps(1);
    EXPECT_EQ(journal.back(), "21 shell TriggerExit wall");
}

// A trigger that rests a few steps and flies on inside the box it had still meets the wall when its
// shape does.
TEST_F(ContactTest, AFlyingTriggerThatRestedMeetsTheWallOnTime) {
    steps(1);
    for (int i = 0; i < 4; ++i) {
        step = 0;  // held at x 0.5
        steps(1);
    }
    steps(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"4 wall TriggerEnter shell", "4 shell TriggerEnter wall",
                                                 "5 wall TriggerStay shell", "5 shell TriggerStay wall",
                                                 "6 wall TriggerStay shell", "6 shell TriggerStay wall",
                                                 "7 wall TriggerExit shell", "7 shell TriggerExit wall"}));
}

TEST_F(ContactTest, IgnoredLayersNeverMeet) {
    Physics::IgnoreLayerCollision(2, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 2));
    steps(9);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContactTest, DisablingOrDestroyingASideEndsItForTheOther) {
    steps(5);
    journal.clear();
    wall->GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"5 shell TriggerExit wall"}));
    steps(1);
    EXPECT_EQ(journal.size(), 1u);

    wall->GetComponent<BoxCollider>()->setEnabled(true);
    steps(1);  // step 7 at x 3.5 is apart again; go back
    journal.clear();
    step = 4;
    steps(1);
    ASSERT_EQ(journal.size(), 2u);
    Object::Destroy(shell);
    steps(1);
    EXPECT_EQ(journal.back(), "6 wall TriggerExit shell");
}

TEST_F(ContactTest, CallbacksMayDestroyWhatTheyTouch) {
    wall->GetComponent<ContactLog>()->destroyOtherOnEnter = true;
    steps(9);
    EXPECT_EQ(journal, (std::vector<std::string>{"4 wall TriggerEnter shell", "4 shell TriggerEnter wall",
                                                 "4 wall TriggerExit shell"}));
}

TEST_F(ContactTest, DynamicBodyFallsOntoTheGroundAndTouchesIt) {
    GameObject* ball = ballOverGround(2);
    steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "0 ball CollisionEnter ground");

    journal.clear();
    ball->GetComponent<Rigidbody>()->AddForce({0, 10, 0}, ForceMode::VelocityChange);
    steps(5);
    EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity().y, 5.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"0 ball CollisionExit ground"}));
}

// A shell (a kinematic sphere trigger on a lone object) moved onto a tank that itself moved, turned or was
// carried since the last step meets it in that step, however the tank got there; where the tank was
// is empty. The tank is a long box, so a turn alone brings it under the shell.
TEST_F(ContactTest, AShellMovedOntoATankThatMovedMeetsItInThatStep) {
    Object::DestroyImmediate(shell);
    Object::DestroyImmediate(wall);
    struct Case {
        const char* name;
        bool dynamic, child;  // a dynamic body; the box on a child of the body's object
        std::function<void(GameObject& tank)> change;
        glm::vec3 onto;
        bool meets;
    };
    const auto to = [](glm::vec3 p) { return [p](GameObject& tank) { tank.transform()->setPosition(p); }; };
    const Case cases[] = {
        {"moved far by its transform", false, false, to({20, 0, 0}), {21.5f, 0, 0}, true},
        {"moved a little, within the box it had", false, false, to({0.3f, 0, 0}), {2.2f, 0, 0}, true},
        {"turned",
         false,
         false,
         [](GameObject& tank) {
             tank.transform()->setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
         },
         {0, 0, 1.5f},
         true},
        {"carried by its object", false, true, to({20, 0, 0}), {21.5f, 0, 0}, true},
        {"moved by its body's move after the shell's",
         false,
         false,
         [](GameObject& tank) {
             tank.GetComponent<Rigidbody>()->MovePosition({20, 0, 0});
         },
         {21.5f, 0, 0},
         true},
        {"a dynamic body moved by its transform", true, false, to({20, 0, 0}), {21.5f, 0, 0}, true},
        {"moved away", false, false, to({20, 0, 0}), {1.5f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        GameObject* tank = GameObject::Create("tank");
        GameObject* hull = tank;
        if (c.child) {
            hull = GameObject::Create("hull");
            hull->transform()->SetParent(tank->transform(), false);
        }
        hull->AddComponent<BoxCollider>()->setSize({4, 0.2f, 0.2f});
        auto* body = tank->AddComponent<Rigidbody>();
        body->setIsKinematic(!c.dynamic);
        body->useGravity = false;
        GameObject* ball = GameObject::Create("shell");
        ball->setLayer(2);
        ball->transform()->setPosition({0, 0, 10});
        auto* sphere = ball->AddComponent<SphereCollider>();
        sphere->setRadius(0.1f);
        sphere->isTrigger = true;
        auto* flight = ball->AddComponent<Rigidbody>();
        flight->setIsKinematic(true);
        auto* log = ball->AddComponent<ContactLog>();
        log->journal = &journal;
        log->step = &step;
        steps(3);
        EXPECT_TRUE(journal.empty()) << c.name;
        flight->MovePosition(c.onto);
        c.change(*tank);
        steps(1);
        const std::string enter = "0 shell TriggerEnter " + hull->name();
        EXPECT_EQ(std::find(journal.begin(), journal.end(), enter) != journal.end(), c.meets) << c.name;
        journal.clear();
        Object::DestroyImmediate(ball);
        Object::DestroyImmediate(tank);
    }
}

// A collider whose isTrigger changes while it touches ends the old kind of contact and begins the new.
TEST_F(ContactTest, ACollidingBallTurnedTriggerExitsTheCollisionAndEntersTheTrigger) {
    auto* sphere = ballOverGround(0.5f)->GetComponent<SphereCollider>();
    steps(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"0 ball CollisionEnter ground"}));
    journal.clear();
    sphere->isTrigger = true;
    steps(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"0 ball CollisionExit ground", "0 ball TriggerEnter ground"}));
    journal.clear();
    sphere->isTrigger = false;
    steps(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"0 ball TriggerExit ground", "0 ball CollisionEnter ground"}));
}

TEST_F(ContactTest, ForcesByModeAndConstraints) {
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->setPosition({0, 10, 20});
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    body->mass = 2;
    body->constraints = FreezePositionY | FreezeRotation;
    body->AddForce({2, 0, 0}, ForceMode::Impulse);
    body->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().z, 3.0f, 1e-4f);
    steps(9);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 10.0f);
    EXPECT_NEAR(ball->transform()->position().x, 0.2f, 1e-3f);
    EXPECT_EQ(ball->transform()->rotation(), glm::quat(1, 0, 0, 0));
    body->setIsKinematic(true);
    body->MovePosition({5, 5, 20});
    steps(1);
    EXPECT_EQ(ball->transform()->position(), glm::vec3(5, 5, 20));
}

// A sphere trigger flying past a turned box, a capsule and a sphere meets each while the shapes touch:
// the box turned an eighth of a turn about y meets it a step earlier and leaves a step later than one
// that is not turned would.
TEST_F(ContactTest, ASphereTriggerMeetsEachShapeWhileTheyTouch) {
    Object::DestroyImmediate(shell);
    Object::DestroyImmediate(wall);
    auto obstacle = [](const char* name, float lane) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition({2.5f, 0, lane});
        return go;
    };
    obstacle("box", 0)->AddComponent<BoxCollider>()->transform()->setRotation(
        glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    auto* capsule = obstacle("capsule", 10)->AddComponent<CapsuleCollider>();
    capsule->setRadius(0.5f);
    capsule->setHeight(2);
    obstacle("sphere", 20)->AddComponent<SphereCollider>()->setRadius(0.4f);
    for (float lane : {0.0f, 10.0f, 20.0f}) {
        GameObject* go = GameObject::Create("shell" + std::to_string(static_cast<int>(lane)));
        go->setLayer(2);
        auto* c = go->AddComponent<SphereCollider>();
        c->setRadius(0.25f);
        c->isTrigger = true;
        go->AddComponent<Rigidbody>()->setIsKinematic(true);
        auto* glide = go->AddComponent<Glide>();
        glide->lane = lane;
        auto* log = go->AddComponent<ContactLog>();
        log->journal = &journal;
        log->step = &glide->k;
    }
    steps(25);
    std::erase_if(journal, [](const std::string& line) { return line.find("Stay") != std::string::npos; });
    EXPECT_EQ(journal,
              (std::vector<std::string>{"8 shell0 TriggerEnter box", "9 shell10 TriggerEnter capsule",
                                        "10 shell20 TriggerEnter sphere", "16 shell20 TriggerExit sphere",
                                        "17 shell10 TriggerExit capsule", "18 shell0 TriggerExit box"}));
}

// A kinematic trigger flying past a dynamic body and a resting kinematic trigger meets each once,
// and each of them meets it: one Enter and one Exit a side.
TEST_F(ContactTest, AKinematicTriggerMeetsABodyAndAnotherKinematicTriggerOnce) {
    Object::DestroyImmediate(wall);
    auto logged = [&](GameObject* go) {
        auto* log = go->AddComponent<ContactLog>();
        log->journal = &journal;
        log->step = &step;
        return go;
    };
    GameObject* ball = logged(GameObject::Create("ball"));
    ball->transform()->setPosition({2.5f, 0, 0});
    ball->AddComponent<SphereCollider>()->setRadius(0.3f);
    ball->AddComponent<Rigidbody>()->useGravity = false;
    GameObject* mine = logged(GameObject::Create("mine"));
    mine->transform()->setPosition({5, 0, 0});
    mine->AddComponent<SphereCollider>()->isTrigger = true;
    mine->AddComponent<Rigidbody>()->setIsKinematic(true);
    steps(12);
    std::erase_if(journal, [](const std::string& line) { return line.find("Stay") != std::string::npos; });
    EXPECT_EQ(journal, (std::vector<std::string>{"5 shell TriggerEnter ball", "5 ball TriggerEnter shell",
                                                 "6 shell TriggerExit ball", "6 ball TriggerExit shell",
                                                 "9 shell TriggerEnter mine", "9 mine TriggerEnter shell",
                                                 "12 shell TriggerExit mine", "12 mine TriggerExit shell"}));
    EXPECT_EQ(ball->transform()->position(), glm::vec3(2.5f, 0, 0));  // a trigger does not push
}

// A kinematic trigger whose isTrigger is cleared is a solid that the body resting in it collides with.
TEST_F(ContactTest, AKinematicTriggerTurnedSolidCollidesWithTheBodyInIt) {
    ballOverGround(0.5f);
    Object::DestroyImmediate(wall);
    GameObject* zone = GameObject::Create("zone");
    zone->transform()->setPosition({0.6f, 0.5f, 0});
    auto* box = zone->AddComponent<BoxCollider>();
    box->setSize(glm::vec3(0.4f));
    box->isTrigger = true;
    zone->AddComponent<Rigidbody>()->setIsKinematic(true);
    auto* log = zone->AddComponent<ContactLog>();
    log->journal = &journal;
    log->step = &step;
    steps(3);
    std::erase_if(journal, [](const std::string& line) { return line.find("Stay") != std::string::npos; });
    EXPECT_EQ(journal, (std::vector<std::string>{"0 ball CollisionEnter ground", "0 ball TriggerEnter zone",
                                                 "0 zone TriggerEnter ball"}));
    journal.clear();
    box->isTrigger = false;
    steps(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"0 ball TriggerExit zone", "0 zone TriggerExit ball",
                                        "0 ball CollisionEnter zone", "0 zone CollisionEnter ball"}));
}

}  // namespace
