/*
 * Turns the canvases into sorted lists of draw items and answers drawing and raycasts from those
 * same lists. Changes mark the layout dirty; rebuild() then places every active root canvas and
 * collects its tree into batches. A plain move of a rectangle can instead be queued by moved() and
 * added to the finished items by settle(), which batches(), the raycasts and drawing call first.
 * Selectables are kept in a separate list and refreshed in full or, when nothing relevant changed,
 * just for those that need polling.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/MissingComponent.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {
// Stands for "no canvas has opened a batch yet" in collect(), where 0 is a valid index.
constexpr std::size_t kNoBatch = static_cast<std::size_t>(-1);
}

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), events_(std::make_unique<EventSystem>(*this)), input_(std::make_unique<Input>()) {
    inputSystem_ = engine.addSystem(FramePhase::Input, [this] { events_->process(); });
    // After LateUpdate, so what scripts and controls changed this frame is shown and laid out before
    // drawing.
    selectableSystem_ = engine.addSystem(FramePhase::PostLateUpdate, [this] { refreshSelectables(); });
    layoutSystem_ = engine.addSystem(FramePhase::PostLateUpdate, [this] { ensureLayout(); });
}

// The selectables may outlive this system, so their back pointers are cleared. The frame callbacks
// capture `this` and have to be removed too.
UiSystem::~UiSystem() {
    for (Selectable* s : selectables_)
        if (s) s->listedIn_ = nullptr;
    engine_.removeSystem(inputSystem_);
    engine_.removeSystem(selectableSystem_);
    engine_.removeSystem(layoutSystem_);
}

void UiSystem::listSelectable(Selectable& s) {
    if (s.listedIn_ == this) return;
    if (s.listedIn_) s.listedIn_->unlistSelectable(s);
    s.listedIn_ = this;
    s.listIndex_ = selectables_.size();
    selectables_.push_back(&s);
    selectablesChanged_ = true;
}

// Empties the slot instead of erasing it, so the listIndex_ of the others stays right until
// refreshSelectables() closes the gaps. The polling list holds bare pointers and is cleaned at
// once.
void UiSystem::unlistSelectable(Selectable& s) {
    if (s.listedIn_ != this) return;
    selectables_[s.listIndex_] = nullptr;
    s.listedIn_ = nullptr;
    selectablesChanged_ = true;
    std::erase(polling_, &s);
}

// Refreshes all selectables when the list, a canvas group or the structure has changed, and
// otherwise just the polled ones.
void UiSystem::refreshSelectables() {
    const std::uint64_t groups = CanvasGroup::changeCount();
    if (!selectablesChanged_ && groups == shownGroups_ && structure_ == shownStructure_) {
        for (std::size_t i = 0; i < polling_.size(); ++i) polling_[i]->refresh();
        return;
    }
    // The marks are taken before the refreshes, so a change made during them leads to another full
    // round next time.
    selectablesChanged_ = false;
    shownGroups_ = groups;
    shownStructure_ = structure_;
    std::erase(selectables_, nullptr);
    polling_.clear();
    // Goes by index because a refresh may list another selectable and so reallocate the vector.
    for (std::size_t i = 0; i < selectables_.size(); ++i) {
        Selectable* s = selectables_[i];
        s->listIndex_ = i;
        s->refresh();
        if (!s->keepsGroupsAnswer()) polling_.push_back(s);
    }
}

void UiSystem::addCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    markStructureChanged();
}

void UiSystem::removeCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
    markStructureChanged();
}

// An unknown layer name counts as index 0, the same as the first layer.
int UiSystem::sortingLayerIndex(const std::string& name) const {
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    return it == sortingLayers_.end() ? 0 : static_cast<int>(it - sortingLayers_.begin());
}

void UiSystem::ensureLayout() {
    if (dirty_ || screenVersion_ != Screen::version()) rebuild();
}

// Lays out and collects everything anew. Raising passes_ first makes the sizes and draw spans of
// earlier passes stale. Queued moves are dropped because they index the old items, and the new
// items take current positions.
void UiSystem::rebuild() {
    ++passes_;
    screenVersion_ = Screen::version();
    spanMoves_.clear();
    for (CanvasBatch& b : batches_) {
        b.items.clear();
        // The emptied vectors keep their capacity, and collect() hands each back to its canvas to
        // spare allocations.
        spareItems_.emplace_back(b.canvas, std::move(b.items));
    }
    batches_.clear();
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const std::vector<Canvas*> canvases = canvases_;
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        layoutCanvas(*c);
        collect(*c->transform(), kNoBatch, screen, 1.0f, true, c->scaleFactor());
    }
    spareItems_.clear();  // those of canvases not drawn now
    // Stable, so canvases with equal layer and order keep the order they were collected in.
    // Sorting has to wait until collection ends, since collect() refers to batches by index.
    std::stable_sort(batches_.begin(), batches_.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    // Placing children marks the layout dirty again; this pass has placed them all.
    dirty_ = false;
}

std::vector<DrawItem> UiSystem::takeSpareItems(const Canvas* canvas) {
    for (auto& [owner, items] : spareItems_) {
        if (owner == canvas) {
            // Clears the owner so that the moved-out vector is not handed out a second time.
            owner = nullptr;
            return std::move(items);
        }
    }
    return {};
}

// Sorts a rectangle's components by kind once and keeps the answer until structure_ changes, so
// layout and collection avoid repeated casts. All graphics are kept in component order; of the
// other kinds the first one wins.
const UiParts& UiSystem::partsOf(RectTransform& rt) {
    UiParts& p = rt.parts;
    if (p.structure == structure_) return p;
    p = UiParts{};
    p.structure = structure_;
    for (auto& c : rt.gameObject()->components()) {
        Component* k = c.get();
        if (auto* g = dynamic_cast<Graphic*>(k))
            p.graphics.push_back(g);
        else if (auto* lg = dynamic_cast<LayoutGroup*>(k))
            p.layoutGroup = p.layoutGroup ? p.layoutGroup : lg;
        else if (auto* cv = dynamic_cast<Canvas*>(k))
            p.canvas = p.canvas ? p.canvas : cv;
        else if (auto* cg = dynamic_cast<CanvasGroup*>(k))
            p.group = p.group ? p.group : cg;
        else if (auto* le = dynamic_cast<LayoutElement*>(k))
            p.element = p.element ? p.element : le;
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(k))
            p.fitter = p.fitter ? p.fitter : f;
        else if (auto* m = dynamic_cast<Mask*>(k))
            p.mask = p.mask ? p.mask : m;
        else if (auto* r = dynamic_cast<RectMask2D*>(k))
            p.rectMask = p.rectMask ? p.rectMask : r;
        else if (dynamic_cast<MissingComponent*>(k))
            p.missing = true;
    }
    return p;
}

// Appends a rectangle's items and then its children's, so children draw over their parent. Clip,
// alpha and blocking pass down by value and do not leak to siblings. Returns whether something
// inside prevents moving the items by a plain offset. A plain transform ends the walk, along with
// its children.
bool UiSystem::collect(Transform& t, std::size_t batch, Rect clip, float alpha, bool blocks, float scale) {
    GameObject& go = *t.gameObject();
    if (!go.activeInHierarchy()) return false;
    auto* rt = asRect(&t);
    if (!rt) return false;  // plain transforms hold no UI
    const std::size_t batchesBefore = batches_.size();
    const UiParts& parts = partsOf(*rt);
    // A nested canvas opens its own batch when it overrides sorting; otherwise its graphics stay
    // in the batch around it.
    if (Canvas* c = parts.canvas; c && c->enabled() && (batch == kNoBatch || c->overrideSorting())) {
        CanvasBatch b;
        b.canvas = c;
        b.layer = sortingLayerIndex(c->sortingLayerName());
        b.order = c->sortingOrder();
        auto* raycaster = go.GetComponent<GraphicRaycaster>();
        b.raycast = raycaster && raycaster->enabled();
        b.items = takeSpareItems(c);
        batches_.push_back(std::move(b));
        batch = batches_.size() - 1;
    }
    if (CanvasGroup* g = parts.group; g && g->enabled()) {
        // A group at 0.5 inside one at 0.5 gives 0.25, or 0.5 if it ignores its parents.
        alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
        blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : blocks && g->blocksRaycasts();
    }
    const bool masks = (parts.mask && parts.mask->enabled()) || (parts.rectMask && parts.rectMask->enabled());
    RectTransform::DrawSpan span;
    if (batch != kNoBatch) {
        const glm::mat4 m = rt->localToWorldMatrix();
        const Rect screen = rt->screenRect(m);
        // A turned rectangle (a spinning wheel's cells) is drawn turned, at its own size, not as its bounds.
        const glm::vec2 axisX(m[0]), axisY(m[1]);
        // The matrix's first column is the rectangle's x axis on screen: (0, 2) means a quarter
        // turn at double scale, so a width of 100 is drawn 200 long. `screen` keeps the bounds,
        // for hits and clipping, while `drawn` has the unturned size around the same centre.
        const float turn = axisX.y == 0 && axisX.x > 0 ? 0.0f : std::atan2(axisX.y, axisX.x);
        const glm::vec2 size = rt->rect().size() * glm::vec2(glm::length(axisX), glm::length(axisY));
        const Rect drawn{screen.center().x - size.x / 2, screen.center().y - size.y / 2, size.x, size.y};
        const float itemScale = rt->rect().width > 0 ? size.x / rt->rect().width : scale;
        const bool hideGraphic = parts.mask && parts.mask->enabled() && !parts.mask->showMaskGraphic;
        auto& items = batches_[batch].items;
        span.canvas = batches_[batch].canvas;
        // Descendants in the same batch are appended straight after, so begin to end covers this
        // rectangle and all of them.
        span.begin = items.size();
        for (Graphic* g : parts.graphics)
            if (g->enabled())
                items.push_back({&go, g, screen, drawn, turn, clip, itemScale, alpha, blocks, !hideGraphic});
        // The placeholder has no graphic and does not block, so raycasts pass it by.
        if (parts.missing)
            items.push_back({&go, nullptr, screen, drawn, turn, clip, itemScale, alpha, false, true});
        // Narrowed after the rectangle's own items are added, so a mask clips its descendants and
        // not itself.
        if (masks) clip = clip.intersect(screen);
    }
    // A mask would need its descendants' clips moved too, and a nested batch holds items outside
    // this span. In both cases a move needs a full rebuild.
    bool fixedInside = masks || batches_.size() != batchesBefore;
    for (Transform* child : t.children())
        fixedInside = collect(*child, batch, clip, alpha, blocks, scale) || fixedInside;
    if (batch != kNoBatch) {
        span.pass = passes_;
        span.end = batches_[batch].items.size();
        span.movable = !fixedInside;
    }
    rt->drawSpan = span;
    return fixedInside;
}

// Records a shift of the finished items where that is enough, and otherwise asks for a rebuild:
// when the span is from an older pass, cannot be moved, or lies in an active layout group, which
// decides positions itself.
void UiSystem::moved(RectTransform& rt, glm::vec2 delta) {
    if (dirty_) return;  // the coming pass places everything
    const RectTransform::DrawSpan& span = rt.drawSpan;
    auto* parent = asRect(rt.parent());
    LayoutGroup* group = parent ? partsOf(*parent).layoutGroup : nullptr;
    if (span.pass != passes_ || !span.movable || (group && group->isActiveAndEnabled())) {
        dirty_ = true;
        return;
    }
    if (span.begin == span.end) return;
    for (SpanMove& move : spanMoves_) {
        if (move.canvas == span.canvas && move.begin == span.begin && move.end == span.end) {
            // Moves of the same span add up: (3, 0) and then (2, 1) leave one entry of (5, 1).
            move.delta += delta;
            return;
        }
    }
    spanMoves_.push_back({span.canvas, span.begin, span.end, delta});
}

// Brings the items up to date before they are read. A rebuild drops the queued moves, so they are
// not added to positions that already include them. Clips stay as they are, because they come from
// masks further out that did not move with the span.
void UiSystem::settle() {
    ensureLayout();
    for (const SpanMove& move : spanMoves_) {
        // Looked up by canvas because sorting may have changed the batch's index since the span
        // was recorded.
        auto batch = std::find_if(batches_.begin(), batches_.end(),
                                  [&](const CanvasBatch& b) { return b.canvas == move.canvas; });
        if (batch == batches_.end() || move.end > batch->items.size()) continue;
        for (std::size_t i = move.begin; i < move.end; ++i) {
            DrawItem& item = batch->items[i];
            item.screen.x += move.delta.x;
            item.screen.y += move.delta.y;
            item.drawn.x += move.delta.x;
            item.drawn.y += move.delta.y;
        }
    }
    // Without this the next call would add the same offsets again.
    spanMoves_.clear();
}

const std::vector<CanvasBatch>& UiSystem::batches() {
    settle();
    return batches_;
}

std::vector<RaycastResult> UiSystem::raycastAll(glm::vec2 p) {
    // The largest value of the type, which amounts to no limit.
    return hits(p, static_cast<std::size_t>(-1));
}

RaycastResult UiSystem::raycast(glm::vec2 p) {
    auto top = hits(p, 1);
    return top.empty() ? RaycastResult{} : top.front();
}

// Walks batches and items backwards, so the last drawn, topmost graphic comes first and gets index
// 0. Stops once `most` hits are found.
std::vector<RaycastResult> UiSystem::hits(glm::vec2 p, std::size_t most) {
    std::vector<RaycastResult> out;
    if (!raycastEnabled_) return out;
    settle();
    for (auto b = batches_.rbegin(); b != batches_.rend() && out.size() < most; ++b) {
        if (!b->raycast) continue;
        for (auto it = b->items.rbegin(); it != b->items.rend() && out.size() < most; ++it) {
            const DrawItem& item = *it;
            // The graphic's state is asked again here because it may have been disabled since the
            // items were collected.
            if (!item.graphic || !item.blocks || !item.graphic->raycastTarget() ||
                !item.graphic->isActiveAndEnabled())
                continue;
            // The point has to lie in the clip as well, so parts cut off by a mask cannot be hit.
            if (item.screen.contains(p) && item.clip.contains(p))
                out.push_back({item.object, item.graphic, p, static_cast<int>(out.size())});
        }
    }
    return out;
}

Bitmap UiSystem::render(glm::vec4 background) {
    Bitmap out(Screen::width(), Screen::height());
    Painter painter(out, background);
    drawCanvases(painter);
    painter.finish();
    return out;
}

Bitmap UiSystem::renderOver(Bitmap base) {
    // A base of another size is dropped and the UI is rendered on its own.
    if (base.width != Screen::width() || base.height != Screen::height()) return render();
    Painter painter(base, Painter::KeepPixels{});
    drawCanvases(painter);
    painter.finish();
    return base;
}

// Draws batches and items front to back in list order, so later ones cover earlier ones. Items
// that are hidden or wholly outside their clip are skipped before the painter is touched.
void UiSystem::drawCanvases(Painter& painter) {
    settle();
    for (const CanvasBatch& b : batches_) {
        for (const DrawItem& item : b.items) {
            if (!item.visible || item.clip.empty() || !item.clip.overlaps(item.screen)) continue;
            painter.setClip(&item.clip);
            painter.setTurn(item.drawn.center(), item.turn);
            const DrawContext ctx{item.drawn, item.scale, item.alpha};
            if (!item.graphic)
                drawPlaceholder(painter, item.drawn);
            else if (item.graphic->isActiveAndEnabled() && !item.graphic->cull() && item.alpha > 0)
                item.graphic->draw(painter, ctx);
        }
    }
    painter.setTurn({}, 0);
    // The painter was given a pointer into the item list; clearing it leaves the painter without a
    // tie to items that a later rebuild replaces.
    painter.setClip(nullptr);
}

}  // namespace engine::ui
