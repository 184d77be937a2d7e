/*
 * Adds, invokes and removes listeners on an event that carries a text and a notice callback.
 */
#include "core/CallbackEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(CallBackEvent_S_Mb, PassesTextAndNoticeToEachListener) {
    CallBackEvent_S_Mb event;
    std::vector<std::string> seen;
    // Kept in a variable because the same listener is handed to RemoveListener later.
    CallBackEvent_S_Mb::Listener first = [&](std::string p, Callback<bool> notice) {
        seen.push_back("first:" + p);
        notice(true);
    };
    event.AddListener(first);
    event.AddListener([&](std::string p, Callback<bool>) { seen.push_back("second:" + p); });
    // A null listener does no harm: Invoke still reaches just the two real ones.
    event.AddListener(nullptr);
    std::vector<bool> notices;
    event.Invoke("tab", [&](bool v) { notices.push_back(v); });
    EXPECT_EQ(seen, (std::vector<std::string>{"first:tab", "second:tab"}));
    EXPECT_EQ(notices, (std::vector<bool>{true}));

    event.RemoveListener(first);
    seen.clear();
    // The notice may be null here, since the remaining listener does not call it.
    event.Invoke("x", nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"second:x"}));
}

}  // namespace
}  // namespace game
