#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
}

namespace game {

// A page dot of the paged advert list; its mark shows for the page in view.
class ShowADActiveSignItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::GameObject> IsOnIcon;

    void objInit(const std::string& key) override;
    void objEnable() override;
    // A bool: this dot's page is the one in view.
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<ShowADActiveSignItem>& t) {
        t.field("IsOnIcon", &ShowADActiveSignItem::IsOnIcon);
    }
};

}  // namespace game
