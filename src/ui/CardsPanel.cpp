/*
 * Fills a card carousel from a data list, keeps each card on a slot and steps the row by one slot
 * per accepted move. onRefresh starts a coroutine that returns the old cards to the pool, gathers
 * new ones, lets layout assign their slots and then hands each its data. Drags, the horizontal
 * axis and card requests all end in onMove, where only the sign of the direction picks the way:
 * negative advances the focus to the next card. chooseMovers lists the cards taking part, and
 * onMove shifts their slots and then curShowStartIdx, so the two must stay in step.
 */
#include "ui/CardsPanel.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectCachePool.h"
#include "engine/InputAxes.h"
#include "engine/Transform.h"
#include "ui/UiTemplates.h"
#include "ui/Window.h"

namespace game {

void CardsPanel::describe(engine::TypeBuilder<CardsPanel>& t) {
    t.field("parentWindow", &CardsPanel::parentWindow)
        .field("targetTrans", &CardsPanel::targetTrans)
        .field("focusPoxIdx", &CardsPanel::focusPoxIdx)
        .field("cardRoot", &CardsPanel::cardRoot)
        .field("displayCardMaxCount", &CardsPanel::displayCardMaxCount)
        .field("duration", &CardsPanel::duration)
        .field("minDuration", &CardsPanel::minDuration)
        .field("validPixelThreshold", &CardsPanel::validPixelThreshold)
        .field("durationAdapter", &CardsPanel::durationAdapter)
        .field("isLeft", &CardsPanel::isLeft);
}

void CardsPanel::Awake() {
    mTrans = transform();
}

// Null for a slot outside the anchor list, so callers can pass a card's slot unchecked.
engine::Transform* CardsPanel::anchor(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(targetTrans.size())) return nullptr;
    return targetTrans[slot].get();
}

void CardsPanel::onRefresh(const std::vector<std::any>& oitemDatas, bool, const std::string& path) {
    // A request that arrives while a refresh is still running is dropped, not queued.
    if (!canReresh) return;
    canReresh = false;
    StartCoroutine(refresh(oitemDatas, path));
}

// The parameters are taken by value because the coroutine outlives the call, and the caller's list
// may be gone after the first wait.
engine::Routine CardsPanel::refresh(std::vector<std::any> datas, std::string path) {
    onClean();
    co_await engine::WaitForEndOfFrame{};
    itemDatas = std::move(datas);
    // layout puts card 0 on the focus slot, so the focus index has to start at 0 as well.
    curShowStartIdx = 0;
    engine::Transform* root = cardRoot.get();
    auto* pool = ObjectCachePool::instance();
    engine::GameObject* templ = UiTemplates::current().load(path);
    if (!root || !pool || !templ) {
        canReresh = true;  // a missing template must not lock the carousel
        co_return;
    }
    // Children already under the root are looked up by slot name and reused; only indices past
    // their count take a card from the pool. With 3 children and 5 data items, cards 3 and 4 are
    // new.
    const int existing = root->childCount();
    for (int c = 0; c < static_cast<int>(itemDatas.size()); ++c) {
        const std::string name = itemSlotName + std::to_string(c);
        CardUI* card = nullptr;
        if (c >= existing) {
            card = pool->ocpNew<CardUI>(templ->name(), templ, root, glm::vec3(0.0f));
            card->gameObject()->setName(name);
        } else if (auto* child = root->Find(name)) {
            card = child->gameObject()->GetComponent<CardUI>();
        }
        if (card) cards.emplace_back(card);
    }
    // Slots come first: the loop below passes each card the anchor of its curPosIdx and the scroll
    // type, and layout sets both.
    layout();
    const int lastSlot = static_cast<int>(targetTrans.size()) - 1;
    for (std::size_t i = 0; i < cards.size() && i < itemDatas.size(); ++i)
        if (auto* card = cards[i].get())
            card->onRefresh(itemDatas[i], anchor(card->curPosIdx), this, focusPoxIdx, lastSlot, scrollType);
    canReresh = true;
}

