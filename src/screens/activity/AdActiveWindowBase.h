#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/AdActiveStruct.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// What the two activity advert windows share: their parameters, the card order and what they do
// when covered, revealed and closed.
class AdActiveWindowBase : public Window {
public:
    static constexpr const char* kCard = "Prefab/UI/Panel/ShowADActiveIconItem";

    std::vector<engine::Ref<engine::GameObject>> needjusthidobjs;
    std::vector<AdActiveStruct::ShowADActiveIconInfo> curAdActiveMaps;
    std::optional<std::string> curactiveid;
    std::int32_t refreshcount = 0;
    std::vector<AdActiveStruct::RefreshData> Icondatas;

    AdActiveWindowBase() { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void ChangeShowHigh() override;
    virtual void UIRefresh() = 0;

    // The cards in display order: the asked-for card first, then the others in order, at most `count`.
    static std::vector<AdActiveStruct::RefreshData> cardOrder(
        const std::vector<AdActiveStruct::ShowADActiveIconInfo>& entries,
        const std::optional<std::string>& first, std::int32_t count);

    // The adverts the activity service lists now, in its order, each opening its activity's window.
    static std::vector<AdActiveStruct::ShowADActiveIconInfo> listedAdverts();
    // Opens a window of the window table by its id, with its tip as parameters; false when the row
    // names no window of the client.
    static bool openActivityWindow(const std::string& windowId);

    static void describe(engine::TypeBuilder<AdActiveWindowBase>& t);

protected:
    void showCovered(bool shown);
};

}  // namespace game
