#include <gtest/gtest.h>

#include <string>

#include "resources/PlatformConfigInfo.h"

namespace game {
namespace {

// The control mode the settings take as their default: a reply that names none keeps the simple
// one-hand scheme instead of switching a fresh run to two-hand controls.
TEST(PlatformConfigInfo, ControlModeIsTheRepliesOrTheSimpleScheme) {
    struct Case {
        std::string mode;  // the member as it stands in the reply, empty for none
        int expected;
    };
    for (const Case& c : {Case{"", 1}, Case{R"("mode":0,)", 0}, Case{R"("mode":1,)", 1}}) {
        const auto config = PlatformConfigInfo::LoadConfig("{" + c.mode + R"("code":0,"langs":["en"]})");
        EXPECT_EQ(config.mode, c.expected) << c.mode;
    }
}

}  // namespace
}  // namespace game
