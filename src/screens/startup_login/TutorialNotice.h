#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// A tutorial's text box, pooled.
class TutorialNotice : public ObjectCache {
public:
    engine::Ref<engine::ui::Text> textObj;

    static void describe(engine::TypeBuilder<TutorialNotice>& t);
};

// Marks a tutorial picture; it has no behaviour of its own.
class TutorialImageNotice : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TutorialImageNotice>&) {}
};

// Puts tutorial text boxes next to what a step points at.
class TutorialManager : public engine::Component {
public:
    static constexpr const char* TUT_NOTICE = "TUT_NOTICE";

    engine::Ref<engine::GameObject> noticeTemplate;
    // Set on the template; the boxes are made from the notice template only.
    engine::Ref<engine::GameObject> operateTemplate, operateTemplate2;
    std::vector<engine::Ref<engine::GameObject>> tutorialObjs;

    // The box with the key's text, under `target` at `position`; the tutorial index and step are not used.
    void ShowNotice(const std::string& key, engine::Transform* target, const glm::vec3& position, int turIdx,
                    int step);

    static void describe(engine::TypeBuilder<TutorialManager>& t);
};

}  // namespace game
