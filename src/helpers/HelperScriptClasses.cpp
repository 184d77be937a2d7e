/*
 * Gives Lua scripts access to static members of TankUtils, Localization, ClientConfig and
 * TimerManager. The adapters keep to the Lua C function contract: arguments are read from the
 * stack by index, a core function is called, and the returned int says how many results were
 * pushed. Adapters that share a signature are templates over the core function, and bindClasses
 * ties every adapter to the name scripts use. Script callbacks are captured by value in the C++
 * callbacks and tested before each use, because the script side may have released them in the
 * meantime.
 */
#include "helpers/HelperScriptClasses.h"

#include <lua.hpp>

#include "core/ClientConfig.h"
#include "core/PingInfo.h"
#include "core/TimerManager.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "helpers/CoreScriptClasses.h"
#include "helpers/TankUtils.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"
#include "lua/Util.h"
#include "protocol/account_items/equip.h"

namespace game {
namespace {

using namespace luaarg;

// Accepts either a game object or one of its components, which stands for the object it sits on. A
// null or any other kind of object fails both casts and gives nullptr, which callers pass on to
// TankUtils as it is.
engine::GameObject* gameObjectAt(lua_State* L, int index) {
    engine::Object* object = LuaObjects::to(L, index);
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go;
    auto* component = dynamic_cast<engine::Component*>(object);
    return component ? component->gameObject() : nullptr;
}

int setCanvasRenderCull(lua_State* L) {
    TankUtils::tkuSetCanvasRenderCull(gameObjectAt(L, 1), boolean(L, 2));
    return 0;
}
// (equipno, level, parts): the parts an array of part records, or nil for the row's own.
using PartList = std::vector<std::shared_ptr<protocol::EquipPart>>;
// Get is a template argument, so each tank property gets its own plain int(lua_State*) function
// without captured state. An absent list and an empty one mean different things to Get: the first
// arrives as nullptr, the second as a pointer to an empty vector.
template <std::int32_t (*Get)(const std::string&, std::int32_t, const PartList*)>
int tankProperty(lua_State* L) {
    // Lives on this stack frame, so the pointer handed to Get is good only until that call
    // returns.
    PartList parts;
    const auto list = table(L, 3);
    // Elements that are not EquipPart records are skipped without an error, so a table of three
    // elements may yield fewer parts.
    if (list)
        for (const LuaValue& element : Util::arrayOf(*list))
            if (const auto* record = element.as<std::shared_ptr<protocol::Message>>())
                if (auto part = std::dynamic_pointer_cast<protocol::EquipPart>(*record))
                    parts.push_back(part);
    lua_pushinteger(L, Get(text(L, 1), int32(L, 2), list ? &parts : nullptr));
    return 1;
}

int setLayer(lua_State* L) {
    TankUtils::tkuSetLayer(gameObjectAt(L, 1), boolean(L, 2), int32(L, 3));
    return 0;
}
int destroy(lua_State* L) {
    // The nil test comes first so that boolean() is not asked to read a nil; a nil second argument
    // counts as false.
    TankUtils::tkuDestroy(LuaObjects::to(L, 1), !isNil(L, 2) && boolean(L, 2));
    return 0;
}
int canShowShopEquip(lua_State* L) {
    lua_pushboolean(L, TankUtils::tkuCanShowShopEquip(text(L, 1)));
    return 1;
}
int canShowShopSkin(lua_State* L) {
    lua_pushboolean(L, TankUtils::tkuCanShowShopSkin(text(L, 1)));
    return 1;
}
int tmpFolder(lua_State* L) {
    pushText(L, TankUtils::tkuGetTmpFolder());
    return 1;
}
int resetUIFont(lua_State*) {
    TankUtils::tkuResetUIFont();
    return 0;
}
// The bullet shell from the pool under the fire point, or nil.
int loadBullet(lua_State* L) {
    // Cast directly, not through gameObjectAt: a component passed here becomes nullptr instead of
    // its owning object.
    auto* bullet = dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 3));
    LuaObjects::push(
        L, TankUtils::tkuLoadBullet(LuaObjects::transformOf(LuaObjects::to(L, 1)), text(L, 2), bullet));
    return 1;
}
// The function gets the flag's sprite name ("flags/gb", or the built-in unknown flag's).
int loadFlag(lua_State* L) {
    // The closure holds its own copy of the function handle, so it stays usable however late the
    // sprite arrives. Without a sprite the function still runs, with an empty LuaValue, so the
    // script hears of the miss.
    TankUtils::tkuLoadFlag(optText(L, 1), [done = function(L, 2)](const TankUtils::SpritePtr& sprite) {
        if (done && !done->released()) Util::CallMethodP(done, sprite ? LuaValue(sprite->name) : LuaValue());
    });
    return 0;
}
int setPaintTexture(lua_State* L) {
    // The handles returned by material() last until the end of this full expression, so the raw
    // pointers stay valid during the call but not after it.
    TankUtils::tkuSetPaintTexture(material(L, 1).get(), material(L, 2).get(), text(L, 3));
    return 0;
}
int setPaintColor(lua_State* L) {
    TankUtils::tkuSetPaintColor(material(L, 1).get(), material(L, 2).get(), color(L, 3));
    return 0;
}
int currentGroupPoint(lua_State* L) {
    pushPoint(L, TankUtils::tkuGetCurrentGroupPoint(point(L, 1)));
    return 1;
}
// The function gets the share of the list loaded after each completion.
template <void (*Preload)(std::function<void(float)>)>
int preload(lua_State* L) {
    // Copied into the closure below, since progress may be reported more than once. With a null or
    // released handle the reports are dropped, while the preload itself still runs.
    auto progress = function(L, 1);
    Preload([progress](float done) {
        if (progress && !progress->released()) Util::CallMethodP(progress, LuaValue(done));
    });
    return 0;
}
int goBattleLimitByUseEquip(lua_State* L) {
    auto start = function(L, 1);
    TankUtils::tkuGoBattleLimitByUseEquip([start] {
        if (start && !start->released()) Util::CallMethodP(start);
    });
    return 0;
}
int localize(lua_State* L) {
    // As in destroy, a nil second argument means false.
    pushText(L, Localization::Get(optText(L, 1), !isNil(L, 2) && boolean(L, 2)));
    return 1;
}

