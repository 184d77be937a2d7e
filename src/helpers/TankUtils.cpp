/*
 * Fetches assets out of named bundles, sums equipment properties from per-level lists, and decides
 * whether a battle may start or a shop entry may show. Bundle requests, including those for
 * sprites, flags and preloading, go through the two-name tkuGetObjectHolderRes. It answers at once
 * from a loaded bundle and otherwise hands over to TankLoader, so a callback may run before the
 * call returns. The nine property getters share propertySum, and the two shop checks share
 * canShowShop. The managers are looked up on each call and several may be absent, in which case
 * the function gives none, null or false, or does nothing.
 */
#include "helpers/TankUtils.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "base/Services.h"
#include "core/HelperConversions.h"
#include "core/ObjectCachePool.h"
#include "core/TurManger.h"
#include "data/ActivityService.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"
#include "net/Player.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/equip.h"
#include "resources/AssetBundleManager.h"
#include "resources/TankLoader.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

namespace json = boost::json;
using Parts = std::vector<std::shared_ptr<protocol::EquipPart>>;

// A bundle key or asset name from data or peers names an entry, never a path.
bool safeName(std::string_view name) {
    // Two dots are refused wherever they stand, so "a..b" fails as well as "../a". An empty name
    // passes here and has to be ruled out by the caller.
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for the negative values that a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A sprite made of an asset's PNG bytes, kept in the sprite library under `name`.
TankUtils::SpritePtr spriteOf(const TankUtils::Asset& bytes, const std::string& name) {
    if (!bytes) return nullptr;
    auto bitmap = engine::ui::Bitmap::decodePng(*bytes);
    if (!bitmap) return nullptr;
    auto texture = std::make_shared<engine::ui::Texture>();
    texture->name = name;
    texture->pixels = std::move(*bitmap);
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = name;
    // The size is read from the texture because the bitmap has been moved from by now.
    sprite->rect = engine::ui::Rect{0, 0, static_cast<float>(texture->pixels.width),
                                    static_cast<float>(texture->pixels.height)};
    sprite->texture = texture;
    engine::ui::SpriteLibrary::of(engine::Engine::current()).add(sprite);
    return sprite;
}

// Bundle key and asset name of a preload element: "bundle,asset", or one name for both.
std::pair<std::string, std::string> preloadEntry(const std::string& element) {
    // Only the first comma splits: "a,b,c" gives the bundle "a" and the asset "b,c".
    const auto comma = element.find(',');
    if (comma == std::string::npos) return {element, element};
    return {element.substr(0, comma), element.substr(comma + 1)};
}

// An empty list returns without a single progress call, so a caller must not wait for 1.0 to go
// on.
void preload(const std::string& group, bool unload, const std::function<void(float)>& callback) {
    const auto list = DataAccessor::instance().configGetData()->dtcGetPreloadMap(group);
    if (list.empty()) return;
    // The counter is shared because completions can arrive after this function has returned.
    auto done = std::make_shared<std::size_t>(0);
    const auto total = list.size();
    for (const auto& element : list) {
        const auto [bundle, asset] = preloadEntry(element);
        TankUtils::tkuGetObjectHolderRes(
            bundle, asset,
            [done, total, callback](const TankUtils::Asset&) {
                // An asset that came back as none counts too, so failures do not hold the progress
                // back. With four entries the callback gets 0.25, 0.5, 0.75 and 1.
                ++*done;
                if (callback) callback(static_cast<float>(*done) / static_cast<float>(total));
            },
            unload);
    }
}

// Element `index` of a per-level list, 0 when the list is too short or the element no number.
std::int32_t levelValue(const JsonValuePtr& list, std::int32_t index, bool& missing) {
    // The index counts from 0, so a list of three serves the levels 0 to 2. The flag is only ever
    // set, never cleared, which lets one flag collect the result of several calls.
    if (!list || !list->is_array() || index < 0 ||
        static_cast<std::size_t>(index) >= list->as_array().size()) {
        missing = true;
        return 0;
    }
    const json::value& v = list->as_array()[static_cast<std::size_t>(index)];
    // A null element is a plain 0 and does not raise the flag, unlike a list that is too short.
    return v.is_null() ? 0 : HelperConversions::hlpObjectToInt(v);
}

std::int32_t levelValue(const TextArray& list, std::int32_t index, bool& missing) {
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
        missing = true;
        return 0;
    }
    return HelperConversions::hlpObjectToInt((*list)[static_cast<std::size_t>(index)]);
}

