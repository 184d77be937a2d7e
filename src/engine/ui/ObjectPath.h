#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine::ui {

// "UIRoot/Canvas/WT_WINDOW/Button": the names from the root down, as logs and finds use them.
inline std::string objectPath(const GameObject& go) {
    std::string path = go.name();
    for (Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace engine::ui
