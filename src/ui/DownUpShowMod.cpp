/*
 * Resets a pooled pop-up's scale when it is enabled and fills in whichever parts its layout has.
 */
#include "ui/DownUpShowMod.h"

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void DownUpShowMod::objEnable() {
    // The base class runs first; the scale is then set back to 1, whatever it was before.
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void DownUpShowMod::ReFreshData(const DownUpMsgInfo& info) {
    // The image is touched only if the message names a sprite.
    if (img && info.imgSprit) img->setSprite(*info.imgSprit);
    if (msg) msg->setText(info.msg);
    if (importantmsg) importantmsg->setText(info.importantmsg);
}

void DownUpShowMod::describe(engine::TypeBuilder<DownUpShowMod>& t) {
    t.field("img", &DownUpShowMod::img)
        .field("msg", &DownUpShowMod::msg)
        .field("importantmsg", &DownUpShowMod::importantmsg);
}

}  // namespace game
