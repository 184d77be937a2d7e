#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "core/Callback.h"
#include "core/ScriptBridge.h"

namespace game {

namespace messenger_detail {

// The listeners of one key, all of one delegate type. Chains are values: a change makes a new chain,
// so a broadcast that holds one is not disturbed by listeners added or removed meanwhile.
struct ChainBase {
    explicit ChainBase(const std::type_info& t) : type(t) {}
    virtual ~ChainBase() = default;
    const std::type_info& type;
    virtual std::string typeName() const = 0;
};

// "Callback<long, string>": the text of a delegate type in the listener errors and the dump.
std::string callbackTypeNameOf(std::initializer_list<const std::type_info*> args);

template <class... T>
std::string callbackTypeName() {
    return callbackTypeNameOf({&typeid(T)...});
}

template <class... T>
struct Chain final : ChainBase {
    Chain() : ChainBase(typeid(Callback<T...>)) {}
    std::vector<Callback<T...>> listeners;
    std::string typeName() const override { return callbackTypeName<T...>(); }
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// How an argument reaches the scripts. A type the script bridge cannot carry as a value can declare
// `ScriptValue toScriptValue(const T&)` next to itself (found by argument-dependent lookup); without one
// it is handed over as null.
template <class T>
ScriptValue toScriptArg(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value;
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_pointer_v<T> && std::convertible_to<T, std::string_view>) {
        return value ? ScriptValue(std::string(value)) : ScriptValue();
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (IsOptional<T>::value) {
        return value ? toScriptArg(*value) : ScriptValue();
    } else if constexpr (requires { toScriptValue(value); }) {
        return toScriptValue(value);
    } else {
        return ScriptValue();
    }
}

// A text literal is broadcast as a string, as its listeners declare it.
template <class T>
using BusArg =
    std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>,
                       std::string, T>;

}  // namespace messenger_detail

// The client's event bus: listener chains by event key (by convention a `GameEvents` name). A
// broadcast runs the key's listeners at once, in the order they were added, then hands the event to
// the scripts when asked. Main thread only.
class Messenger {
public:
    class ListenerException : public GameError {
    public:
        using GameError::GameError;
    };
    class BroadcastException : public GameError {
    public:
        using GameError::GameError;
    };

    static constexpr std::string_view MessengerMoudleKey = "Messenger.Brocast";

    template <class... T>
    static void AddListener(std::string_view eventType, const Callback<T...>& handler) {
        using Chain = messenger_detail::Chain<T...>;
        const auto* current = static_cast<const Chain*>(
            OnListenerAdding(eventType, typeid(Callback<T...>), messenger_detail::callbackTypeName<T...>));
        if (!handler) return;  // appending none leaves the chain as it is
        auto next = std::make_shared<Chain>();
        if (current) next->listeners = current->listeners;
        next->listeners.push_back(handler);
        store(eventType, std::move(next));
    }

    template <class... T>
    static void RemoveListener(std::string_view eventType, const Callback<T...>& handler) {
        using Chain = messenger_detail::Chain<T...>;
        const auto* current = static_cast<const Chain*>(
            OnListenerRemoving(eventType, typeid(Callback<T...>), messenger_detail::callbackTypeName<T...>));
        if (!current) return;
        auto& old = current->listeners;
        auto last = std::find(old.rbegin(), old.rend(), handler);
        if (last == old.rend()) return;
        auto next = std::make_shared<Chain>();
        next->listeners.reserve(old.size() - 1);
        const auto skip = std::prev(last.base());
        for (auto it = old.begin(); it != old.end(); ++it) {
            if (it != skip) next->listeners.push_back(*it);
        }
        if (next->listeners.empty()) {
            store(eventType, nullptr);
        } else {
            store(eventType, std::move(next));
        }
        OnListenerRemoved(eventType);
    }

