#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A fixed label of a template given by its text key: its Text shows the key's text of the interface
// language when the label first shows.
class LangText : public engine::Component {
public:
    std::string key;

    void Awake() override;

    static void describe(engine::TypeBuilder<LangText>& t) { t.field("key", &LangText::key); }
};

}  // namespace game
