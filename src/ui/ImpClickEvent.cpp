/*
 * Turns a click into the configured events, in list order. eventArray builds the event name
 * followed by its arguments, and fire sends the result either to the entry's target object as a
 * message or to the event bus.
 */
#include "ui/ImpClickEvent.h"

#include <fmt/format.h>

#include "core/Messenger.h"
#include "engine/GameObject.h"

namespace game {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void ImpClickEvent::describe(engine::TypeBuilder<ImpClickEvent>& t) {
    t.method("OnMouseUpAsButton", &ImpClickEvent::OnMouseUpAsButton)
        .method("OnPress", &ImpClickEvent::OnPress);
}

std::vector<std::string> ImpClickEvent::eventArray(const GameEventParam& param) {
    std::vector<std::string> out{std::string(gameEventName(param.gameEvent))};
    const std::string text = trimmed(param.eventParams);
    if (text.empty()) return out;
    std::size_t from = 0;
    while (true) {
        const auto colon = text.find(':', from);
        // For "3::a b" this pushes "3", "" and "a b": empty parts are kept, and so are spaces
        // inside the text. A trailing colon adds an empty last part.
        out.push_back(text.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    return out;
}

void ImpClickEvent::fire() {
    // A handler may change the list: walk a copy.
    const auto params = eventParams;
    for (const auto& param : params) {
        if (!param) continue;
        // The event name is put in first, so front() is valid even without arguments.
        const std::vector<std::string> array = eventArray(*param);
        if (auto* target = param->messageToTarget.get()) {
            // A by-name message carries one plain value: the array travels joined by ':'.
            target->SendMessage(array.front(), fmt::format("{}", fmt::join(array, ":")));
        } else if (array.size() == 1) {
            // Without arguments the broadcast carries no array; otherwise listeners get all of it,
            // with the event name at index 0 and the arguments from index 1.
            Messenger::Broadcast(array.front(), false);
        } else {
            Messenger::Broadcast(array.front(), array, false);
        }
    }
}

}  // namespace game