// Gives each card its starting slot with card 0 in focus. n is the number of slots right of the
// focus and a the first index of the cards that wait on its left. With 4 slots, focus 1 and 6
// looping cards, n is 2 and a is 5: cards 0 to 2 take slots 1 to 3, cards 3 and 4 share slot 3,
// and card 5 takes slot 0.
void CardsPanel::layout() {
    const int count = static_cast<int>(cards.size());
    const int F = focusPoxIdx;
    const int n = std::max(0, displayCardMaxCount - F - 1);
    const int a = std::max(0, count - F);
    // Too few cards to fill the slots cannot wrap around, so the row stops at its ends instead.
    if (count < displayCardMaxCount) scrollType = ScrollType::ST_DOUBLE_POINT_HIDE;
    for (int i = 0; i < count; ++i) {
        CardUI* card = cards[i].get();
        if (!card) continue;
        engine::Transform* t = card->transform();
        if (scrollType == ScrollType::ST_DOUBLE_POINT_HIDE) {
            // Without looping nothing precedes card 0, so the slots left of the focus stay empty
            // and the surplus cards share the last slot.
            card->setCurPosIdx(F + std::min(i, n));
            // Each later card goes in front of the earlier ones in sibling order, which leaves
            // card 0 last among them.
            t->SetAsFirstSibling();
        } else if (i <= n) {
            card->setCurPosIdx(F + i);
            t->SetAsFirstSibling();
        } else if (i < a) {
            card->setCurPosIdx(F + n);  // parked on the last slot
            t->SetAsFirstSibling();
        } else {
            card->setCurPosIdx(i - a);  // the last cards wait left of the focus
            t->SetSiblingIndex(std::max(0, i - 1));
        }
    }
}

// Index of the card `range` places right or left of the focused one. Looping wraps: with 6 cards
// and focus 5, two to the right is (5 + 2) % 6 = 1, and with focus 0, one to the left is 5.
// Otherwise the result stops at the first or last card. There must be at least one card, which
// onMove checks beforehand.
int CardsPanel::pick(bool isRight, int range) const {
    const int S = curShowStartIdx;
    const int N = static_cast<int>(cards.size());
    const bool loop = scrollType == ScrollType::ST_ONE_POINT_HIDE_LOOP;
    if (isRight) return loop ? (S + range) % N : std::min(S + range, N - 1);
    if (S - range >= 0) return S - range;
    return loop ? S + N - range : 0;
}

// Collects the indices of the cards that change slot. Looping with 4 slots, focus slot 1, 6 cards
// and card 0 focused, a negative direction picks 5, 0, 1, 2, and a positive one picks 5, 4, 0, 1,
// where card 4 comes from the parked ones to enter on the left.
void CardsPanel::chooseMovers(float dir) {
    const int F = focusPoxIdx;
    const int S = curShowStartIdx;
    for (int i = 0; i < displayCardMaxCount; ++i) {
        if (scrollType == ScrollType::ST_ONE_POINT_HIDE_LOOP) {
            const int border = dir < 0 ? F : F + 1;
            validMoveIds.push_back(i < border ? pick(false, i + 1) : pick(true, i - border));
        } else {
            const int border = dir < 0 ? F : F + 1;
            // Limits the left side to cards that exist. For a negative direction it also leaves
            // out the card already on slot 0, which has nowhere further to go.
            const int m = dir < 0 ? std::min(std::max(0, F - 1), S) : std::min(F, S);
            if (i >= border)
                validMoveIds.push_back(pick(true, i - border));
            else if (i < m)
                validMoveIds.push_back(pick(false, i + 1));
        }
    }
}

