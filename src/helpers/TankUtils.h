#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Material;
class Object;
class Transform;
namespace ui {
class Graphic;
struct Sprite;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class EquipPart;
}

namespace game {

// The tank-side helper family: one asset from a named bundle, flags, preloading, the property sums of
// equipment and parts, paint, layers, the ground under a point and the checks before battles and
// shop listings.
struct TankUtils {
    // An asset as the bundles hold it: its bytes, or none.
    using Asset = std::optional<std::string>;
    using AssetCallback = std::function<void(const Asset&)>;
    using SpritePtr = std::shared_ptr<const engine::ui::Sprite>;
    using SpriteCallback = std::function<void(const SpritePtr&)>;

    // Old country codes to the names of their flag assets.
    static const std::map<std::string, std::string>& OldCountryToNewCode();

    // The asset `resName` of the bundle `bundleKey` (matched in lower case): at once when the bundle is
    // loaded, else through the loader; the callback runs exactly once, with none when there is no such
    // asset. A bundle key that holds a path separator or "..", and an asset name that would climb out of its
    // bundle (".." parts, a leading "/", a backslash), are refused (none, logged).
    static void tkuGetObjectHolderRes(const std::optional<std::string>& bundleKey,
                                      const std::optional<std::string>& resName, AssetCallback callback,
                                      bool unload);
    // The same with "bundle:asset".
    static void tkuGetObjectHolderRes(std::string_view MixName, AssetCallback callback, bool unload);
    // The holder for a sprite: the asset's PNG image, kept in the sprite library as "<bundle>/<name>".
    static void tkuGetSpriteHolderRes(const std::string& bundleKey, const std::string& resName,
                                      SpriteCallback callback, bool unload);
    // A sprite shipped with the application at `bundleKey` + `resName`, or null.
    static SpritePtr tkuGetLocalObjectHolderRes(const std::string& bundleKey, const std::string& resName);
    // The sprite of a country's flag: a two-letter code names an asset of "flags"; anything else, and a
    // flag that is missing, gives the built-in "UI/UnKnow".
    static void tkuLoadFlag(const std::optional<std::string>& country, SpriteCallback callback);
    // Warms the battle and garage assets of the configured preload lists; the progress callback gets
    // completions / list length after each completion.
    static void tkuPreloadObjects(std::function<void(float)> callback);
    static void tkuPreloadGarageObjects(std::function<void(float)> callback);
    static engine::GameObject* tkuLoadBullet(engine::Transform* fireTag, const std::string& bulletKey,
                                             engine::GameObject* bullet);

    // An equipment's property at its level plus its parts' at theirs.
    static std::int32_t tkuGetfirerange(const std::string& equipno, std::int32_t eqLv,
                                        const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);
    static std::int32_t tkuGetfireinterval(
        const std::string& equipno, std::int32_t eqLv,
        const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);
    static std::int32_t tkuGetattack(const std::string& equipno, std::int32_t eqLv,
                                     const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);
    static std::int32_t tkuGethit(const std::string& equipno, std::int32_t eqLv,
                                  const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);
    static std::int32_t tkuGetturretrotation(
        const std::string& equipno, std::int32_t eqLv,
        const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);
    static std::int32_t tkuGetarmor(const std::string& equipno, std::int32_t eqLv,
                                    const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);
    static std::int32_t tkuGethealthpoint(const std::string& equipno, std::int32_t eqLv,
                                          const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);
    static std::int32_t tkuGetspeed(const std::string& equipno, std::int32_t eqLv,
                                    const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);
    static std::int32_t tkuGetchassisrotation(
        const std::string& equipno, std::int32_t eqLv,
        const std::vector<std::shared_ptr<protocol::EquipPart>>* equipPart);

    static void tkuSetPaintTexture(engine::Material* chassisPaintMaterial,
                                   engine::Material* turretPaintMaterial, const std::string& paintTexture);
    static void tkuSetPaintColor(engine::Material* chassisPaintMaterial,
                                 engine::Material* turretPaintMaterial, glm::vec4 color);
    static void tkuDestroy(engine::Object* go, bool isAssets);
    // The layer on the object and its active descendants.
    static void tkuSetLayer(engine::GameObject* go, bool isDeep, int layer);
    // Culls (or draws again) the UI graphics of an object and its active descendants, or of a list.
    static void tkuSetCanvasRenderCull(engine::GameObject* go, bool isCull);
    static void tkuSetCanvasRenderCull(const std::vector<engine::ui::Graphic*>& crMap, bool isCull);
    // The point 0.001 above the ground within 8 units below `position`, or `position` itself.
    static glm::vec3 tkuGetCurrentGroupPoint(glm::vec3 position);
    // Runs `NoLimitMethod` when the current tank's three pieces all have time left; otherwise the
    // expired-equipment window (outside the tutorial).
    static void tkuGoBattleLimitByUseEquip(const std::function<void()>& NoLimitMethod);
    static bool tkuCanShowShopEquip(const std::string& shopno);
    static bool tkuCanShowShopSkin(const std::string& shopno);
    // "<persistent data>/temp", created when missing.
    static std::string tkuGetTmpFolder();
    static void tkuResetUIFont() {}
};

}  // namespace game
