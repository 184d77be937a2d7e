/*
 * Forwards to the engine's main phone object, returned by reference.
 */
#include "platform/AndroidUtil.h"

#include "engine/Phone.h"

namespace game {

engine::Phone& AndroidUtil::Activity() {
    return engine::Phone::main();
}

}  // namespace game
