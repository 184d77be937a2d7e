#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A template's fixed label: its text is the language text of `key`, set when it is made.
class LocalizedText : public engine::Component {
public:
    std::string key;
    void Awake() override;
    static void describe(engine::TypeBuilder<LocalizedText>& t) { t.field("key", &LocalizedText::key); }
};

}  // namespace game
