/*
 * Supplies a preload coroutine that ends without suspending or calling its callback.
 */
#include "battle/flow/IdleGameFrame.h"

namespace game {

engine::Routine IdleGameFrame::gfPreload(Callback<float>) {
    co_return;
}

}  // namespace game
