#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct Bitmap;
struct UiParts;
class Canvas;
class EventSystem;
class Graphic;
class Input;
class Painter;
class RectTransform;
class Selectable;

// One drawn or hit-testable element of the last layout pass, in drawing order.
struct DrawItem {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;  // null: a placeholder for a component that could not be made
    Rect screen;                 // the bounds on the screen (of the turned rectangle when turned)
    Rect drawn;                  // the rectangle as drawn before its turn
    float turn = 0;              // radians counter-clockwise about the centre of `drawn`
    Rect clip;                   // what the masks above leave visible
    float scale = 1;             // screen pixels per canvas unit
    float alpha = 1;             // of the canvas groups above
    bool blocks = true;          // canvas groups let the pointer hit it
    bool visible = true;
};

// The elements of one canvas that sorts on its own (a root canvas or one that overrides sorting).
struct CanvasBatch {
    Canvas* canvas = nullptr;
    int layer = 0;
    int order = 0;
    bool raycast = false;  // the canvas has an enabled GraphicRaycaster
    std::vector<DrawItem> items;
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    glm::vec2 screenPosition{0.0f};
    int depth = 0;  // 0 is the top-most
};

// The UI of one engine: its canvases, the layout pass (once per frame, when something changed),
// the sorted draw list, hit testing, the event system and the injected input.
class UiSystem : public Facility {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    static UiSystem& of(Engine& engine) { return engine.facility<UiSystem>(); }
    static UiSystem& current() { return of(Engine::current()); }

    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);

    void markDirty() { dirty_ = true; }
    void markStructureChanged() {
        ++structure_;
        dirty_ = true;
    }
    unsigned structureVersion() const { return structure_; }
    // The enabled controls, shown again after a frame in which a canvas group, the structure or a
    // control's own fields changed (and those below a plain transform every frame).
    void listSelectable(Selectable& s);
    void unlistSelectable(Selectable& s);
    void selectablesChanged() { selectablesChanged_ = true; }
    // The toolkit's components on the object, as of the current structure.
    const UiParts& partsOf(RectTransform& rt);
    bool dirty() const { return dirty_; }
    // A rectangle moved by `delta` screen pixels alone, already placed (see
    // RectTransform::moveAnchoredPosition): its drawn elements move with it when the draw list is next
    // read, unless the last pass did not draw them as one span or a layout group places it; then the
    // next use lays out again.
    void moved(RectTransform& rt, glm::vec2 delta);
    // Lays out every canvas now when something changed or the screen did.
    void ensureLayout();
    // Lays out every canvas now.
    void rebuild();
    unsigned layoutPasses() const { return passes_; }

    // Sorting layers by name, in drawing order; unknown names sort as "Default".
    void setSortingLayers(std::vector<std::string> names) { sortingLayers_ = std::move(names); }
    int sortingLayerIndex(const std::string& name) const;

    // Batches by drawing order: later ones cover earlier ones.
    const std::vector<CanvasBatch>& batches();
    // Every element under a screen point that takes the pointer, top-most first.
    std::vector<RaycastResult> raycastAll(glm::vec2 screenPoint);
    RaycastResult raycast(glm::vec2 screenPoint);
    // Whether the pointer reaches the UI at all (a window can switch it off while it closes).
    bool raycastEnabled() const { return raycastEnabled_; }
    void setRaycastEnabled(bool on) { raycastEnabled_ = on; }

    // The whole UI drawn over `background` at the screen's size.
    Bitmap render(glm::vec4 background = {0, 0, 0, 1});
    // The canvases drawn over a picture of the screen's size.
    Bitmap renderOver(Bitmap base);

    EventSystem& events() { return *events_; }
    Input& input() { return *input_; }
    Engine& engine() { return engine_; }

private:
    void drawCanvases(Painter& painter);
    void layoutCanvas(Canvas& canvas);
    std::vector<RaycastResult> hits(glm::vec2 p, std::size_t most);
    // Returns whether the subtree holds a mask or a canvas that sorts on its own.
    bool collect(Transform& t, std::size_t batch, Rect clip, float alpha, bool blocks, float scale);
    std::vector<DrawItem> takeSpareItems(const Canvas* canvas);
    // Lays out when something changed, then moves the elements of the spans that moved since.
    void settle();
    void refreshSelectables();

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    std::vector<CanvasBatch> batches_;
    // The last pass's item lists, emptied, by canvas, for that canvas's batch in the next pass: a list
    // of a few thousand items grown again from nothing on every pass takes fresh pages each time.
    std::vector<std::pair<const Canvas*, std::vector<DrawItem>>> spareItems_;
    // Spans of the draw list moved since the last pass and not yet shifted: steps of a scroll between
    // two reads of the list are one shift of its elements.
    struct SpanMove {
        const Canvas* canvas;
        std::size_t begin, end;
        glm::vec2 delta;
    };
    std::vector<SpanMove> spanMoves_;
    std::vector<std::string> sortingLayers_{"Default", "UI"};
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Input> input_;
    bool dirty_ = true;
    bool raycastEnabled_ = true;
    unsigned screenVersion_ = 0;
    unsigned passes_ = 0;
    unsigned structure_ = 1;
    Engine::SystemId inputSystem_ = 0, layoutSystem_ = 0, selectableSystem_ = 0;
    std::vector<Selectable*> selectables_;  // by listing; null where one left since the last full pass
    std::vector<Selectable*> polling_;      // those shown every frame, as of the last full pass
    bool selectablesChanged_ = true;
    std::uint64_t shownGroups_ = 0;
    unsigned shownStructure_ = 0;
};

}  // namespace engine::ui