    // Adds the handler when `on`, else removes it: one call serves a subscription and its undo.
    template <class... T>
    static void SetListener(bool on, std::string_view eventType, const Callback<T...>& handler) {
        if (on)
            AddListener(eventType, handler);
        else
            RemoveListener(eventType, handler);
    }

    static void Broadcast(std::string_view eventType, bool broadcastToLua) {
        send(eventType, broadcastToLua);
    }
    template <class T>
    static void Broadcast(std::string_view eventType, T arg1, bool broadcastToLua) {
        send<messenger_detail::BusArg<T>>(eventType, broadcastToLua, arg1);
    }
    template <class T, class U>
    static void Broadcast(std::string_view eventType, T arg1, U arg2, bool broadcastToLua) {
        send<messenger_detail::BusArg<T>, messenger_detail::BusArg<U>>(eventType, broadcastToLua, arg1, arg2);
    }
    template <class T, class U, class V>
    static void Broadcast(std::string_view eventType, T arg1, U arg2, V arg3, bool broadcastToLua) {
        using namespace messenger_detail;
        send<BusArg<T>, BusArg<U>, BusArg<V>>(eventType, broadcastToLua, arg1, arg2, arg3);
    }
    template <class T, class U, class V, class X>
    static void Broadcast(std::string_view eventType, T arg1, U arg2, V arg3, X arg4, bool broadcastToLua) {
        using namespace messenger_detail;
        send<BusArg<T>, BusArg<U>, BusArg<V>, BusArg<X>>(eventType, broadcastToLua, arg1, arg2, arg3, arg4);
    }
    template <class T, class U, class V, class X, class N>
    static void Broadcast(std::string_view eventType, T arg1, U arg2, V arg3, X arg4, N arg5,
                          bool broadcastToLua) {
        using namespace messenger_detail;
        send<BusArg<T>, BusArg<U>, BusArg<V>, BusArg<X>, BusArg<N>>(eventType, broadcastToLua, arg1, arg2,
                                                                    arg3, arg4, arg5);
    }

    // Keys that `Cleanup` keeps.
    static void MarkAsPermanent(std::string_view eventType);
    // Removes every key that is not permanent.
    static void Cleanup();
    // Diagnostic dump of the table through the logger.
    static void PrintEventTable();

private:
    using ChainPtr = std::shared_ptr<const messenger_detail::ChainBase>;
    using TypeNameFn = std::string (*)();

    // Creates the key's entry when missing; raises on a chain of another type; the current chain or null.
    static const messenger_detail::ChainBase* OnListenerAdding(std::string_view eventType,
                                                               const std::type_info& handlerType,
                                                               TypeNameFn handlerTypeName);
    // Null when the key has no entry (nothing to do); raises on an empty chain or another type.
    static const messenger_detail::ChainBase* OnListenerRemoving(std::string_view eventType,
                                                                 const std::type_info& handlerType,
                                                                 TypeNameFn handlerTypeName);
    static void OnListenerRemoved(std::string_view eventType);
    static BroadcastException CreateBroadcastSignatureException(std::string_view eventType);
    static ListenerException signatureError(std::string_view verb, std::string_view participle,
                                            std::string_view eventType,
                                            const messenger_detail::ChainBase& chain,
                                            TypeNameFn handlerTypeName);

    static void store(std::string_view eventType, ChainPtr chain);
    // The chain that a broadcast of this type runs; null when the key has no entry. Raises when the
    // entry's chain is empty or of another type.
    static ChainPtr chainFor(std::string_view eventType, const std::type_info& broadcastType);
    static void forwardToLua(std::string_view eventType, ScriptValues args);

    template <class... T>
    static void send(std::string_view eventType, bool broadcastToLua, const T&... args) {
        if (auto chain = chainFor(eventType, typeid(Callback<T...>))) {
            for (const auto& listener : static_cast<const messenger_detail::Chain<T...>&>(*chain).listeners) {
                listener(args...);
            }
        }
        if (broadcastToLua) forwardToLua(eventType, {messenger_detail::toScriptArg(args)...});
    }
};

}  // namespace game
