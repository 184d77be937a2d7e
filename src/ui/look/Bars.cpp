#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/SliderSP.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

using engine::ui::Image;
using engine::ui::RectTransform;

// A bar: what draws its fill along the length of its track, the value it stands for (a share of its
// range) and how full it is drawn, measured on the screen.
struct Bar {
    const engine::GameObject* object;
    std::string path;
    engine::ui::Graphic* fill;
    std::size_t order;  // the fill's, in drawing order
    Rect track;
    int axis;  // 0 across, 1 up
    std::optional<float> value;
    std::string valueText;
    float drawn = 0;
};

// A bar easing towards its goal shows its value only once it is there.
bool isClimbing(const engine::ui::Slider& slider) {
    if (const auto* run = dynamic_cast<const UISliderRun*>(&slider)) return !run->isstop;
    if (const auto* sp = dynamic_cast<const SliderSP*>(&slider)) return !sp->valueList.empty();
    return false;
}

template <class T>
T* fieldOf(const engine::Component& c, const char* name) {
    const engine::FieldInfo* f = c.type().findField(name);
    if (!f || f->kind != engine::FieldKind::ComponentRef) return nullptr;
    return dynamic_cast<T*>(f->getComponent(f->address(const_cast<engine::Component&>(c))));
}

// A slider's fill: the graphic of its fill rectangle, else, when none is bound, its child named as a fill,
// which then never follows the value.
engine::ui::Graphic* fillOf(const engine::ui::Slider& slider) {
    if (auto* rect = fieldOf<RectTransform>(slider, "fillRect"))
        return rect->gameObject()->GetComponent<engine::ui::Graphic>();
    for (const engine::Transform* child : slider.transform()->children())
        if (hasWord(child->gameObject()->name(), {"fill"}))
            return child->gameObject()->GetComponent<engine::ui::Graphic>();
    return nullptr;
}

std::size_t orderOf(const Drawn& drawn, const engine::ui::Graphic* g) {
    const auto s = std::find_if(drawn.shown().begin(), drawn.shown().end(),
                                [&](const Shown& o) { return o.item->graphic == g; });
    return s == drawn.shown().end() ? SIZE_MAX : s->order;
}

std::optional<Bar> sliderBar(const Drawn& drawn, const engine::ui::Slider& slider) {
    auto* fill = slider.isActiveAndEnabled() && !isClimbing(slider) ? fillOf(slider) : nullptr;
    const auto* parent = fill ? fill->transform()->parent() : nullptr;
    const auto* track = parent ? dynamic_cast<const RectTransform*>(parent) : nullptr;
    if (!track) return std::nullopt;
    const auto* direction = slider.type().findField("direction");
    const int d =
        direction ? *static_cast<int*>(direction->address(const_cast<engine::ui::Slider&>(slider))) : 0;
    return Bar{
        slider.gameObject(),
        drawn.pathOf(*slider.gameObject()),
        fill,
        orderOf(drawn, fill),
        track->screenRect(),
        d >= 2 ? 1 : 0,
        slider.normalizedValue(),
        fmt::format("the value {:g} of {:g} to {:g}", slider.value(), slider.minValue(), slider.maxValue())};
}

// An image cut straight by its fill, or a plain image whose fill its code sets (a plain image used as a
// bar, which draws whole whatever the fill).
std::optional<Bar> imageBar(const Shown& s) {
    auto* image = dynamic_cast<Image*>(s.item->graphic);
    if (!image) return std::nullopt;
    const bool filled = image->type() == engine::ui::ImageType::Filled;
    const bool straight = image->fillMethod() == engine::ui::FillMethod::Horizontal ||
                          image->fillMethod() == engine::ui::FillMethod::Vertical;
    if (filled ? !straight : image->fillAmount() >= 0.999f) return std::nullopt;
    const Rect& r = s.item->screen;
    const int axis = filled ? image->fillMethod() == engine::ui::FillMethod::Vertical : r.height > r.width;
    return Bar{s.item->object,
               s.path,
               image,
               s.order,
               r,
               axis,
               image->fillAmount(),
               fmt::format("a fill of {:.0f}%", 100 * image->fillAmount())};
}

// The share of the track along which the fill changes the screen as it is drawn (what a later fill of the
// same bar lays over it aside).
float drawnShare(const Drawn& drawn, const Bar& bar) {
    if (bar.order == SIZE_MAX) return 0;
    const Region with = drawn.drawAgain(bar.track, bar.order);
    const glm::vec4 colour = bar.fill->color();
    bar.fill->setColor({glm::vec3(colour), 0});
    const Region without = drawn.drawAgain(bar.track, bar.order);
    bar.fill->setColor(colour);
    const Rect& at = without.at;
    const int length = static_cast<int>(bar.axis ? at.height : at.width);
    const int across = static_cast<int>(bar.axis ? at.width : at.height);
    int first = -1, last = -1;
    for (int i = 0; i < length; ++i)
        for (int j = 0; j < across; ++j) {
            const int x = static_cast<int>(at.x) + (bar.axis ? j : i),
                      y = static_cast<int>(at.y) + (bar.axis ? i : j);
            if (glm::any(glm::greaterThan(glm::abs(pixelAt(drawn.picture(), x, y) - without.colour(x, y)),
                                          glm::vec3(0.06f)))) {
                first = first < 0 ? i : first;
                last = i;
                break;
            }
        }
    const float whole = bar.axis ? bar.track.height : bar.track.width;
    return first < 0 || whole <= 0 ? 0.0f : std::min(1.0f, static_cast<float>(last - first + 1) / whole);
}

