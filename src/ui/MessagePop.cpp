/*
 * Fills in the toast's label and enables its delay and animator components. Each reference is
 * optional, so a toast lacking one still gets the rest.
 */
#include "ui/MessagePop.h"

#include "core/DelayDestroy.h"
#include "engine/Animator.h"
#include "engine/ui/Text.h"

namespace game {

void MessagePop::show(const std::string& text) {
    if (msgLabel) msgLabel->setText(text);
    if (delayObj) delayObj->setEnabled(true);
    if (animatorObj) animatorObj->setEnabled(true);
}

void MessagePop::describe(engine::TypeBuilder<MessagePop>& t) {
    t.field("msgLabel", &MessagePop::msgLabel)
        .field("animatorObj", &MessagePop::animatorObj)
        .field("delayObj", &MessagePop::delayObj);
}

}  // namespace game
