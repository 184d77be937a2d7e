/*
 * Keeps the one table from event key to listener chain and does the work that does not depend on
 * argument types. The header's templates ask OnListenerAdding or OnListenerRemoving for the
 * checked current chain, build a changed copy and put it back through store. A broadcast takes its
 * chain from chainFor and, when asked, goes on to forwardToLua. The checks compare the type_info
 * of the whole callback type, and the header's static_cast to a concrete chain relies on them.
 */
#include "core/Messenger.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <unordered_map>

#include "core/Logger.h"
#include "core/MessengerHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace game {
namespace {

// Together with equal_to<> this lets find take a string_view directly; only inserting a new key
// has to build a std::string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct Table {
    // An entry whose chain is null stands for a key whose listeners are all "none".
    std::unordered_map<std::string, std::shared_ptr<const messenger_detail::ChainBase>, KeyHash,
                       std::equal_to<>>
        eventTable;
    // A key marked twice is held twice, which makes no difference to the membership test in
    // Cleanup.
    std::vector<std::string> permanentMessages;
};

// Built on first use, so the table exists even when a static initialiser in another source file
// adds the first listener.
Table& table() {
    static Table t;
    return t;
}

// The bus's helper object lives in the running engine from the bus's first use there.
void ensureHelper() {
    static engine::Ref<MessengerHelper> helper;
    if (helper) return;
    auto* world = engine::Engine::currentOrNull();
    // Without a running engine the listener is still added; the next AddListener tries again to
    // make the helper.
    if (!world) return;
    helper = world->createObject("MessengerHelper")->AddComponent<MessengerHelper>();
}

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails the raw type name is used. The text is copied here because the demangled
    // buffer comes from malloc and is freed on the next line.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    constexpr std::string_view longString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (auto pos = name.find(longString); pos != std::string::npos; pos = name.find(longString, pos)) {
        name.replace(pos, longString.size(), "string");
    }
    return name;
}

}  // namespace

// Returns the exception for the caller to throw. The handler's type name comes as a function, so
// its text is built only when there is an error to report.
Messenger::ListenerException Messenger::signatureError(std::string_view verb, std::string_view participle,
                                                       std::string_view eventType,
                                                       const messenger_detail::ChainBase& chain,
                                                       TypeNameFn handlerTypeName) {
    return ListenerException(fmt::format(
        "Attempting to {0} listener with inconsistent signature for event type {1}. Current listeners "
        "have type {2} and listener being {3} has type {4}",
        verb, eventType, chain.typeName(), participle, handlerTypeName()));
}

// typeid drops references and top-level const, so callbacks taking string and const string& would
// both print as "Callback<string>" although the checks treat them as different types.
std::string messenger_detail::callbackTypeNameOf(std::initializer_list<const std::type_info*> args) {
    std::string name = "Callback";
    if (args.size() == 0) return name;
    name += '<';
    bool first = true;
    for (const auto* arg : args) {
        if (!first) name += ", ";
        name += readableTypeName(*arg);
        first = false;
    }
    name += '>';
    return name;
}

const messenger_detail::ChainBase* Messenger::OnListenerAdding(std::string_view eventType,
                                                               const std::type_info& handlerType,
                                                               TypeNameFn handlerTypeName) {
    ensureHelper();
    auto& events = table().eventTable;
    auto it = events.find(eventType);
    // The entry is made before the header looks at the handler, so adding an empty handler to a
    // new key leaves a null chain behind.
    if (it == events.end()) it = events.emplace(std::string(eventType), nullptr).first;
    const auto* chain = it->second.get();
    if (chain && chain->type != handlerType)
        throw signatureError("add", "added", eventType, *chain, handlerTypeName);
    // The table still owns this chain: the pointer is good only until store replaces the entry, so
    // callers copy the listeners first.
    return chain;
}

const messenger_detail::ChainBase* Messenger::OnListenerRemoving(std::string_view eventType,
                                                                 const std::type_info& handlerType,
                                                                 TypeNameFn handlerTypeName) {
    auto& events = table().eventTable;
    auto it = events.find(eventType);
    if (it == events.end()) return nullptr;
    const auto* chain = it->second.get();
    if (!chain) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener with for event type \"{0}\" but current listener is null.",
            eventType));
    }
    if (chain->type != handlerType)
        throw signatureError("remove", "removed", eventType, *chain, handlerTypeName);
    return chain;
}

// Runs after store. When the last listener has gone the chain is null and the key is erased, so a
// later broadcast finds no entry and passes quietly; a null chain left in place would make
// chainFor raise.
void Messenger::OnListenerRemoved(std::string_view eventType) {
    auto& events = table().eventTable;
    auto it = events.find(eventType);
    if (it != events.end() && !it->second) events.erase(it);
}

Messenger::BroadcastException Messenger::CreateBroadcastSignatureException(std::string_view eventType) {
    return BroadcastException(fmt::format(
        "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
        eventType));
}

void Messenger::store(std::string_view eventType, ChainPtr chain) {
    auto& events = table().eventTable;
    auto it = events.find(eventType);
    if (it == events.end()) {
        events.emplace(std::string(eventType), std::move(chain));
    } else {
        it->second = std::move(chain);
    }
}

Messenger::ChainPtr Messenger::chainFor(std::string_view eventType, const std::type_info& broadcastType) {
    auto& events = table().eventTable;
    auto it = events.find(eventType);
    if (it == events.end()) return nullptr;
    if (!it->second || it->second->type != broadcastType) throw CreateBroadcastSignatureException(eventType);
    // Returns shared ownership, so the chain stays alive when a listener changes or erases this
    // entry during the broadcast.
    return it->second;
}

void Messenger::forwardToLua(std::string_view eventType, ScriptValues args) {
    // The script receives the arguments up to the last one that is not null.
    while (!args.empty() && std::holds_alternative<std::monostate>(args.back())) args.pop_back();
    args.insert(args.begin(), std::string(eventType));
    ScriptBridge::call(MessengerMoudleKey, args);
}

void Messenger::MarkAsPermanent(std::string_view eventType) {
    table().permanentMessages.emplace_back(eventType);
}

// Permanent keys keep their listeners, and the marks themselves stay for the next call.
void Messenger::Cleanup() {
    auto& t = table();
    std::erase_if(t.eventTable, [&t](const auto& entry) {
        return std::find(t.permanentMessages.begin(), t.permanentMessages.end(), entry.first) ==
               t.permanentMessages.end();
    });
}

void Messenger::PrintEventTable() {
    Logger::Log("\t\t\t=== MESSENGER PrintEventTable ===", "white");
    for (const auto& [key, chain] : table().eventTable) {
        Logger::Log(fmt::format("\t\t\t{}\t\t{}", key, chain ? chain->typeName() : std::string()), "white");
    }
    Logger::Log("\n", "white");
}

}  // namespace game