std::vector<Bar> barsOf(const Drawn& drawn) {
    std::vector<Bar> out;
    for (const auto* slider : drawn.window().GetComponentsInChildren<engine::ui::Slider>())
        if (auto bar = sliderBar(drawn, *slider)) out.push_back(std::move(*bar));
    for (const auto& s : drawn.shown())
        if (std::none_of(out.begin(), out.end(), [&](const Bar& b) { return b.fill == s.item->graphic; }))
            if (auto bar = imageBar(s)) out.push_back(std::move(*bar));
    for (auto& bar : out) bar.drawn = drawnShare(drawn, bar);
    return out;
}

// A figure a bar stands for: a count out of a whole ("3/10", "Exp 120/300") or a share ("45%").
struct Figure {
    double part;
    std::optional<double> share;  // of the whole
};

std::optional<Figure> figureIn(const std::string& text) {
    static const std::regex outOf(R"((^|[^\d.])(\d+(\.\d+)?)\s*/\s*(\d+(\.\d+)?)([^\d.]|$))");
    static const std::regex share(R"((^|[^\d.])(\d+(\.\d+)?)\s*%)");
    const std::string plain = withoutTags(text);
    std::smatch m;
    if (std::regex_search(plain, m, outOf)) {
        const double part = std::stod(m.str(2)), whole = std::stod(m.str(4));
        return Figure{part, whole > 0 ? std::optional(std::min(1.0, part / whole)) : std::nullopt};
    }
    if (std::regex_search(plain, m, share))
        return Figure{std::stod(m.str(2)), std::min(1.0, std::stod(m.str(2)) / 100)};
    return std::nullopt;
}

bool touches(const Rect& label, const Rect& bar) {
    const float reach = std::max(8.0f, std::min(bar.width, bar.height));
    return label.overlaps(Rect{bar.x - reach, bar.y - reach, bar.width + 2 * reach, bar.height + 2 * reach});
}

// The figure the bar's row shows: the only one its parent, or the part holding both up to three steps up,
// shows (a row with several figures does not say which is the bar's); else a blank label that touches the
// bar (within its height: a title further off is another's).
struct Beside {
    const Shown* figure = nullptr;
    std::optional<Figure> value;
    bool close = false;  // written on the bar or right beside it
    const Shown* blank = nullptr;
};

Beside besideOf(const Drawn& drawn, const Bar& bar) {
    Beside out;
    const engine::Transform* row = bar.object->transform()->parent();
    for (int step = 0; step < 3 && row && !out.figure && row->gameObject() != &drawn.window();
         ++step, row = row->parent()) {
        int figures = 0;
        for (const auto& s : drawn.shown()) {
            const auto* t = dynamic_cast<const engine::ui::Text*>(s.item->graphic);
            if (!t || !isUnder(s.item->object, *row->gameObject())) continue;
            if (const auto f = figureIn(t->text()); f && ++figures == 1) out.figure = &s, out.value = f;
            if (step == 0 && !out.blank && trimmedText(t->text()).empty() && touches(s.seen, bar.track))
                out.blank = &s;
        }
        if (figures > 1) {
            out.figure = nullptr;
            break;
        }
        out.close = out.figure && touches(out.figure->seen, bar.track);
    }
    return out;
}

// An empty bar beside a figure above 0 is a bar the data did not reach, a figure of 0 (or a blank label in
// its place) beside a filled bar a figure it did not reach; a bar filled otherwise than its figure's share
// does not follow it.
void againstItsFigure(const Drawn& drawn, const Bar& bar, Findings& out) {
    const Beside beside = besideOf(drawn, bar);
    if (!beside.figure) {
        if (beside.blank && bar.drawn >= 0.05f)
            out.add(
                *beside.blank, "empty",
                fmt::format("a blank label beside a bar drawn {:.0f}% full ({})", 100 * bar.drawn, bar.path));
        return;
    }
    const std::string t =
        shortText(dynamic_cast<const engine::ui::Text*>(beside.figure->item->graphic)->text());
    if (bar.drawn <= 0.001f && beside.value->part > 0)
        out.add(bar.path, "empty", "the bar is drawn empty beside '" + t + "' (" + beside.figure->path + ")");
    else if (bar.drawn >= 0.05f && beside.value->part == 0)
        out.add(
            *beside.figure, "empty",
            fmt::format("'{}' reads 0 beside a bar drawn {:.0f}% full ({})", t, 100 * bar.drawn, bar.path));
    else if (beside.close && beside.value->share && std::abs(*beside.value->share - bar.drawn) > 0.15)
        out.add(bar.path, "bar",
                fmt::format("drawn {:.0f}% full beside '{}' ({:.0f}%, {})", 100 * bar.drawn, t,
                            100 * *beside.value->share, beside.figure->path));
}

}  // namespace

// Bars as they are drawn: the fill's pixels against the bar's own value and against the figure beside it.
void findBars(const Drawn& drawn, Findings& out) {
    for (const Bar& bar : barsOf(drawn)) {
        if (bar.value && std::abs(*bar.value - bar.drawn) > 0.1f)
            out.add(bar.path, "bar", fmt::format("drawn {:.0f}% full at {}", 100 * bar.drawn, bar.valueText));
        else
            againstItsFigure(drawn, bar, out);
    }
}

}  // namespace game::look
