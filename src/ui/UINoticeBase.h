#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// A red dot on a button: shown while one of its own keys, or a key of a group it watches, is on.
class UINoticeBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> NotcieObj;
    std::vector<std::string> NoticeKeys;
    std::optional<std::string> showkey;
    std::string groupstr;
    std::vector<std::string> groupstrmap;

    virtual void NoticeUpdate(std::string key, bool ison) { evaluate(); }
    virtual void ShowNotice();
    virtual void HidNotice();
    void evaluate();

    void Awake() override;
    void OnEnable() override { evaluate(); }
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<UINoticeBase>& t);
};

}  // namespace game
