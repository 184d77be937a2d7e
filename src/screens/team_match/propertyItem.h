#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace game {

// A pooled list row with no data of its own: its children are laid out by the template; taking it
// from the pool switches its layout groups back on at full scale.
class propertyItem : public ObjectCache, public IPanelItem {
public:
    void objInit(const std::string& key) override;
    void objEnable() override;
    void itemRefresh(const std::any&) override {}

    static void describe(engine::TypeBuilder<propertyItem>&) {}
};

}  // namespace game
