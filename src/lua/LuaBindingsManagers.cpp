/*
 * Gives Lua scripts the panel, sound and network managers. A script asks LuaHelper for a manager,
 * which pushManager finds by name in ManagerRegistry, and then calls methods on the returned
 * object. In those methods argument 1 is the manager and the parameters start at 2, while the
 * plain LuaHelper functions start at 1. The network methods and the sound methods that load or
 * play act on the object passed in; the panel methods call static members of PanelManager and do
 * not read argument 1.
 */
#include <lua.hpp>

#include <glm/vec3.hpp>
#include <new>

#include "base/Errors.h"
#include "engine/audio/AudioClip.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaBindings.h"
#include "lua/LuaHelper.h"
#include "lua/LuaObjects.h"
#include "lua/LuaProtocol.h"
#include "lua/ManagerRegistry.h"
#include "lua/NetworkManager.h"
#include "lua/PanelManager.h"
#include "lua/SoundManager.h"
#include "lua/Util.h"

namespace game {
namespace {

using namespace luaarg;

// The lookup runs on every call and nothing is cached here, so a script gets what the registry
// holds at that moment.
int pushManager(lua_State* L, std::string_view name) {
    LuaObjects::push(L, ManagerRegistry::Find(name));
    return 1;
}
int helperGetPanelManager(lua_State* L) {
    return pushManager(L, PanelManager::kName);
}
int helperGetSoundManager(lua_State* L) {
    return pushManager(L, SoundManager::kName);
}
int helperGetNetManager(lua_State* L) {
    return pushManager(L, NetworkManager::kName);
}

int helperOpenWeb(lua_State* L) {
    lua_pushboolean(L, LuaHelper::OpenWeb(text(L, 1)));
    return 1;
}
int helperGetScreenRatio(lua_State* L) {
    lua_pushnumber(L, LuaHelper::GetScreenRatio());
    return 1;
}

int netSendMessage(lua_State* L) {
    // The record is checked before the manager is fetched or anything is sent, so a bad third
    // argument stops the call with no message gone out.
    auto record = LuaProtocol::to(L, 3);
    if (!record) throw ArgumentError("argument #3: a protocol record expected");
    lua_pushboolean(L, object<NetworkManager>(L).SendMessage(static_cast<int>(integer(L, 2)), record));
    return 1;
}
int netListen(lua_State* L) {
    object<NetworkManager>(L).Listen(static_cast<int>(integer(L, 2)));
    return 0;
}

// A script's parameter table as the dictionary of texts; nil stays none.
std::optional<PanelManager::TextParams> paramsArg(lua_State* L, int index) {
    auto given = table(L, index);
    if (!given) return std::nullopt;
    // Release has to follow the conversion, because textParams still reads the table. The
    // dictionary that is returned outlives the reference given up here.
    auto params = PanelManager::textParams(given);
    given->Release();
    return params;
}
// The result points into the optional itself, so it is valid only as long as that optional lives.
// Callers keep theirs in a local for the whole panel call.
const PanelManager::TextParams* orNull(const std::optional<PanelManager::TextParams>& params) {
    return params ? &*params : nullptr;
}

// Argument 1 is the manager itself (scripts call these as methods).
int pmCreatePanel(lua_State* L) {
    const auto params = paramsArg(L, 4);
    // A nil at position 4 arrives as a null pointer, which PanelManager can tell from a pointer to
    // a dictionary without entries. The tables at 3 and 5 are passed on without such a conversion.
    PanelManager::CreatePanel(text(L, 2), table(L, 3), orNull(params), table(L, 5), int32(L, 6), int32(L, 7),
                              int32(L, 8), boolean(L, 9), boolean(L, 10));
    return 0;
}
int pmCreatePanel2(lua_State* L) {
    // Both tables go on as Lua tables; unlike in CreatePanel, neither is turned into a dictionary
    // of texts.
    PanelManager::CreatePanel2(text(L, 2), table(L, 3), table(L, 4), int32(L, 5), int32(L, 6));
    return 0;
}
int pmCreateTurPanel(lua_State* L) {
    const auto params = paramsArg(L, 4);
    PanelManager::CreateTurPanel(text(L, 2), table(L, 3), orNull(params), table(L, 5), int32(L, 6),
                                 int32(L, 7), boolean(L, 8), boolean(L, 9), boolean(L, 10));
    return 0;
}
int pmShowPanel(lua_State* L) {
    const auto params = paramsArg(L, 4);
    PanelManager::ShowPanel(text(L, 2), table(L, 3), orNull(params), table(L, 5), boolean(L, 6),
                            boolean(L, 7));
    return 0;
}
int pmClosePanel(lua_State* L) {
    PanelManager::ClosePanel(text(L, 2), boolean(L, 3), boolean(L, 4));
    return 0;
}
int pmInform(lua_State* L) {
    // The two functions sit at 4 and 6 with a boolean between them, so a script that wants just
    // the second must still fill the places before it.
    PanelManager::UIMShowInformWindow(text(L, 2), text(L, 3), function(L, 4), boolean(L, 5), function(L, 6),
                                      int32(L, 7), boolean(L, 8));
    return 0;
}
int pmGetItem(lua_State* L) {
    PanelManager::UIMShowGetItemWindow(table(L, 2), table(L, 3), function(L, 4));
    return 0;
}
int pmContent(lua_State* L) {
    PanelManager::UIMShowShowContentWindow(text(L, 2), text(L, 3), table(L, 4));
    return 0;
}

// Nil is accepted and means no clip. Any other value has to hold a clip, otherwise the error names
// the position, so a wrong argument is not mistaken for a missing one.
std::shared_ptr<engine::AudioClip> clipArg(lua_State* L, int index) {
    if (isNil(L, index)) return nullptr;
    auto clip = luavalue::clipAt(L, index);
    if (!clip) throw ArgumentError("argument #" + std::to_string(index) + ": an audio clip expected");
    return clip;
}
// Scripts call these as methods of the manager; the preference checks ignore their `self`.
int smLoadAudioClip(lua_State* L) {
    luavalue::pushClip(L, object<SoundManager>(L).LoadAudioClip(text(L, 2)));
    return 1;
}
int smCanPlayBackSound(lua_State* L) {
    lua_pushboolean(L, SoundManager::CanPlayBackSound());
    return 1;
}
int smCanPlaySoundEffect(lua_State* L) {
    lua_pushboolean(L, SoundManager::CanPlaySoundEffect());
    return 1;
}
int smPlayBacksound(lua_State* L) {
    object<SoundManager>(L).PlayBacksound(text(L, 2), boolean(L, 3));
    return 0;
}
int helperPlayAudioClip(lua_State* L) {
    // Called without a self, so the text is at 1 and the clip at 2.
    LuaHelper::playAudioClip(text(L, 1), clipArg(L, 2));
    return 0;
}

int smPlay(lua_State* L) {
    // Here the manager takes position 1, which puts the clip at 2 and the point at 3.
    object<SoundManager>(L).Play(clipArg(L, 2), point(L, 3));
    return 0;
}

}  // namespace

// Functions are added to the class begun last, so each chain has to follow its own beginClass.
void LuaBindings::bindManagers(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("Ostrevel.LuaHelper")
        .function("GetPanelManager", helperGetPanelManager)
        .function("GetSoundManager", helperGetSoundManager)
        .function("GetNetManager", helperGetNetManager)
        .function("OpenWeb", helperOpenWeb)
        .function("GetScreenRatio", helperGetScreenRatio);
    b.beginClass("NetworkManager", "NetworkManager")
        .function("SendMessage", netSendMessage)
        .function("Listen", netListen);
    b.beginClass("Ostrevel.PanelManager", "PanelManager")
        .function("CreatePanel", pmCreatePanel)
        .function("CreatePanel2", pmCreatePanel2)
        .function("CreateTurPanel", pmCreateTurPanel)
        .function("ShowPanel", pmShowPanel)
        .function("ClosePanel", pmClosePanel)
        .function("UIMShowInformWindow", pmInform)
        .function("UIMShowGetItemWindow", pmGetItem)
        .function("UIMShowShowContentWindow", pmContent);
    b.beginClass("Ostrevel.SoundManager", "SoundManager")
        .function("LoadAudioClip", smLoadAudioClip)
        .function("CanPlayBackSound", smCanPlayBackSound)
        .function("PlayBacksound", smPlayBacksound)
        .function("CanPlaySoundEffect", smCanPlaySoundEffect)
        .function("Play", smPlay);
    // Begins LuaHelper again, because the binder has moved on to other classes since the first
    // group above.
    b.beginClass("Ostrevel.LuaHelper").function("playAudioClip", helperPlayAudioClip);
}

}  // namespace game
