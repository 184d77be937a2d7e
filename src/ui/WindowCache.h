#pragma once
#include <functional>
#include <string>

#include "core/ObjectCache.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"

namespace game {

// A pooled sub-page (a tab of a screen) whose reactions are bound in its template: `method` when it is
// refreshed with a parameter, `showmethod` when the pool hands it out, `hidmethod` when it goes back.
class WindowCache : public ObjectCache {
public:
    using Notice = std::function<void(bool)>;

    engine::EventBinding method;
    engine::EventBinding showmethod;
    engine::EventBinding hidmethod;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // Raises `method` with the parameter; the bound handler answers through `notice()`.
    void uiRefresh(const std::string& parameter, Notice notice);
    // The notice callback of the refresh being handled (empty outside one).
    const Notice& notice() const { return notice_; }

    static void describe(engine::TypeBuilder<WindowCache>& t) {
        t.field("method", &WindowCache::method)
            .field("showmethod", &WindowCache::showmethod)
            .field("hidmethod", &WindowCache::hidmethod);
    }

private:
    Notice notice_;
};

}  // namespace game
