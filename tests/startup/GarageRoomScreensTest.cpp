#include <gtest/gtest.h>

#include "core/EngineWorld.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "screens/garage/GaragePanel.h"
#include "startup/ComponentTypes.h"
#include "startup/GarageRoomScreens.h"
#include "support/SampleUiRoot.h"
#include "ui/InformWindow.h"
#include "ui/UIManager.h"

namespace game {
namespace {

class GarageRoomScreensTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        DataAccessor::instance().loadDataText(readSampleData());  // the team window reads the settings
        ASSERT_NE(openSampleUiRoot(), nullptr);
    }
    GarageRoomScreens screens;
};

// The team and room services read the window manager and the garage, and open through them.
TEST_F(GarageRoomScreensTest, TheServicesReadAndOpenThroughTheWindowManager) {
    EXPECT_EQ(screens.currentPanelName(), "");
    EXPECT_EQ(screens.topWindowName(), "");
    GaragePanel::windowReady = true;
    EXPECT_TRUE(screens.garageWindowReady());
    GaragePanel::windowReady = false;
    EXPECT_FALSE(screens.garageWindowReady());

    // The team window is asked for by name through the window manager.
    engine::LogCapture log;
    screens.openFormTeamWindow(true);
    frame();
    EXPECT_TRUE(log.contains("open FormTeamWindow, host yes"));
    EXPECT_TRUE(UIManager::UIMIsOpened("FormTeamWindow"));
    screens.closeWindow("FormTeamWindow", true);
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened("FormTeamWindow"));

    bool confirmed = false, gaveUp = false;
    screens.askQuestion(
        "Go on?", "Yes", [&] { confirmed = true; }, [&] { gaveUp = true; });
    auto* go = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(screens.topWindowName(), "InformWindow");
    auto* inform = go->GetComponent<InformWindow>();
    EXPECT_EQ(inform->InformText->text(), "Go on?");
    inform->CloseBtnMethod();
    frame();
    EXPECT_TRUE(gaveUp);
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(screens.topWindowName(), "");
}

// The own tank's rebirth closes by the empty name every window, the killed window among them.
TEST_F(GarageRoomScreensTest, AnEmptyNameClosesEveryWindow) {
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow("BuffInforWindow", nullptr, request);
    screens.askQuestion(
        "Go on?", "Yes", [] {}, [] {});
    ASSERT_EQ(UIManager::instance()->windowStack.size(), 2u);
    screens.closeWindow("", false);
    frame();
    EXPECT_TRUE(UIManager::instance()->windowStack.empty());
    EXPECT_EQ(screens.topWindowName(), "");
}

}  // namespace
}  // namespace game
