/*
 * Checks that a component collects the text of error log entries, each closed by a carriage return
 * and line feed, and leaves out warnings, notes and exceptions. Destroying it must also end its
 * listening to the log.
 */
#include "core/LogerOutTest.h"

#include "EngineWorld.h"

namespace game {
namespace {

class LogerOutTestTest : public EngineWorld {};

TEST_F(LogerOutTestTest, CollectsErrorsOnly) {
    auto* overlay = world->createObject("Log")->AddComponent<LogerOutTest>();
    engine::Debug::LogError("first failure");
    engine::Debug::LogWarning("a warning");
    engine::Debug::Log("a note");
    engine::Debug::write(engine::LogType::Exception, "an exception");
    engine::Debug::LogError("second");
    EXPECT_EQ(overlay->strLog, "first failure\r\nsecond\r\n");

    engine::Object::DestroyImmediate(overlay->gameObject());
    engine::Debug::LogError("after the overlay is gone");  // must not reach a destroyed component
}

}  // namespace
}  // namespace game
