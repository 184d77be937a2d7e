/*
 * Serves the scripts' asset requests, sending each to the template library, the sprite host, the
 * audio manager or the flag service. A script function passed in travels inside the load's
 * callback and comes back through complete(), where it is called and released. Bundle names are
 * lower-cased on the way in, while asset names passed on their own go on as given. The text reader
 * and the object cache calls at the end take no script function and answer directly.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Services.h"
#include "core/ObjectCachePool.h"
#include "data/HelperService.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "lua/LuaHelper.h"
#include "lua/LuaHelperHost.h"
#include "lua/LuaRef.h"
#include "lua/Util.h"
#include "resources/AudioManager.h"
#include "resources/TemplateLibrary.h"

namespace game {
namespace {

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative char
    // values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Hands the loaded value (nil for a failed load) to the script function and releases it.
void complete(const LuaHelper::Callback& function, const LuaValue& loaded) {
    // A released function is skipped, so a load that reports twice still calls the script once.
    if (!function || function->released()) return;
    Util::CallMethodP(function, loaded);
    function->Release();
}

LuaHelperHost::NameCallback completion(LuaHelper::Callback function) {
    return [function = std::move(function)](const std::optional<std::string>& name) {
        complete(function, LuaValue(name));
    };
}

void loadTemplate(const std::string& bundle, const std::string& asset, LuaHelper::Callback function) {
    TemplateLibrary::current().load(lowered(bundle), asset,
                                    [function = std::move(function)](engine::GameObject* loaded) {
                                        complete(function, LuaValue(loaded));
                                    });
}

LuaHelperHost& host() {
    return Services::current().get<LuaHelperHost>();
}

}  // namespace

void LuaHelper::LoadUIPrefab(const std::string& bundle, const std::string& asset, Callback function) {
    loadTemplate(bundle, asset, std::move(function));
}

// For native callers: `done` receives the library's result directly, as there is no script
// function to release.
void LuaHelper::LoadUIPrefab(const std::string& bundle, const std::string& asset,
                             std::function<void(engine::GameObject*)> done) {
    TemplateLibrary::current().load(lowered(bundle), asset, std::move(done));
}

void LuaHelper::LoadPrefab(const std::string& bundle, const std::string& asset, Callback function) {
    loadTemplate(bundle, asset, std::move(function));
}

void LuaHelper::LoadUISprite(const std::string& bundle, const std::string& asset, Callback function) {
    host().loadSprite(lowered(bundle), asset, completion(std::move(function)));
}

void LuaHelper::LoadMixUISprite(const std::string& spriteName, Callback function) {
    // The whole "bundle:asset" name is lower-cased, so here the asset half changes too: "UI:Icon"
    // goes out as "ui:icon".
    host().loadMixSprite(lowered(spriteName), completion(std::move(function)));
}

void LuaHelper::LoadTexture(const std::string& bundle, const std::string& asset, Callback function) {
    host().loadTexture(lowered(bundle), asset, completion(std::move(function)));
}

void LuaHelper::LoadAudioClip(const std::string& bundle, const std::string& asset, Callback function) {
    AudioManager* audio = AudioManager::instance();
    // Without an audio manager the function is completed with nil at once, so the script still
    // gets its answer.
    if (!audio) return complete(function, LuaValue());
    audio->loadClipFor(lowered(bundle), asset, [function = std::move(function)](AudioClipPtr clip) {
        complete(function, LuaValue(std::move(clip)));
    });
}

void LuaHelper::LoadFlag(const std::optional<std::string>& country, Callback function) {
    Services::current().get<HelperService>().loadFlag(
        country, [function = std::move(function)](const std::string& sprite) {
            // An empty sprite name becomes nil, so scripts can test for a missing flag as for a
            // failed load.
            complete(function, sprite.empty() ? LuaValue() : LuaValue(sprite));
        });
}

// Takes `path` without its extension and reads the first of .txt, .bytes and .json that exists:
// with "a.bytes" and "a.json" present, "a" gives the text of "a.bytes". A refused name, a missing
// file and an empty file all give an empty string.
std::string LuaHelper::LoadTextFromResources(const std::string& path) {
    if (!engine::isSafeRelativeName(path)) return {};
    for (const char* extension : {".txt", ".bytes", ".json"}) {
        const std::filesystem::path file =
            engine::Application::streamingAssetsPath() + "/" + path + extension;
        // With the error code overload a file system error does not throw; that candidate just
        // counts as absent.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return {};
}

std::optional<std::string> LuaHelper::GetVipSmallIconSprite(int vip) {
    return host().vipSmallIconSprite(vip);
}

ObjectCache* LuaHelper::ObjectCacheNew(const std::string& key, engine::GameObject* templateObj,
                                       engine::Transform* parent, glm::vec3 localPosition) {
    auto* pool = ObjectCachePool::instance();
    // Null when there is no pool.
    return pool ? pool->ocpNewDefault(key, templateObj, parent, localPosition) : nullptr;
}

void LuaHelper::ObjectCacheStore(ObjectCache* object) {
    if (auto* pool = ObjectCachePool::instance()) pool->Store(engine::Ref<ObjectCache>(object), false);
}

}  // namespace game
