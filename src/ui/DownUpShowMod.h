#pragma once
#include <optional>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

enum class DownUpMsgMod { OnlyMsg = 0, MsgAndImage = 1, MsgAndImportant = 2 };

// What a press-and-hold pop-up shows: a text, an optional sprite (by name) and an important line.
struct DownUpMsgInfo {
    std::string msg;
    std::optional<std::string> imgSprit;
    std::string importantmsg;
};

// One pooled press-and-hold pop-up; a layout's template may lack any of its three parts.
class DownUpShowMod : public ObjectCache {
public:
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> msg;
    engine::Ref<engine::ui::Text> importantmsg;

    void objEnable() override;
    void ReFreshData(const DownUpMsgInfo& info);

    static void describe(engine::TypeBuilder<DownUpShowMod>& t);
};

}  // namespace game