// One instance per getter: the getter is fixed at compile time, so nothing has to be looked up
// when the script calls.
template <std::string (*Get)()>
int configText(lua_State* L) {
    pushText(L, Get());
    return 1;
}
// Keeps "no value" apart from an empty text: the first becomes nil, the second is pushed as a
// string.
template <std::optional<std::string> (*Get)()>
int configOptText(lua_State* L) {
    if (const auto value = Get())
        pushText(L, *value);
    else
        lua_pushnil(L);
    return 1;
}
template <bool (*Get)()>
int configFlag(lua_State* L) {
    lua_pushboolean(L, Get());
    return 1;
}
int addConfig(lua_State* L) {
    ClientConfig::AddConfig(text(L, 1), text(L, 2));
    return 0;
}
int configClean(lua_State*) {
    ClientConfig::ConfigClean();
    return 0;
}
int serverRegions(lua_State* L) {
    if (const auto regions = ClientConfig::GetServerRegions())
        pushTexts(L, *regions);
    else
        lua_pushnil(L);
    return 1;
}

// One server per region, as a list of {address, port}; the pings are the core's own business.
int randomServers(lua_State* L) {
    std::vector<PingInfo> servers;
    ClientConfig::GetRandomServer(servers);
    // Sized for the array part up front. With no servers the script gets an empty table, not nil,
    // so it can loop without a check.
    lua_createtable(L, static_cast<int>(servers.size()), 0);
    for (std::size_t i = 0; i < servers.size(); ++i) {
        // From here the entry is on top of the list. Each pushed value moves the entry to -2, and
        // lua_setfield pops that value again, so both fields use the same index.
        lua_createtable(L, 0, 2);
        pushText(L, servers[i].address);
        lua_setfield(L, -2, "address");
        lua_pushinteger(L, servers[i].port);
        lua_setfield(L, -2, "port");
        // Pops the finished entry and leaves the list on top for the next round. Lua lists start
        // at 1, so server 0 goes to key 1.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}

// A timer is a core object that scripts cannot build; they time with their own coroutines.
int pushTimer(lua_State*) {
    throw ScriptError("TimerManager.tmmPushTimer cannot be called from a script");
}
// Reads the id in 64 bits and checks the range before narrowing. A plain cast would turn -1 into
// 4294967295 and 4294967296 into 0, and so address some other timer.
std::uint32_t timerId(lua_State* L, int index) {
    const std::int64_t id = integer(L, index);
    if (id < 0 || id > UINT32_MAX)
        throw ArgumentError("argument #" + std::to_string(index) + ": no timer id");
    return static_cast<std::uint32_t>(id);
}
int popTimer(lua_State* L) {
    TimerManager::tmmPopTimer(timerId(L, 1));
    return 0;
}
int popAll(lua_State*) {
    TimerManager::tmmPopAll();
    return 0;
}
int timerReset(lua_State* L) {
    TimerManager::tmmTimerReset(timerId(L, 1), boolean(L, 2));
    return 0;
}
int timerActiveState(lua_State* L) {
    lua_pushboolean(L, TimerManager::tmmTimerActiveState(timerId(L, 1), boolean(L, 2)));
    return 1;
}
int timerCount(lua_State* L) {
    // Before a timer manager exists the count reads as 0 instead of failing.
    const TimerManager* timers = TimerManager::instance();
    lua_pushinteger(L, timers ? timers->curTimerCount() : 0);
    return 1;
}
int timersInstance(lua_State* L) {
    LuaObjects::push(L, TimerManager::instance());
    return 1;
}

}  // namespace

// Each chained function or property belongs to the class begun last, so the order of these calls
// decides where a name ends up. A new tank property needs just one more tankProperty line,
// provided its core function has the same signature.
void HelperScriptClasses::bindClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("TankUtils", "TankUtils")
        .function("tkuLoadBullet", loadBullet)
        .function("tkuLoadFlag", loadFlag)
        .function("tkuSetPaintTexture", setPaintTexture)
        .function("tkuSetPaintColor", setPaintColor)
        .function("tkuGetCurrentGroupPoint", currentGroupPoint)
        .function("tkuPreloadObjects", preload<&TankUtils::tkuPreloadObjects>)
        .function("tkuPreloadGarageObjects", preload<&TankUtils::tkuPreloadGarageObjects>)
        .function("tkuGoBattleLimitByUseEquip", goBattleLimitByUseEquip)
        .function("tkuSetCanvasRenderCull", setCanvasRenderCull)
        .function("tkuSetLayer", setLayer)
        .function("tkuGetfirerange", tankProperty<&TankUtils::tkuGetfirerange>)
        .function("tkuGetfireinterval", tankProperty<&TankUtils::tkuGetfireinterval>)
        .function("tkuGetattack", tankProperty<&TankUtils::tkuGetattack>)
        .function("tkuGethit", tankProperty<&TankUtils::tkuGethit>)
        .function("tkuGetturretrotation", tankProperty<&TankUtils::tkuGetturretrotation>)
        .function("tkuGetarmor", tankProperty<&TankUtils::tkuGetarmor>)
        .function("tkuGethealthpoint", tankProperty<&TankUtils::tkuGethealthpoint>)
        .function("tkuGetspeed", tankProperty<&TankUtils::tkuGetspeed>)
        .function("tkuGetchassisrotation", tankProperty<&TankUtils::tkuGetchassisrotation>)
        .function("tkuDestroy", destroy)
        .function("tkuCanShowShopEquip", canShowShopEquip)
        .function("tkuCanShowShopSkin", canShowShopSkin)
        .function("tkuGetTmpFolder", tmpFolder)
        .function("tkuResetUIFont", resetUIFont);
    b.beginClass("Localization", "Localization").function("Get", localize);
    // The remote configuration; values are added as JSON texts.
    b.beginClass("ClientConfig", "ClientConfig")
        .function("AddConfig", addConfig)
        .function("ConfigClean", configClean)
        .function("GetNewVersion", configText<&ClientConfig::GetNewVersion>)
        .function("GetLoginServer", configText<&ClientConfig::GetLoginServer>)
        .function("GetNewVersionUrl", configText<&ClientConfig::GetNewVersionUrl>)
        .function("GetConfUrl", configText<&ClientConfig::GetConfUrl>)
        .function("GetAssetsUrl", configOptText<&ClientConfig::GetAssetsUrl>)
        .function("ShowMoregame", configFlag<&ClientConfig::ShowMoregame>)
        .function("GetMoreGameUrl", configOptText<&ClientConfig::GetMoreGameUrl>)
        .function("ShowAd", configFlag<&ClientConfig::ShowAd>)
        .function("GetAd", configText<&ClientConfig::GetAd>)
        .function("GetServerRegions", serverRegions)
        .function("GetRandomServer", randomServers);
    // curTimerCount is bound as a property, so scripts read it like a field, whereas the other
    // members are called.
    b.beginClass("TimerManager", "TimerManager")
        .function("tmmPushTimer", pushTimer)
        .function("tmmPopTimer", popTimer)
        .function("tmmPopAll", popAll)
        .function("tmmTimerReset", timerReset)
        .function("tmmTimerActiveState", timerActiveState)
        .property("curTimerCount", timerCount);
    // One endClass follows the four beginClass calls; further classes on this binder belong above
    // it.
    b.endClass();
    LuaBinder::classInstance(L, "TimerManager", timersInstance);
    bindCoreClasses(L);
}

}  // namespace game
