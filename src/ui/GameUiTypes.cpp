#include "ui/GameUiTypes.h"

#include "engine/TypeRegistry.h"
#include "ui/InformWindow.h"
#include "ui/MaxWindow.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/Window.h"

namespace game {

void registerGameUiTypes(engine::TypeRegistry& types) {
    types.add<Window>("Window");
    types.add<MaxWindow>("MaxWindow");
    types.add<InformWindow>("InformWindow");
    types.add<UIManager>("UIManager");
    types.add<UIRoot>("UIRoot");
}

}  // namespace game
