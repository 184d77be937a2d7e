/*
 * Declares the carousel's state, which rests on two separate numberings: slots, which index
 * targetTrans, and cards, which index the cards list. Each card carries its slot in curPosIdx,
 * while the panel remembers which card is in focus.
 */
#pragma once
#include <any>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "ui/CardUI.h"

namespace engine {
class Transform;
}

namespace game {

class Window;

// A carousel of cards on fixed slot anchors, one slot in focus. A drag, the horizontal axis or a
// request moves every taking-part card one slot with three tweens, wrapping around or stopping at
// the ends.
class CardsPanel : public engine::Component,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler,
                   public engine::ui::IScrollHandler {
public:
    // The card's index is appended to this, as in "item&0", and a refresh finds existing children
    // by that name.
    static constexpr const char* itemSlotName = "item&";

    engine::Ref<Window> parentWindow;
    // The slot anchors from left to right; a card's curPosIdx is an index into this list.
    std::vector<engine::Ref<engine::Transform>> targetTrans;
    ScrollType scrollType = ScrollType::ST_ONE_POINT_HIDE_LOOP;
    // The slot, not the card, that is in focus; the slots before it hold the preceding cards.
    int focusPoxIdx = 0;
    engine::Ref<engine::Transform> cardRoot;
    std::vector<engine::Ref<CardUI>> cards;
    int displayCardMaxCount = 4;
    float duration = 1.0f;
    float minDuration = 0.5f;
    // Size of the input from which onMove shortens the step.
    float validPixelThreshold = 10;
    float durationAdapter = 100;
    glm::vec2 m_PointerStartLocalCursor{0.0f};
    engine::Transform* mTrans = nullptr;
    // Index in cards of the focused card, kept within the list by onMove.
    int curShowStartIdx = 0;
    std::vector<std::any> itemDatas;
    // While set, onMove moves nothing but still reports true.
    bool isTur = false;
    bool impScrollTest = false;
    bool isLeft = true;
    // Card indices of the latest step, kept after it because the next onMove checks its first
    // entry for a running move.
    std::vector<int> validMoveIds;
    // False from the start of a refresh until it ends, on its failing path too.
    bool canReresh = true;

    void onRefresh(const std::vector<std::any>& oitemDatas, bool isTur, const std::string& path);
    bool onMove(float dir);
    bool cpMoveRequest(CardUI* card);
    void onClean();

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData&) override {}
    void OnScroll(engine::ui::PointerEventData&) override {}

    static void describe(engine::TypeBuilder<CardsPanel>& t);

private:
    engine::Routine refresh(std::vector<std::any> datas, std::string path);
    void layout();
    int pick(bool isRight, int range) const;
    void chooseMovers(float dir);
    engine::Transform* anchor(int slot) const;
    glm::vec2 localCursor(const engine::ui::PointerEventData& e) const;
};

}  // namespace game
