#include "ui/GameUiTypes.h"

#include "engine/TypeRegistry.h"
#include "ui/ContentTitleWindow.h"
#include "ui/CostNotice.h"
#include "ui/DownUpMsgManager.h"
#include "ui/GetItem.h"
#include "ui/GetItemsWindow.h"
#include "ui/InformWindow.h"
#include "ui/MaxWindow.h"
#include "ui/MessageContainer.h"
#include "ui/MessagePop.h"
#include "ui/OpenWindow.h"
#include "ui/PropertyBindCompnent.h"
#include "ui/ReviewStateCallback.h"
#include "ui/ShowContentWindow.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/UIWifiManager.h"
#include "ui/WIFI.h"
#include "ui/Window.h"
#include "ui/WindowCache.h"

namespace game {

void registerGameUiTypes(engine::TypeRegistry& types) {
    types.add<Window>("Window");
    types.add<MaxWindow>("MaxWindow");
    types.add<InformWindow>("InformWindow");
    types.add<UIManager>("UIManager");
    types.add<UIRoot>("UIRoot");
    types.add<GetItemsWindow>("GetItemsWindow");
    types.add<GetItem>("GetItem");
    types.add<MessageContainer>("MessageContainer");
    types.add<MessagePop>("MessagePop");
    types.add<PropertyBindCompnent_Bool>("PropertyBindCompnent_Bool");
    types.add<PropertyBindCompnent_Float>("PropertyBindCompnent_Float");
    types.add<PropertyBindCompnent_Int>("PropertyBindCompnent_Int");
    types.add<PropertyBindCompnent_String>("PropertyBindCompnent_String");
    types.add<WIFI>("WIFI");
    types.add<UIWifiManager>("UIWifiManager");
    types.add<ReviewStateCallback>("ReviewStateCallback");
    types.add<WindowCache>("WindowCache");
    types.add<DownUpMsgManager>("DownUpMsgManager");
    types.add<DownUpShowMod>("DownUpShowMod");
    types.add<ContentTitleWindow>("ContentTitleWindow");
    types.add<OpenWindow>("OpenWindow");
    types.add<CostNotice>("CostNotice");
    types.add<ShowContentWindow>("ShowContentWindow");
}

}  // namespace game
