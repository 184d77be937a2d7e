#include "core/LogerOutTest.h"

#include "engine/Debug.h"

namespace game {

LogerOutTest::LogerOutTest()
    : listenerId_(engine::Debug::addListener([this](std::string_view message, engine::LogType type) {
          if (type != engine::LogType::Error) return;
          strLog.append(message);
          strLog.append("\r\n");
      })) {}

// The listener refers to this component, so it must not outlive it.
LogerOutTest::~LogerOutTest() {
    engine::Debug::removeListener(listenerId_);
}

}  // namespace game
