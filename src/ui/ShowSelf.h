#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
}

namespace game {

// The location-sharing toggle: its state lives in the preferences ("PPF_ADDRESS_USE", on by default)
// and each change is told to the server.
class ShowSelf : public engine::Component {
public:
    engine::Ref<engine::ui::Image> ShowSelfIsonIcon;
    bool isShowSelf = false;

    void ShowSelfBtn();
    void Start() override;

    static void describe(engine::TypeBuilder<ShowSelf>& t);

private:
    void showMark();
};

}  // namespace game
