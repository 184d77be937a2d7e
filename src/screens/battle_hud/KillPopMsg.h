#pragma once
#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class DelayDestroy;

// The reward pop-up of a kill: up to four rewards, each "+" and its count, at its parent's origin;
// it goes back to the pool after its delay.
class KillPopMsg : public ObjectCache {
public:
    engine::Ref<engine::GameObject> DollorObj, JeweObj, ScoreObj, ExpObj;
    engine::Ref<engine::ui::Text> DollorCountT, JeweCountT, ScoreCountT, ExpCountT;
    engine::Ref<engine::GameObject> animatObj;
    engine::Ref<DelayDestroy> DestroyObj;
    float Zoffset = 10;

    void SetMsg(const glm::vec3& position, int DollorCount, int JeweCount, int ScoreCount, int ExpCount);
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<KillPopMsg>& t);

private:
    void hideGroups(bool clearTexts);
};

}  // namespace game
