#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One statistics line: a text key (empty: the line shows nothing), the value and a suffix.
struct ResultData {
    std::string name, count, str;
};

// A statistics line of the record page.
class ResultDataItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> nameTx, countTx;
    engine::Ref<engine::Animator> rdAni;
    engine::Ref<engine::ui::Image> bg;

    // The value holds a ResultData.
    void itemRefresh(const std::any& value) override;
    void objInit(const std::string& key) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<ResultDataItem>& t);
};

}  // namespace game
