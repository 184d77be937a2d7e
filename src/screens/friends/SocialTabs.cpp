#include "screens/friends/SocialTabs.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void showTabs(std::initializer_list<SocialTab> tabs, int selected, const std::string& on,
              const std::string& off) {
    constexpr glm::vec4 kOnTint{0.95f, 0.78f, 0.3f, 1}, kOffTint{0.3f, 0.34f, 0.42f, 1};
    int i = 0;
    for (const SocialTab& tab : tabs) {
        const bool chosen = i++ == selected;
        if (auto* image = tab.image.get()) {
            const std::string& sprite = chosen ? on : off;
            if (sprite.empty())
                image->setColor(chosen ? kOnTint : kOffTint);
            else
                image->setSprite(sprite);
        }
        if (auto* label = tab.label.get())
            label->setColor(chosen ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1));
        if (auto* page = tab.page.get()) page->SetActive(chosen);
    }
}

}  // namespace game
