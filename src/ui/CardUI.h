/*
 * Keeps a card's slot indexes, its panel and its tweens together, and offers virtual hooks for
 * derived cards. The pool's enable and disable calls lead to cardEnable and cardDisable, while
 * onMove drives the change callbacks up to onMoveFinished.
 */
#pragma once
#include <any>

#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/TypeRegistry.h"
#include "ui/MTweenRunner.h"
#include "ui/TweenVector3.h"

namespace engine {
class Transform;
}

namespace game {

class CardsPanel;

enum class ScrollType { ST_ONE_POINT_HIDE_LOOP = 0, ST_DOUBLE_POINT_HIDE = 1 };

// A carousel card: a pooled object that knows its slot and tweens itself to a slot's anchor.
// Screens derive their cards from it and override `onRefresh` to show their data.
class CardUI : public ObjectCache {
public:
    // Set by onRefresh; the card counts as selected while curPosIdx equals it.
    int focusPosIdx = 0;
    int dataMaxLengthIdx = 0;
    int curPosIdx = 0;
    int targetPosIdx = -1;
    // Null until onRefresh hands in the panel.
    CardsPanel* cp = nullptr;
    ScrollType scrollType = ScrollType::ST_ONE_POINT_HIDE_LOOP;
    MTweenRunner<TweenVector3> posAnimation, scaleAnimation, rotationAnimation;
    TweenVector3 positionTw, scaleTw, rotationTw;
    // Set by onMove and cleared by onMoveFinished; while true, onMove refuses a new target.
    bool mIsMoving = false;
    bool isTur = false;

    bool isMoving() const { return mIsMoving; }

    void Awake() override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    // An override must call this one, or the tweens have no callbacks to move the card.
    virtual void cardInit();
    virtual void cardEnable() {}
    virtual void cardDisable() { stopAnimation(); }
    virtual void setCurPosIdx(int idx) { curPosIdx = idx; }
    virtual void onPositionChanged(float x, float y, float z, float percent);
    virtual void onScaleChanged(float x, float y, float z, float percent);
    virtual void onRotationChanged(float x, float y, float z, float percent);
    // An override that does not clear the flag blocks later moves.
    virtual void onMoveFinished() { mIsMoving = false; }
    virtual void onRefresh(const std::any& datas, engine::Transform* targetTrans, CardsPanel* panel,
                           int focusIdx, int dataLength, ScrollType scrollStyle);

    void onMove(engine::Transform* target, float duration);
    void stopAnimation();
    bool isSelect() const { return curPosIdx == focusPosIdx; }
    engine::Transform* getTransform() const { return mTrans; }

    static void describe(engine::TypeBuilder<CardUI>& t) {}
};

}  // namespace game
