#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/ScriptMachine.h"
#include "engine/Ref.h"
#include "lua/LuaRef.h"

struct lua_State;

namespace engine {
class AudioClip;
}

namespace game {

namespace protocol {
class Message;
}

// A value crossing between the core and the scripts: nil, a boolean, an integer, a number, a text, a
// function or table reference, a protocol record (shared with the script, not copied), an engine
// object (a weak handle: a destroyed one crosses as nil) or an audio clip (shared).
class LuaValue {
public:
    using Variant =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<LuaFunction>,
                     std::shared_ptr<LuaTable>, std::shared_ptr<protocol::Message>,
                     engine::Ref<engine::Object>, std::shared_ptr<engine::AudioClip>>;

    LuaValue() = default;
    LuaValue(std::nullptr_t) {}
    LuaValue(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) LuaValue(T value) : value_(static_cast<std::int64_t>(value)) {}
    template <std::floating_point T>
    LuaValue(T value) : value_(static_cast<double>(value)) {}
    LuaValue(const char* text) {
        if (text) value_ = std::string(text);
    }
    LuaValue(std::string text) : value_(std::move(text)) {}
    LuaValue(std::string_view text) : value_(std::string(text)) {}
    LuaValue(const std::optional<std::string>& text) {
        if (text) value_ = *text;
    }
    LuaValue(std::shared_ptr<LuaFunction> f) {
        if (f) value_ = std::move(f);
    }
    LuaValue(std::shared_ptr<LuaTable> t) {
        if (t) value_ = std::move(t);
    }
    LuaValue(std::shared_ptr<engine::AudioClip> clip) {
        if (clip) value_ = std::move(clip);
    }
    // A clip takes the overload above; its type is incomplete here, so the base check must not see it.
    template <class M>
    requires(!std::same_as<M, engine::AudioClip>) && std::is_base_of_v<protocol::Message, M> LuaValue(
                                                         std::shared_ptr<M> record) {
        if (record) value_ = std::shared_ptr<protocol::Message>(std::move(record));
    }
    template <class T>
    requires std::is_base_of_v<engine::Object, T> LuaValue(T* object) {
        if (object) value_ = engine::Ref<engine::Object>(object);
    }
    template <class T>
    requires std::is_base_of_v<engine::Object, T> LuaValue(const engine::Ref<T>& object)
        : LuaValue(object.get()) {}
    LuaValue(const ScriptValue& value);

    bool isNil() const { return std::holds_alternative<std::monostate>(value_); }
    const Variant& get() const { return value_; }
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    // The engine object, null when there is none or it was destroyed.
    engine::Object* object() const {
        const auto* ref = as<engine::Ref<engine::Object>>();
        return ref ? ref->get() : nullptr;
    }
    // A number of either kind as a double.
    std::optional<double> number() const;
    // The value as the script bridge carries it (references and records become nil).
    ScriptValue toScriptValue() const;

private:
    Variant value_;
};

using LuaValues = std::vector<LuaValue>;

// Stack access for the bridge's own code (the callers include the Lua headers themselves).
namespace luavalue {
void push(lua_State* L, const LuaValue& value);
// A boolean, number or text at a stack index; nil for anything else.
LuaValue readPlain(lua_State* L, int index);
// The value at a stack index. Tables and functions become references owned by the returned value.
LuaValue read(lua_State* L, int index, const std::weak_ptr<LuaStateHandle>& owner);
// An audio clip as scripts hold it: a userdata sharing the clip, offering `name` and `length`; nil for
// none.
void pushClip(lua_State* L, std::shared_ptr<engine::AudioClip> clip);
// The clip at a stack index; null when the value there is no clip.
std::shared_ptr<engine::AudioClip> clipAt(lua_State* L, int index);
}  // namespace luavalue

}  // namespace game
