/*
 * Builds the rows of the got-items window. fillRows clears the content and makes one row for each
 * good; a row is enabled first and then filled by itemRefresh, which turns the id, count and time
 * into a text and an icon. The text is set at once, while the icon appears only when its sprite
 * has arrived.
 */
#include "ui/GetItem.h"

#include "base/Services.h"
#include "data/HelperService.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace game {

void GetItem::itemRefresh(const std::string& id, const GetItemsWindow::CountLeftTime& value) {
    const RewardDescription d =
        Services::current().get<HelperService>().rewardDescription(id, value.count, value.lefttime);
    // The row says what was received, then how much or for how long.
    std::string text = d.des.value_or("");
    // A name that localizes to "Gold" and a description "x5" give "Gold x5". Without a description
    // the separating space is dropped too, and without a name the description stands alone.
    if (d.name && !d.name->empty()) text = Localization::Get(*d.name) + (text.empty() ? "" : " " + text);
    if (itemNameCount) itemNameCount->setText(text);
    if (!iconImg) return;
    // Hidden before the load, so that the row shows no earlier sprite while waiting, nor when
    // there is no icon to load.
    iconImg->gameObject()->SetActive(false);
    if (d.sourcekey.empty() || !d.iconname || d.iconname->empty()) return;
    // Fetched from its icon bundle as every item icon is; shown once it has arrived, if the row still
    // has its image then.
    Services::current().get<HelperService>().loadSprite(d.sourcekey, *d.iconname,
                                                        [image = iconImg](const std::string& sprite) {
                                                            if (!image || sprite.empty()) return;
                                                            image->setSprite(sprite);
                                                            image->gameObject()->SetActive(true);
                                                        });
}

void GetItem::fillRows(engine::Transform* content, const std::string& templatePath,
                       const GetItemsWindow::ItemDic& goods) {
    if (!content) return;
    for (engine::Transform* row : content->children()) engine::Object::Destroy(row->gameObject());
    for (const auto& [id, value] : goods) {
        engine::GameObject* row = UIManager::instantiateTemplate(templatePath, content);
        auto* item = row ? row->GetComponent<GetItem>() : nullptr;
        if (!item) {
            engine::Debug::LogError("load window failure " + templatePath);
            if (row) engine::Object::Destroy(row);
            // The same template serves all goods, so the loop ends at the first failure. The
            // former rows are already given up by then, and the new ones made so far stay.
            return;
        }
        item->objEnable();
        item->itemRefresh(id, value);
    }
}

void GetItem::objEnable() {
    ObjectCache::objEnable();
    Window::layoutGroupsEnable(gameObject(), true);
    transform()->setLocalScale(glm::vec3(1.0f));
}

void GetItem::describe(engine::TypeBuilder<GetItem>& t) {
    t.field("iconImg", &GetItem::iconImg).field("itemNameCount", &GetItem::itemNameCount);
}

}  // namespace game
