#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Clips its children to its rectangle, for drawing and for the pointer. A Mask uses the shape of
// the graphic on its object (drawn or not); a RectMask2D needs none.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
    static void describe(TypeBuilder<Mask>& t) { t.field("showMaskGraphic", &Mask::showMaskGraphic); }

protected:
    bool receivesFrameCallbacks() const override { return false; }
    void OnEnable() override { markStructureChanged(*this); }
    void OnDisable() override { markStructureChanged(*this); }
};

class RectMask2D : public Component {
public:
    static void describe(TypeBuilder<RectMask2D>&) {}

protected:
    bool receivesFrameCallbacks() const override { return false; }
    void OnEnable() override { markStructureChanged(*this); }
    void OnDisable() override { markStructureChanged(*this); }
};

}  // namespace engine::ui
