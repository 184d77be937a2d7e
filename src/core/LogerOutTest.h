#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace game {

// Development overlay: collects every error the engine logs, one per line.
class LogerOutTest : public engine::Component {
public:
    LogerOutTest();
    ~LogerOutTest() override;

    std::string strLog;

private:
    std::uint64_t listenerId_ = 0;
};

}  // namespace game
