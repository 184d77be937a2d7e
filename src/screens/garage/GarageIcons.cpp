/*
 * Loads garage icons by name and holds small lookups shared by the garage screens. An icon goes
 * through a name check and a sprite request and becomes visible again only in the callback.
 * Refused and missing icons are both reported through one set of texts already said, so repeated
 * refreshes do not flood the log.
 */
#include "screens/garage/GarageIcons.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataTankTree.h"
#include "engine/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/SDKLoader.h"

namespace game {

bool plainAssetName(const std::string& name) {
    // std::isalnum is undefined for negative values, which a plain char can hold in UTF-8 text;
    // the unsigned char parameter prevents that.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

void loadIcon(const engine::Ref<engine::ui::Image>& image, const std::string& bundle,
              const std::string& name) {
    auto* img = image.get();
    if (!img) return;
    img->setEnabled(false);
    if (!plainAssetName(name)) {
        logOnce("icon refused: " + bundle + "/" + name);
        return;
    }
    // The callback asks this Ref again, since the image may be gone by then.
    engine::Ref<engine::ui::Image> target = image;
    TankUtils::tkuGetSpriteHolderRes(
        bundle, name,
        [target, key = bundle + "/" + name](const TankUtils::SpritePtr& sprite) {
            if (!sprite) {
                logOnce("missing icon: " + key);
                return;
            }
            if (auto* i = target.get()) {
                i->setSprite(sprite->name);
                i->setEnabled(true);
            }
        },
        false);
}

const DataTankTreeItemInfo* tankTreeRow(const std::string& equipno) {
    const auto tree = DataAccessor::instance().getData<DataTankTree>("tanktree");
    if (!tree) return nullptr;
    // An exception from getData becomes null, so callers only test a pointer.
    try {
        return &tree->getData(equipno);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void showSdkMenu(bool show) {
    if (auto* sdk = SDKLoader::instance().curActive.get()) sdk->sdkShowMenu(show);
}

void logOnce(const std::string& text) {
    static std::set<std::string> said;
    if (said.insert(text).second) engine::Debug::LogWarning(text);
}

}  // namespace game
