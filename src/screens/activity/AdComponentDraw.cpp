/*
 * Draws advert text and button descriptors onto the children of a parent object. A caller takes a
 * snapshot with collect, switches everything off with hideAll, then passes the same snapshot to
 * drawTexts and drawButtons. Descriptor i reuses child i of the matching list or, past its end, a
 * new instance of the template, and what gets drawn is switched on again. Leftover children
 * therefore stay hidden, ready for a later draw.
 */
#include "screens/activity/AdComponentDraw.h"

#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"
#include "ui/UiPlacement.h"

namespace game::adcomponent {
namespace {

// Compared as a whole vector, so only all four components at zero count as no colour; (1, 1, 1, 0)
// is still applied as a colour.
constexpr glm::vec4 kNone{0.0f};

// The shadow (or outline) effect of an object set to a colour; a transparent colour switches an
// existing one off when the style says so, or leaves it.
template <class Effect>
void applyEffect(engine::GameObject& go, const glm::vec4& colour, bool disableTransparent) {
    // The exact type test keeps a component of a derived class from being taken for Effect.
    // drawTexts and drawButtons put a Shadow and an Outline on the same object, and neither may
    // overwrite the other's colour.
    Effect* effect = nullptr;
    for (auto* e : go.GetComponents<Effect>())
        if (typeid(*e) == typeid(Effect)) effect = e;
    if (colour == kNone) {
        if (effect && disableTransparent) effect->setEnabled(false);
        return;
    }
    if (!effect) effect = go.AddComponent<Effect>();
    // An earlier draw may have switched this effect off for a transparent colour, so a reused
    // object needs it enabled again.
    effect->setEnabled(true);
    effect->effectColor = colour;
}

// Reparents only when needed, and before placing, because the position is local to the parent. The
// scale is reset so a reused child does not keep an old one; the size applies only to objects with
// a RectTransform.
void place(engine::GameObject& go, engine::Transform* parent, const glm::vec3& at, float w, float h) {
    if (go.transform()->parent() != parent) go.transform()->SetParent(parent, false);
    go.transform()->setLocalScale(glm::vec3(1.0f));
    placeLocal(*go.transform(), at);
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(go.transform())) rect->setSizeDelta({w, h});
}

// A font named by data is an asset name of the font folder, nothing more.
void setFont(engine::ui::Text& text, const std::string& font) {
    // An empty name keeps the font the element already has, and so does a refused one. The check
    // comes before the folder prefix is added, so a refused name never becomes part of a path.
    if (font.empty()) return;
    if (!plainAssetName(font)) {
        engine::Debug::LogWarning("advert font refused: " + font);
        return;
    }
    text.setFont("Font/" + font);
}

// With two held children, indexes 0 and 1 return them and index 2 instantiates the template under
// the parent. Without a template the result is null, which both callers skip.
engine::GameObject* slot(const std::vector<engine::GameObject*>& held, std::size_t i,
                         engine::GameObject* templ, engine::Transform* parent) {
    if (i < held.size()) return held[i];
    return templ ? engine::Object::Instantiate(*templ, parent) : nullptr;
}

}  // namespace

// Looks at direct children only. A child with both a Text and an Image lands in both lists, so it
// can serve a text and a button descriptor. Objects instantiated later are not added to the
// snapshot; the next collect finds them.
Children collect(engine::Transform* parent) {
    Children out;
    if (!parent) return out;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* go = parent->GetChild(i)->gameObject();
        if (go->GetComponent<engine::ui::Text>()) out.texts.push_back(go);
        if (go->GetComponent<engine::ui::Image>()) out.images.push_back(go);
    }
    return out;
}

void hideAll(const Children& children) {
    for (auto* go : children.texts) go->SetActive(false);
    for (auto* go : children.images) go->SetActive(false);
}

void drawTexts(engine::Transform* parent, engine::GameObject* textprefab, const Children& children,
               const std::vector<DataActive::textInfo>& texts, const Style& style) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& d = texts[i];
        auto* go = slot(children.texts, i, textprefab, parent);
        auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
        if (!text) continue;
        place(*go, parent, d.localposition, d.width, d.high);
        text->setFontSize(d.textsize);
        text->setColor(d.color);
        text->setText(Localization::Get(d.textkey));
        if (style.ownFonts) setFont(*text, d.font);
        using A = engine::ui::TextAnchor;
        // Any other alignment value leaves the element as it is, so a reused child keeps its
        // previous alignment.
        if (d.align == "left")
            text->setAlignment(A::MiddleLeft);
        else if (d.align == "right")
            text->setAlignment(A::MiddleRight);
        else if (d.align == "center")
            text->setAlignment(A::MiddleCenter);
        applyEffect<engine::ui::Shadow>(*go, d.shadow, style.disableTransparentEffects);
        applyEffect<engine::ui::Outline>(*go, d.outline, style.disableTransparentEffects);
        // Needed for reused children, which hideAll has switched off; done last, once the element
        // is fully set up.
        go->SetActive(true);
    }
}

void drawButtons(engine::Transform* parent, engine::GameObject* btnprefab, const Children& children,
                 const std::vector<DataActive::buttonInfo>& buttons, const Style& style,
                 const std::function<std::string(const DataActive::buttonInfo&)>& label) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& d = buttons[i];
        auto* go = slot(children.images, i, btnprefab, parent);
        if (!go) continue;
        place(*go, parent, d.localposition, d.buttonwidth, d.buttonhigh);
        // The true argument includes inactive children, so a hidden label is found too. A button
        // without a label is still placed and shown.
        auto* text = go->GetComponentInChildren<engine::ui::Text>(true);
        if (text) {
            text->setColor(d.textcolor);
            text->setText(label(d));
            text->setFontSize(d.btntextsize);
            if (style.ownFonts) setFont(*text, d.textfont);
        }
        // Without effectsOnButton the effects go to the label's object, and a button that has no
        // label gets none.
        engine::GameObject* effects = style.effectsOnButton ? go : (text ? text->gameObject() : nullptr);
        if (effects) {
            // Buttons pass false whatever the style's disableTransparentEffects says, so a
            // transparent colour leaves an existing effect untouched.
            applyEffect<engine::ui::Shadow>(*effects, d.shadow, false);
            applyEffect<engine::ui::Outline>(*effects, d.outline, false);
        }
        go->SetActive(true);
    }
}

// The special text needs both the "newbag" activity and an option value of "1". Without running
// services it falls back to the descriptor's key.
std::string cardButtonLabel(const std::string& activeId, const DataActive::buttonInfo& button) {
    auto* services = ModuleServices::current();
    if (activeId == "newbag" && services && services->activeHandle.NewBagOptionInfo == "1")
        return Localization::Get(std::string_view("ui_activead_btn_getnewbagreward"));
    return Localization::Get(button.buttontextkey);
}

}  // namespace game::adcomponent
