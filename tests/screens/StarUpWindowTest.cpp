#include "EquipWorld.h"
#include "engine/ui/Image.h"
#include "screens/upgrade_driver/StarUpWindow.h"

namespace game {
namespace {

class StarUpWindowTest : public EquipTest {};

// A window with no price step (no such equipment) shows no currency picture, not the template's blank
// image where the coin or crystal belongs.
TEST_F(StarUpWindowTest, AStarUpWithoutAPriceShowsNoCurrencyPicture) {
    const WindowParams params{{"equipno", std::string("9999")}};
    auto* w = open<StarUpWindow>(StarUpWindow::kName, &params);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->MoneyIcon.get(), nullptr);
    EXPECT_FALSE(w->MoneyIcon->enabled());
}

}  // namespace
}  // namespace game