// The member pointers choose which list is read from the equipment row and from the part rows, so
// one body serves each property. Example: an equipment list of 100, 120, 150 at level 1 gives 120,
// and a part list of 5, 10 at the part's own level 0 gives 5, so the sum is 125.
std::int32_t propertySum(const std::string& equipno, std::int32_t eqLv, const Parts* parts,
                         JsonValuePtr EquipInfo::*equipField, TextArray EquipPartInfo::*partField,
                         const char* property) {
    const auto& data = DataAccessor::instance();
    bool missing = false;
    std::int32_t sum = 0;
    if (const auto row = data.eqpGetData()->eqpGetEquip(equipno))
        sum += levelValue((*row).*equipField, eqLv, missing);
    else
        missing = true;
    if (parts) {
        for (const auto& part : *parts) {
            // A null part is skipped without a warning, while a part whose row is not found raises
            // the flag.
            if (!part) continue;
            const auto partRow = data.eqpPartGetData()->eqpGetEquipPart(part->id().value_or(""));
            if (partRow)
                sum += levelValue((*partRow).*partField, part->lv(), missing);
            else
                missing = true;
        }
    }
    // One warning covers the whole sum, however many lists fell short, and names the equipment
    // even when a part was the cause.
    if (missing)
        engine::Debug::LogWarning(fmt::format(
            "{} of {} at level {}: a list is missing or too short, counted as 0", property, equipno, eqLv));
    return sum;
}

// -1 counts as time left just like a positive number; 0 and other negative values do not.
bool hasTime(int seconds) {
    return seconds == -1 || seconds > 0;
}

}  // namespace

const std::map<std::string, std::string>& TankUtils::OldCountryToNewCode() {
    static const std::map<std::string, std::string> codes{{"uk", "gb"}};
    return codes;
}

void TankUtils::tkuGetObjectHolderRes(const std::optional<std::string>& bundleKey,
                                      const std::optional<std::string>& resName, AssetCallback callback,
                                      bool unload) {
    // Captures by reference, so it may only be used before this function returns. The loader's
    // lambda below copies the callback instead, since it can run later.
    auto call = [&](const Asset& asset) {
        if (callback) callback(asset);
    };
    // A missing or empty name is answered with none and no log line, whereas a refused name is
    // logged.
    if (!bundleKey || bundleKey->empty() || !resName || resName->empty()) return call(std::nullopt);
    // An asset name may name a file inside the bundle's folders ("Coating/camo_green"): it is only ever
    // looked up among the bundle's assets, so what it must not do is climb out of them.
    if (!safeName(*bundleKey) || !engine::isSafeRelativeName(*resName)) {
        engine::Debug::LogError(
            fmt::format("asset '{}' of bundle '{}' refused: not a plain name", *resName, *bundleKey));
        return call(std::nullopt);
    }
    const std::string key = lower(*bundleKey);
    auto& manager = AssetBundleManager::current();
    std::string error;
    bool isLoaded = false;
    // Only a bundle that is loaded and free of errors answers directly. If it lacks the asset, the
    // request still goes on to the loader.
    if (auto* bundle = manager.GetLoadedAssetBundle(key, error, isLoaded);
        bundle && isLoaded && error.empty()) {
        if (auto asset = bundle->getAsset(*resName)) return call(asset);
    }
    auto* loader = TankLoader::instance();
    if (!loader) return call(std::nullopt);
    loader->Load(
        key, *resName,
        [callback](bool success, const std::string&, const Asset& asset) {
            // The asset is passed on only when the loader reports success, so callers need to test
            // just for none.
            if (callback) callback(success ? asset : std::nullopt);
        },
        unload, false);
}

void TankUtils::tkuGetObjectHolderRes(std::string_view MixName, AssetCallback callback, bool unload) {
    const auto colon = MixName.find(':');
    // Without a colon the empty names lead to the none answer, so the callback still runs. Text
    // after a second colon is dropped: "a:b:c" asks for the asset "b" of the bundle "a".
    if (colon == std::string_view::npos)
        return tkuGetObjectHolderRes(std::nullopt, std::nullopt, std::move(callback), unload);
    const auto rest = MixName.substr(colon + 1);
    const auto second = rest.substr(0, rest.find(':'));
    tkuGetObjectHolderRes(std::string(MixName.substr(0, colon)), std::string(second), std::move(callback),
                          unload);
}

