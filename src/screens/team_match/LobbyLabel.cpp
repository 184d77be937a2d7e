/*
 * Writes the localized text for key into the Text on the same object once, at Awake; an empty key
 * leaves that Text as it is.
 */
#include "screens/team_match/LobbyLabel.h"

#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void LobbyLabel::Awake() {
    if (auto* label = gameObject()->GetComponent<engine::ui::Text>(); label && !key.empty())
        label->setText(Localization::Get(key));
}

}  // namespace game
