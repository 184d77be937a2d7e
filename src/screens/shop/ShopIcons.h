#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"

namespace engine::ui {
class Image;
struct Sprite;
}  // namespace engine::ui

namespace game {

// The icon of a pooled row: each request disables the image and asks the bundle for the sprite; only
// the answer to the latest request lands, so a sprite that arrives after the row was refreshed for
// another line (or destroyed) is dropped. A missing sprite leaves the image off and is logged once.
class IconSlot {
public:
    using Receiver = std::function<void(const std::shared_ptr<const engine::ui::Sprite>&)>;

    void load(const engine::Ref<engine::ui::Image>& image, const std::string& bundle,
              const std::string& name);
    // Starts a request: disables the image and gives what lands the sprite, if no later request came.
    Receiver receiver(const engine::Ref<engine::ui::Image>& image, const std::string& key);
    // Drops whatever is still on its way.
    void cancel() { ++*serial_; }

private:
    std::shared_ptr<std::uint64_t> serial_ = std::make_shared<std::uint64_t>(0);
};

// The icon of a currency key in "icon_item": coins "ui_coin", crystals "ui_jewe", medals "icon_4734",
// chest keys "ui_chest_key"; empty for any other key.
std::string currencyIcon(const std::string& key);

}  // namespace game
