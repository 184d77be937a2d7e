#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;
struct AccessoryClient;
struct AccessoryDes_CountItemInfo;

// The details of one accessory (badge, name, attributes, tank-type limit, suite tiers) with its
// level-up button; the list pane puts it on, the worn pane takes it off.
class AccessoryDetailPart : public engine::Component {
public:
    static constexpr const char* kLineCell = "Prefab/UI/Panel/AccessoryDes_CountItem_info";
    static constexpr const char* kSuiteCell = "Prefab/UI/Panel/AccessorySuite_desItem";

    engine::Ref<engine::GameObject> body;
    engine::Ref<ItemPanel> UIstars;
    engine::Ref<engine::ui::Image> UIicon, UISuiticon, UIPartIcon;
    engine::Ref<engine::ui::Text> UIlv, UIName;
    std::vector<std::string> partsprites;
    engine::Ref<ItemPanel> mainitem, extritem, suiteitem;
    engine::Ref<engine::ui::Text> limitdes;
    glm::vec4 curtextcolor{203 / 255.0f, 173 / 255.0f, 130 / 255.0f, 1};
    std::string curaccessoryid;

    void Awake() override;
    void OnDestroy() override;
    void SetState(bool ison);
    void UIRefresh(std::string accessoryid);
    void ShowLevelUp();
    void ClosePart();
    // The attribute lines of an accessory: its main ones, or its active extra ones, at their levels.
    static std::vector<AccessoryDes_CountItemInfo> attributeLines(const AccessoryClient& accessory,
                                                                  bool extra, glm::vec4 colour);

protected:
    explicit AccessoryDetailPart(bool worn);
    template <class T>
    static void describeFields(engine::TypeBuilder<T>& t, const char* bodyName);
    // The slot of the accessory's type, or none (logged) when the slot list lacks that type.
    static std::optional<int> placeOf(const AccessoryClient& accessory);

private:
    void listen(bool on);
    bool worn_;
    Callback<> update_;
    Callback<bool> state_;
    Callback<std::string> select_;
};

// The list pane: an accessory chosen in the bag, put on the tried tank into its type's slot.
class AccessoryInfoPart : public AccessoryDetailPart {
public:
    engine::Ref<engine::ui::Text> putonbtnTx;
    AccessoryInfoPart() : AccessoryDetailPart(false) {}
    void UpAccessory();
    static void describe(engine::TypeBuilder<AccessoryInfoPart>& t);
};

// The worn pane: the accessory of the tapped slot, taken off it.
class AccessoryUseInfoPart : public AccessoryDetailPart {
public:
    AccessoryUseInfoPart() : AccessoryDetailPart(true) {}
    void DownAccessory();
    static void describe(engine::TypeBuilder<AccessoryUseInfoPart>& t);
};

}  // namespace game
