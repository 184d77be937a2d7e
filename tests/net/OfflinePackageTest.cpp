/*
 * Checks through the shared instance that a command has at most one handler, and that sending or
 * unregistering without one is harmless.
 */
#include "net/OfflinePackage.h"

#include <gtest/gtest.h>

#include "protocol/codec/commands.h"

namespace game {
namespace {

using C = protocol::Commands;

TEST(OfflinePackageTest, RegisterReplaceUnregisterAndFini) {
    OfflinePackage& offline = OfflinePackage::instance();
    std::vector<int> calls;
    offline.registerEvent(C::MSG_ROOM_IN, [&calls](const auto&) { calls.push_back(1); });
    offline.registerEvent(C::MSG_ROOM_IN, [&calls](const auto&) { calls.push_back(2); });
    offline.sendEvent(C::MSG_ROOM_IN, nullptr);
    // Just one call, with 2: the second registration replaced the first instead of joining it.
    EXPECT_EQ(calls, std::vector<int>{2});
    offline.unregisterEvent(C::MSG_ROOM_IN);
    offline.unregisterEvent(C::MSG_ROOM_IN);
    EXPECT_NO_THROW(offline.sendEvent(C::MSG_ROOM_IN, nullptr));
    EXPECT_EQ(calls.size(), 1u);

    // A handler that removes itself while it answers is safe; fini leaves no handler at all.
    offline.registerEvent(C::MSG_ROOM_HIT, [&](const auto&) { offline.unregisterEvent(C::MSG_ROOM_HIT); });
    offline.sendEvent(C::MSG_ROOM_HIT, nullptr);
    // Left registered on purpose, so the check after onFiniModules shows that fini itself removed
    // it.
    offline.registerEvent(C::MSG_ROOM_FIRE, [](const auto&) {});
    OfflinePackage::onFiniModules();
    EXPECT_FALSE(offline.hasHandler(C::MSG_ROOM_FIRE));
}

}  // namespace
}  // namespace game