void TankUtils::tkuGetSpriteHolderRes(const std::string& bundleKey, const std::string& resName,
                                      SpriteCallback callback, bool unload) {
    tkuGetObjectHolderRes(
        bundleKey, resName,
        [callback, name = lower(bundleKey) + "/" + resName](const Asset& bytes) {
            if (callback) callback(spriteOf(bytes, name));
        },
        unload);
}

TankUtils::SpritePtr TankUtils::tkuGetLocalObjectHolderRes(const std::string& bundleKey,
                                                           const std::string& resName) {
    // The two parts are joined without a separator, so the key must bring its own slash, as "UI/"
    // does. This only looks in the library and loads nothing.
    return engine::ui::SpriteLibrary::of(engine::Engine::current()).sprite(bundleKey + resName);
}

void TankUtils::tkuLoadFlag(const std::optional<std::string>& country, SpriteCallback callback) {
    std::string code = country.value_or("");
    if (const auto it = OldCountryToNewCode().find(code); it != OldCountryToNewCode().end())
        code = it->second;
    // Serves both as the callback of the sprite request and as the direct answer for a code that
    // names no flag. It holds copies because the request may finish after this function has
    // returned. An empty code is not reported as a failed flag.
    auto fallback = [code, callback](const SpritePtr& sprite) {
        if (sprite) {
            if (callback) callback(sprite);
            return;
        }
        if (!code.empty())
            StatisticsManager::OnEvent(StatisticsManager::StatisticsEvents::EVENT_LOADER_FLAG_FAILED,
                                       {{"country", code}});
        if (callback) callback(tkuGetLocalObjectHolderRes("UI/", "UnKnow"));
    };
    // Country codes come from other players: only two letters name a flag asset.
    const bool twoLetters = code.size() == 2 && std::all_of(code.begin(), code.end(),
                                                            [](unsigned char c) { return std::isalpha(c); });
    // Codes such as "usa" or "d1" get the built-in sprite without any bundle request.
    if (!twoLetters) return fallback(nullptr);
    // The flag assets are named in lower case; the game data's codes are upper case.
    std::string asset(code);
    std::transform(asset.begin(), asset.end(), asset.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    tkuGetSpriteHolderRes("flags", asset, fallback, false);
}

void TankUtils::tkuPreloadObjects(std::function<void(float)> callback) {
    // These two are requested outside the configured list and without a callback, so they do not
    // count towards the progress.
    tkuGetObjectHolderRes(std::string("tankhidematerial"), std::string("tankhidematerial"), nullptr, false);
    tkuGetObjectHolderRes(std::string("change_turret"), std::string("change_turret"), nullptr, false);
    preload("battle", true, callback);
}

void TankUtils::tkuPreloadGarageObjects(std::function<void(float)> callback) {
    preload("garage", false, callback);
}

// Gives null when there is no pool. Without a fire tag the pooled object keeps whatever parent the
// pool left it with.
engine::GameObject* TankUtils::tkuLoadBullet(engine::Transform* fireTag, const std::string& bulletKey,
                                             engine::GameObject* bullet) {
    auto* pool = ObjectCachePool::instance();
    if (!pool) return nullptr;
    auto* go = pool->ocpNew(bulletKey, bullet, fireTag, glm::vec3(0.0f));
    if (go && fireTag) go->transform()->SetParent(fireTag, false);
    return go;
}

// The name is used as the method's suffix, as the field in both EquipInfo and EquipPartInfo, and
// as the text in the warning. A new property therefore needs a field of the same name in both
// structs and a declaration in the header.
#define GAME_TKU_PROPERTY(name)                                                                  \
    std::int32_t TankUtils::tkuGet##name(const std::string& equipno, std::int32_t eqLv,          \
                                         const Parts* parts) {                                   \
        return propertySum(equipno, eqLv, parts, &EquipInfo::name, &EquipPartInfo::name, #name); \
    }
GAME_TKU_PROPERTY(firerange)
GAME_TKU_PROPERTY(fireinterval)
GAME_TKU_PROPERTY(attack)
GAME_TKU_PROPERTY(hit)
GAME_TKU_PROPERTY(turretrotation)
GAME_TKU_PROPERTY(armor)
GAME_TKU_PROPERTY(healthpoint)
GAME_TKU_PROPERTY(speed)
GAME_TKU_PROPERTY(chassisrotation)
#undef GAME_TKU_PROPERTY

void TankUtils::tkuSetPaintTexture(engine::Material* chassis, engine::Material* turret,
                                   const std::string& paintTexture) {
    // Either material may be null, and one without "_Detail" is left as it is.
    for (auto* m : {chassis, turret})
        if (m && m->HasProperty("_Detail")) m->SetTexture("_Detail", paintTexture);
}

void TankUtils::tkuSetPaintColor(engine::Material* chassis, engine::Material* turret, glm::vec4 color) {
    // The test is for "_Detail" although "_Color" is written, so the colour reaches just those
    // materials that also take a paint texture.
    for (auto* m : {chassis, turret})
        if (m && m->HasProperty("_Detail")) m->SetColor("_Color", color);
}

void TankUtils::tkuDestroy(engine::Object* go, bool isAssets) {
    if (!go) return;
    if (isAssets)
        engine::Object::DestroyImmediate(go);
    else
        engine::Object::Destroy(go);
}

void TankUtils::tkuSetLayer(engine::GameObject* go, bool, int layer) {
    if (!go) return;
    for (auto* t : go->GetComponentsInChildren<engine::Transform>(false)) t->gameObject()->setLayer(layer);
}

glm::vec3 TankUtils::tkuGetCurrentGroupPoint(glm::vec3 position) {
    engine::RaycastHit hit;
    // From a height of 10, ground at 3 is within reach and gives 3.001, while ground at 1 is 9
    // away and leaves the point at 10.
    if (engine::Physics::Raycast(position, glm::vec3(0, -1, 0), hit, 8.0f,
                                 engine::Physics::DefaultRaycastLayers))
        return hit.point + glm::vec3(0, 0.001f, 0);
    return position;
}

void TankUtils::tkuGoBattleLimitByUseEquip(const std::function<void()>& NoLimitMethod) {
    auto* services = ModuleServices::current();
    if (!services) return;
    const auto pieces = EquipCaster::eqcGetCurTankEquips(true);
    // Without exactly three non-null pieces neither the window nor NoLimitMethod follows, so the
    // call ends silently.
    if (!pieces || pieces->size() != 3) return;
    for (const auto& piece : *pieces)
        if (!piece) return;
    for (const auto& piece : *pieces) {
        // Only a time of exactly 0 counts as run out, so -1 passes. The first such piece ends the
        // check, which keeps it to one window at most; during the tutorial nothing is shown, yet
        // the battle is still held back.
        if (services->eqcHandle.eqcGetLeftTime(piece->equipno().value_or("")) == 0) {
            if (!TurManger::instance().isTuring) {
                UIManager::ShowRequest request;
                request.winType = WindowType::WT_WINDOW;
                request.tweenType = TweenType::ZOOM;
                request.pointwhere = true;
                UIManager::UIMShowWindow("EquipOverTimeWindow", nullptr, request);
            }
            return;
        }
    }
    if (NoLimitMethod) NoLimitMethod();
}

namespace {

// Shown while the player holds time on what the entry sells, or a festival sale still offers it.
bool canShowShop(const std::string& shopno,
                 const std::function<int(ModuleServices&, const std::string&)>& leftTime) {
    auto* services = ModuleServices::current();
    if (!services) return false;
    const auto row = DataAccessor::instance().shopGetData()->datGetShopInfo(shopno);
    // A missing shop row skips the time check but not the festival check below, which works from
    // the shop number alone.
    if (row && hasTime(leftTime(*services, row->itemNo))) return true;
    return Services::current().get<ActivityService>().canBuyFestivalTime(shopno);
}

}  // namespace

bool TankUtils::tkuCanShowShopEquip(const std::string& shopno) {
    return canShowShop(shopno,
                       [](ModuleServices& s, const std::string& n) { return s.eqcHandle.eqcGetLeftTime(n); });
}

bool TankUtils::tkuCanShowShopSkin(const std::string& shopno) {
    // Differs from the equipment check only in reading the row's item number as a skin and asking
    // the skin service for its time.
    return canShowShop(
        shopno, [](ModuleServices& s, const std::string& n) { return s.skinHandle.skinGetLeftTime(n); });
}

std::string TankUtils::tkuGetTmpFolder() {
    const std::string folder = engine::Application::persistentDataPath() + "/temp";
    std::error_code ec;
    // The error code form keeps a failure from throwing. The path is returned either way, so a
    // caller finds out only when it opens a file there; a folder that already exists is no error.
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace game
