#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/WindowCache.h"

namespace game {

// The notice callback of the refresh that the pane's own pooled host (its WindowCache) is raising: the
// hub's tab mark setter; empty outside a refresh or without a host.
inline WindowCache::Notice paneNotice(const engine::Component& pane) {
    const auto* host = pane.gameObject()->GetComponent<WindowCache>();
    return host ? host->notice() : WindowCache::Notice{};
}

// Opens the rules text of an activity ("ContentTitleWindow"), titled by `titleKey`; nothing for an
// empty activity id.
void showActivityRules(const std::string& activeId, const char* titleKey);

}  // namespace game
