#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct ChatLegionItemData;

// A one-line legion chat row for small chat tickers: the sender's name and flag, then the line.
class ChatChildItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> nameTx, contentTx;
    engine::Ref<engine::ui::Image> countryIcon;
    std::int64_t guid = 0;
    std::shared_ptr<ChatLegionItemData> clegData;

    void itemRefresh_Legion(const std::shared_ptr<ChatLegionItemData>& data);

    static void describe(engine::TypeBuilder<ChatChildItem>& t);
};

}  // namespace game
