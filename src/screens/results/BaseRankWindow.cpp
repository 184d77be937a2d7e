/*
 * Copies a pane template under the given parent and logs an error if that yields null, which
 * callers have to check.
 */
#include "screens/results/BaseRankWindow.h"

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "ui/UIManager.h"

namespace game {

engine::GameObject* BaseRankWindow::loadTemplate(engine::Transform* parent, const std::string& path) {
    engine::GameObject* pane = UIManager::instantiateTemplate(path, parent);
    if (!pane) Logger::LogError("result pane: no template " + path, "red");
    return pane;
}

}  // namespace game