// Moves the row one slot, whatever the size of dir. False means the step was refused: no cards, a
// move still running, or the end of a row that does not loop.
bool CardsPanel::onMove(float dir) {
    if (isTur) return true;
    const int N = static_cast<int>(cards.size());
    if (N == 0) return false;
    if (!validMoveIds.empty()) {
        // The first mover of the previous step stands for the whole step; while it is moving, no
        // new one starts. This keeps a held axis or a long drag from skipping cards.
        const int first = validMoveIds.front();
        if (first >= 0 && first < N && cards[first] && cards[first]->isMoving()) return false;
    }
    if (scrollType == ScrollType::ST_DOUBLE_POINT_HIDE &&
        ((dir < 0 && curShowStartIdx == N - 1) || (dir >= 0 && curShowStartIdx == 0)))
        return false;
    validMoveIds.clear();
    chooseMovers(dir);
    float stepTime = duration;
    // A strong input shortens the step. With the defaults, a dir of 400 gives about 100 / 400 * 1
    // = 0.25 s, while 10 gives about 10 s, which minDuration cuts to 0.5 s. The small addend keeps
    // the divisor above zero.
    if (std::fabs(dir) >= validPixelThreshold)
        stepTime = std::min(minDuration, durationAdapter / (std::fabs(dir) + 0.001f) * duration);
    const int L = static_cast<int>(targetTrans.size());
    const bool loop = scrollType == ScrollType::ST_ONE_POINT_HIDE_LOOP;
    for (int i = 0; i < N; ++i) {
        CardUI* card = cards[i].get();
        if (!card || std::find(validMoveIds.begin(), validMoveIds.end(), i) == validMoveIds.end()) continue;
        const int slot = card->curPosIdx + (dir < 0 ? -1 : 1);
        if (slot < 0) {
            // Past either edge a looping card reappears on the opposite slot, while others stay on
            // the edge slot.
            card->setCurPosIdx(loop ? L - 1 : 0);
            if (loop) card->transform()->SetAsFirstSibling();
        } else if (slot >= L) {
            card->setCurPosIdx(loop ? 0 : L - 1);
            if (loop) card->transform()->SetAsFirstSibling();
        } else {
            card->setCurPosIdx(slot);
        }
        card->onMove(anchor(card->curPosIdx), stepTime);
    }
    if (validMoveIds.empty()) return true;
    // Follows the cards: as they shift left, the next index comes into focus, wrapping at both
    // ends of the list.
    curShowStartIdx += dir < 0 ? 1 : -1;
    if (curShowStartIdx < 0) curShowStartIdx = N - 1;
    if (curShowStartIdx >= N) curShowStartIdx = 0;
    return true;
}

// Steps the row towards the given card, by one slot even if the card is further away. Refused for
// a card that is not in the row or is already in focus.
bool CardsPanel::cpMoveRequest(CardUI* card) {
    const int S = curShowStartIdx;
    const int N = static_cast<int>(cards.size());
    const auto it = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.get() == card; });
    if (it == cards.end()) return false;
    const int a = static_cast<int>(it - cards.begin());
    if (a == S) return false;
    // A card with a higher index gives a negative direction, which advances the focus. The two
    // ends are handled apart so that first and last count as neighbours: from card 0 of 6, card 5
    // is reached by stepping back.
    float dir = static_cast<float>(S - a);
    if (S == 0)
        dir = a == N - 1 ? 1.0f : -1.0f;
    else if (S == N - 1)
        dir = a != 0 ? 1.0f : -1.0f;
    return onMove(dir);
}

void CardsPanel::onClean() {
    curShowStartIdx = 0;
    // onMove reads the first entry as an index into cards, so a list from the old row must not
    // survive.
    validMoveIds.clear();
    auto* pool = ObjectCachePool::instance();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if (pool && *it) pool->Store(engine::Ref<ObjectCache>(it->get()), false);
    cards.clear();
}

// Pointer position in the panel's own space, so drag lengths follow its scale. Needs mTrans, which
// Awake sets.
glm::vec2 CardsPanel::localCursor(const engine::ui::PointerEventData& e) const {
    const glm::vec3 p = mTrans->InverseTransformPoint(glm::vec3(e.position, 0.0f));
    return {p.x, p.y};
}

void CardsPanel::OnBeginDrag(engine::ui::PointerEventData& e) {
    m_PointerStartLocalCursor = localCursor(e);
}

void CardsPanel::OnDrag(engine::ui::PointerEventData& e) {
    // Measured from where the drag began, not from the last event, so a finger kept away from its
    // start goes on stepping the row as each move ends.
    const float dx = localCursor(e).x - m_PointerStartLocalCursor.x;
    if (dx != 0) onMove(dx);
}

void CardsPanel::Update() {
    // A one-shot trigger: the flag is cleared before a step in the direction of isLeft. The size
    // of 10 reaches the default validPixelThreshold, so the shorter duration applies.
    if (impScrollTest) {
        impScrollTest = false;
        onMove(isLeft ? -10.0f : 10.0f);
    }
    if (const float axis = engine::InputAxes::GetAxis("Horizontal"); axis != 0) onMove(axis);
}

}  // namespace game
