/*
 * Start invokes one binding by reviewstate; other values, or an absent loader or config, invoke
 * neither.
 */
#include "ui/ReviewStateCallback.h"

#include "resources/TankLoader.h"

namespace game {

void ReviewStateCallback::Start() {
    const TankLoader* loader = TankLoader::instance();
    if (!loader || !loader->ptConfig) return;
    if (loader->ptConfig->reviewstate == 1)
        ReviewCallbacks.Invoke();
    else if (loader->ptConfig->reviewstate == 0)
        UnReviewCallbacks.Invoke();
}

}  // namespace game
