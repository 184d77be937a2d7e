/*
 * Makes the chat's windows, rows and menus known to the engine's type registry, with one call for
 * each class.
 */
#include "screens/chat/ChatTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/chat/ChatChildItem.h"
#include "screens/chat/ChatExampleItem.h"
#include "screens/chat/ChatExampleWindow.h"
#include "screens/chat/ChatItem.h"
#include "screens/chat/ChatLegionItem.h"
#include "screens/chat/ChatRuleWindow.h"
#include "screens/chat/ChatWindow.h"
#include "screens/chat/PopMenu.h"
#include "screens/chat/PopMenuItem.h"
#include "screens/chat/PtpPlayerItem.h"

namespace game {

void registerChatTypes(engine::TypeRegistry& types) {
    // The string is what a template refers to, so it has to stay the same when a class is renamed.
    // A new chat component needs its own line here.
    types.add<ChatWindow>("ChatWindow");
    types.add<ChatItem>("ChatItem");
    types.add<ChatLegionItem>("ChatLegionItem");
    types.add<ChatChildItem>("ChatChildItem");
    types.add<ChatExampleWindow>("ChatExampleWindow");
    types.add<ChatExampleItem>("ChatExampleItem");
    types.add<ChatRuleWindow>("ChatRuleWindow");
    types.add<PopMenu>("PopMenu");
    types.add<PopMenuItem>("PopMenuItem");
    types.add<PtpPlayerItem>("PtpPlayerItem");
}

}  // namespace game
