/*
 * Fills one statistics line from a ResultData and plays its animation. objInit enables the line
 * straight after the base set-up, and itemRefresh later supplies the content.
 */
#include "screens/results/ResultDataItem.h"

#include "base/Errors.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"

namespace game {

void ResultDataItem::itemRefresh(const std::any& value) {
    const auto* line = std::any_cast<ResultData>(&value);
    // A value of any other type throws, unlike a null check that would skip it.
    if (!line) throw InvalidOperationError("a statistics line takes a ResultData");
    if (line->name.empty()) {
        if (bg) bg->gameObject()->SetActive(false);
    } else {
        if (nameTx) nameTx->setText(Localization::Get(line->name));
        // The suffix is appended without a space: "12" and "%" give "12%".
        if (countTx) countTx->setText(line->count + line->str);
        // Shown again explicitly, because an earlier refresh with an empty name may have hidden
        // it.
        if (bg) bg->gameObject()->SetActive(true);
        HelperGeneral::playUISound("ui_message_pop", std::nullopt);
    }
    // Runs for empty lines too.
    if (rdAni) rdAni->Play("uiresultquestitem");
}

void ResultDataItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    objEnable();
}

void ResultDataItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1));
}

void ResultDataItem::describe(engine::TypeBuilder<ResultDataItem>& t) {
    t.field("nameTx", &ResultDataItem::nameTx)
        .field("countTx", &ResultDataItem::countTx)
        .field("rdAni", &ResultDataItem::rdAni)
        .field("bg", &ResultDataItem::bg);
}

}  // namespace game
