/*
 * Checks that Lua scripts can reach native components and that the limits of the native side still
 * hold there. The fixture registers the component types and script classes, then hands one share
 * component and one trigger helper to the script, which keeps them in the globals S and F. Tests
 * run short Lua expressions against these globals and read the effect from the C++ objects.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "battle/flow/FunctionTriggerHelper.h"
#include "battle/flow/cameras/CameraShare.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/TankServices.h"
#include "engine/Camera.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaFixture.h"
#include "startup/ComponentTypes.h"

namespace game {
namespace {

// Scripts reach the share picture, the named requests and the follow camera's scope view.
class ScriptEntriesTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        // The script classes are provided before start runs the first script, so they are in place
        // when the Lua side looks for them.
        world->facility<Services>().provide<ScriptClasses>(std::make_shared<TankScriptClasses>());
        share = engine::GameObject::Create("Share")->AddComponent<CameraShare>();
        helper = engine::GameObject::Create("Functions")->AddComponent<FunctionTriggerHelper>();
        helper->eventNames = {"open"};
        helper->triggerEvents.resize(1);
        helper->triggerEvents[0].AddListener([this](const engine::Argument&) { ++opened; });
        start(R"(function Keep(s, f) S = s; F = f end)");
        // Both are passed as engine::Object pointers, the common base, and the script keeps them
        // for the later expressions.
        lua->CallFunctionP("Keep", static_cast<engine::Object*>(share), static_cast<engine::Object*>(helper));
    }
    CameraShare* share = nullptr;
    FunctionTriggerHelper* helper = nullptr;
    int opened = 0;
};

TEST_F(ScriptEntriesTest, TheSharePictureIsSetUpFromScriptsWithinItsLimits) {
    // pcall yields true when the function raised no error, so this asserts that all three
    // assignments were accepted.
    EXPECT_TRUE(eval<bool>("pcall(function() S.picwidth = 320; S.isaddlogo = false; S.offsetx = 4 end)"));
    EXPECT_EQ(share->picwidth, 320);
    EXPECT_FALSE(share->isaddlogo);
    EXPECT_EQ(share->offsetx, 4);
    // The outcome of the call is not checked here; what counts is that the defaults 400 and 1
    // survive.
    eval<bool>("pcall(function() S.picheigh = 0; S.depth = 5000 end)");
    EXPECT_EQ(share->picheigh, 400);
    EXPECT_EQ(share->depth, 1);
    // The file stays where the client keeps it.
    EXPECT_TRUE(eval<bool>("S.savepath:find('shareicon.jpg', 1, true) ~= nil"));
    // A script can read the path but not replace it: the assignment raises an error, which pcall
    // turns into false.
    EXPECT_FALSE(eval<bool>("pcall(function() S.savepath = '/etc/passwd' end)"));
    EXPECT_NE(share->savepath(), "/etc/passwd");
}

TEST_F(ScriptEntriesTest, ANamedRequestAndTheScopeSwitchReachTheirComponents) {
    // The function is called on the spot and returns true because eval needs a value. The helper
    // has no entry called shut, so opened stays at 1.
    eval<bool>("(function() F:attemptTrigger('open'); F:attemptTrigger('shut'); return true end)()");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(eval<bool>("Ostrevel.LuaHelper.CameraSmoothFollowcsfSwitchScope(true)"));  // no camera yet
    auto* go = engine::GameObject::Create("Main Camera");
    // The switch answered false while no camera existed, so this object carries the main camera
    // tag as well as the follow component. The frame lets both start before the script asks again.
    go->setTag(engine::Camera::MainCameraTag);
    go->AddComponent<engine::Camera>();
    auto* follow = go->AddComponent<CameraSmoothFollow>();
    frame();
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.CameraSmoothFollowcsfSwitchScope(true)"));
    EXPECT_TRUE(follow->curScope);
}

}  // namespace
}  // namespace game
