#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"
#include "ui/WindowCache.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

struct LettersItemInfo;

// The collect-letters page of the sign-in hub: one slot per letter occurrence of the layout, filled
// by the pieces the player holds, and the claim button while a group is complete.
class ChristmasWindow : public Window {
public:
    std::string parameter;
    WindowCache::Notice noticementod;
    engine::Ref<engine::Transform> lettersRoot;
    engine::Ref<engine::GameObject> liObj, getBtnObj;
    engine::Ref<engine::ui::Image> bgImg;
    bool IsBtnShow = false;
    std::map<std::int32_t, std::vector<std::string>> totalKey;
    std::map<std::string, std::int32_t> curCollectKey;

    ChristmasWindow();
    void showmethod();
    void hidmethod();
    void TapRefresh(const std::string& parameter, WindowCache::Notice notice);
    // The host's refresh event: the parameter, with the notice setter the host holds.
    void hostRefresh(std::string parameter);
    void GetBtn();
    void ShowRuleWindow();
    void _uiRefresh();
    // Whether an occurrence of the letter is gathered; consumes one held piece when it is.
    bool CheckLettersShow(const std::string& letterId);
    // The occurrences of the layout in drawing order.
    static std::vector<LettersItemInfo> occurrences(const std::string& activeId);

    static void describe(engine::TypeBuilder<ChristmasWindow>& t);

private:
    Callback<> refresh_;
    std::uint64_t picture_ = 0;
};

}  // namespace game
