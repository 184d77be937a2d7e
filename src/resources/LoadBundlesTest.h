#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// A developer's check of a shipped bundle: a "test" button on the debug panel loads the bundle file
// named by `streamingAssetsPath` (relative to the shipped folder) and makes a copy of its main asset.
class LoadBundlesTest : public engine::Component {
public:
    std::string streamingAssetsPath;

    void Update() override;
    // What the last press made; null before one, or when the bundle held no template.
    engine::GameObject* loaded() const { return loaded_.get(); }

    static void describe(engine::TypeBuilder<LoadBundlesTest>& t) {
        t.field("streamingAssetsPath", &LoadBundlesTest::streamingAssetsPath);
    }

private:
    void load();
    engine::Ref<engine::GameObject> loaded_;
};

}  // namespace game
