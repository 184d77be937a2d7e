/*
 * Presses and releases a buff icon over the sample UI and checks when its information window opens
 * and closes. The item data and the UI root must be ready before the button is used.
 */
#include <gtest/gtest.h>

#include <any>

#include "battle/tanks/buffs/UserBuffButtonMethod.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/GameObject.h"
#include "support/SampleUiRoot.h"
#include "support/SampleWorld.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// A player buff's icon over the sample UI root.
class UserBuffButtonMethodTest : public SampleWorld {
protected:
    void SetUp() override {
        SampleWorld::SetUp();
        DataAccessor::instance().loadDataText(
            readSampleData());  // the information window reads the item's row
        // A fatal failure in SetUp makes the framework skip the test body, so no press runs
        // without a root.
        ASSERT_NE(openSampleUiRoot(), nullptr);
        button = engine::GameObject::Create("BuffIcon")->AddComponent<UserBuffButtonMethod>();
        button->ItemNo = "4003";
        button->EndTime = 30;
    }
    static bool infoOpen() { return UIManager::UIMIsOpened(UserBuffButtonMethod::kWindowName); }

    UserBuffButtonMethod* button = nullptr;
    engine::ui::PointerEventData pointer;
};

TEST_F(UserBuffButtonMethodTest,
       HeldDownItShowsTheItemsInformationAndReleasedItClosesItUnlessAnotherIsOnTop) {
    button->OnPointerDown(pointer);
    ASSERT_TRUE(infoOpen());
    EXPECT_EQ(UIManager::UIMGetCurrentTopUI(true)->name(), "BuffInforWindow");
    button->OnPointerUp(pointer);
    // Closing may take some time, so half a second passes before the window is looked for.
    run(0.5);
    EXPECT_FALSE(infoOpen());

    button->OnPointerDown(pointer);
    // The notice now lies on top, so the release must leave the information window open beneath
    // it.
    UIManager::UIMShowInformWindow({{"informtext", std::string("notice")}});
    ASSERT_NE(UIManager::UIMGetCurrentTopUI(true)->name(), "BuffInforWindow");
    button->OnPointerUp(pointer);
    run(0.5);
    EXPECT_TRUE(infoOpen()) << "releasing over another window closes nothing";
}

}  // namespace
}  // namespace game
