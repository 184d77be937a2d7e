#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
}

namespace game {
namespace protocol {
class Driver;
}

// One driver slot of the visit screen: the driver's head on a lit background, or an empty slot.
class VisitDriverItem : public engine::Component {
public:
    std::shared_ptr<protocol::Driver> Curdriver;
    engine::Ref<engine::ui::Image> BgColor, DiverBg, DiverIcon;
    std::string BgDefault, BgLightOn;

    void refresh();
    void OpenDriverInfoWindow();

    static void describe(engine::TypeBuilder<VisitDriverItem>& t);
};

}  // namespace game
