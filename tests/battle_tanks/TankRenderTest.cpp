/*
 * Checks how a tank's renderers get their own materials, take tint, paint and stickers, and are
 * hidden and shown again. The fixture builds a model with one part for each kind of material the
 * render code treats differently. OnRenderInit() has to come first, as it makes the copies that
 * the setters and the hide and show calls then work on. The tests read the materials back through
 * slot() and compare pointers to tell a copy, a shared copy and a swapped material apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "battle/tanks/model/TankRender.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "resources/ResHolder.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Material;
using engine::Renderer;
using MaterialPtr = std::shared_ptr<Material>;

// A negative channel count or sticker value leaves that property unset, so a material can declare
// a property, lack it, or carry a value for it.
MaterialPtr material(const std::string& name, std::set<std::string> properties, int channels = -1,
                     int sticker = -1) {
    auto m = std::make_shared<Material>("Tank", std::move(properties));
    m->name = name;
    if (channels >= 0) m->SetInt("_ChannelCount", channels);
    if (sticker >= 0) m->SetInt("_UseSticker", sticker);
    return m;
}

// A model: a painted hull, a plain part with "_ChannelCount" 1, a part without the property, a sticker
// plate, a second hull renderer sharing the hull's material, a shadow and an effect.
class TankRenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The holder's contents are static; emptying it keeps materials from an earlier test out
        // of this one.
        ResHolder::cleanAll();
        model = GameObject::Create("model");
        // One material object on two renderers: the tests need this to see that the copies stay
        // shared as well.
        const auto hullMat = material("hull", {"_ChannelCount", "_Color", "_Detail"}, 2);
        hull = part("hull", {hullMat});
        hull2 = part("hull2", {hullMat});
        plain = part("plain", {material("plain", {"_ChannelCount"}, 1)});
        bare = part("bare", {material("bare", {})});
        plate = part("plate", {material("plate", {"_UseSticker", "_Sticker"}, -1, 1)});
        shadow = part("Shadow", {material("shadow", {})});
        auto* fx = GameObject::Create("fx");
        fx->transform()->SetParent(model->transform());
        effect = fx->AddComponent<engine::ParticleSystemRenderer>();
        effect->sharedMaterials = {material("fx", {})};
    }
    // Without a parent the part hangs directly under the model, where OnRenderInit() finds it.
    Renderer* part(const std::string& name, std::vector<MaterialPtr> mats, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent((parent ? parent : model)->transform());
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->sharedMaterials = std::move(mats);
        return r;
    }
    static MaterialPtr slot(Renderer* r, std::size_t i = 0) { return r->sharedMaterials.at(i); }

    TankRender render;
    GameObject* model = nullptr;
    Renderer *hull = nullptr, *hull2 = nullptr, *plain = nullptr, *bare = nullptr, *plate = nullptr,
             *shadow = nullptr, *effect = nullptr;
};

TEST_F(TankRenderTest, InitGivesOwnCopiesAndOnlyPaintableMaterialsTakeTintAndPaint) {
    const MaterialPtr source = slot(hull);
    render.OnRenderInit(model, 14);
    EXPECT_EQ(hull->gameObject()->layer(), 14);
    // The source must stay untouched, since tinting or painting it would show on other tanks that
    // use it.
    EXPECT_NE(slot(hull), source);
    EXPECT_EQ(slot(hull), slot(hull2));  // one copy per key within the tank
    // Effect renderers are left out: "fx" keeps its layer 0 while the hull moves to 14.
    EXPECT_EQ(slot(effect)->name, "fx");
    EXPECT_EQ(effect->gameObject()->layer(), 0);
    // Merely having "_ChannelCount" is not enough: the hull has 2 and is paintable, while the
    // plain part has 1 and is not.
    EXPECT_EQ(render.detailKeys, std::vector<std::string>{"hull"});
    EXPECT_EQ(slot(hull)->GetColor("_Color"), glm::vec4(1.0f));

    render.setColor(glm::vec4(0.26f, 0.26f, 0.26f, 1));
    render.setPaint("camo_green");
    render.setPaint("");  // no texture keeps the paint
    render.setSticker("star");
    EXPECT_EQ(slot(hull)->GetTexture("_Detail"), "camo_green");
    EXPECT_FLOAT_EQ(slot(hull)->GetColor("_Color").r, 0.26f);
    // An empty texture name and a zero colour are what a material returns for something never set,
    // so these parts were skipped by both setters.
    for (Renderer* r : {plain, bare, plate}) {
        EXPECT_EQ(slot(r)->GetTexture("_Detail"), "") << r->name();
        EXPECT_EQ(slot(r)->GetColor("_Color"), glm::vec4(0.0f)) << r->name();
    }
    EXPECT_EQ(slot(plate)->GetTexture("_Sticker"), "star");

    // The offset is addressed by renderer id and not by material, and it works on a part that
    // cannot be painted. An id that is not known, such as -77, is ignored.
    render.setMatOffset(plain->GetInstanceID(), "_MainTex", {0, -0.5f});
    render.setMatOffset(-77, "_MainTex", {1, 1});
    EXPECT_EQ(slot(plain)->GetTextureOffset("_MainTex"), glm::vec2(0, -0.5f));
    EXPECT_EQ(render.paintMaterial(), nullptr);
}

TEST_F(TankRenderTest, ReinitKeepsKeptRenderersAndForgetsRemovedOnes) {
    render.OnRenderInit(model, 9);
    render.setPaint("camo_green");
    const MaterialPtr kept = slot(hull);
    // The object still exists and only leaves the hierarchy, so its entry has to go because the
    // model no longer contains it.
    plain->transform()->SetParent(nullptr);  // no longer part of the model
    auto* weapon = part("weapon", {material("weapon", {"_ChannelCount"}, 3)});
    render.OnRenderInit(model, 9);
    // The same copy has to survive the second init; a new one made from the source would lose the
    // paint.
    EXPECT_EQ(slot(hull), kept);
    EXPECT_EQ(slot(hull)->GetTexture("_Detail"), "camo_green");
    EXPECT_FALSE(render.materialMap.contains("plain"));
    EXPECT_TRUE(render.materialMap.contains("weapon"));
    // A part that joins at the second init gets the white starting tint, as the hull did at the
    // first.
    EXPECT_EQ(slot(weapon)->GetColor("_Color"), glm::vec4(1.0f));
}

TEST_F(TankRenderTest, EnemyHideDisablesEverythingAndShowEnablesItAgain) {
    render.OnRenderInit(model, 14);
    // The last argument selects the enemy form, which turns renderers off, shadow and effect
    // included. OnRenderEnable() is given the same value to undo it.
    render.OnRenderHide(model, material("hide", {}), false, true);
    for (Renderer* r : {hull, plain, shadow, effect}) EXPECT_FALSE(r->enabled()) << r->name();
    render.OnRenderEnable(true);
    for (Renderer* r : {hull, plain, shadow, effect}) EXPECT_TRUE(r->enabled()) << r->name();
    EXPECT_FALSE(render.isHide);
}

TEST_F(TankRenderTest, FriendlyHideSwapsMaterialsAndShowPutsThemBack) {
    render.OnRenderInit(model, 14);
    // Read after the init, so this is the tank's own copy, which showing must restore.
    const MaterialPtr own = slot(hull);
    const MaterialPtr hide = material("hide", {});
    render.OnRenderHide(model, hide, false, false);
    EXPECT_EQ(slot(hull), hide);
    EXPECT_EQ(slot(plain), hide);
    // The shadow is switched off and not given the hide material, while the effect stays on with
    // its own.
    EXPECT_FALSE(shadow->enabled());
    EXPECT_TRUE(effect->enabled());
    EXPECT_EQ(slot(effect)->name, "fx");

    // Again without extension: nothing changes; with it, a weapon added later is hidden too.
    auto* weapon = part("weapon", {material("weapon", {})});
    render.OnRenderHide(model, hide, false, false);
    EXPECT_EQ(slot(weapon)->name, "weapon");
    // The third argument extends a hide already in force to renderers that were added since.
    render.OnRenderHide(model, hide, true, false);
    EXPECT_EQ(slot(weapon), hide);

    render.OnRenderEnable(false);
    EXPECT_EQ(slot(hull), own);
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(slot(weapon)->name, "weapon");
    // The weapon was picked up only while hidden, never by OnRenderInit(), so showing gives its
    // material back and drops its entries again.
    EXPECT_FALSE(render.materialMap.contains("weapon"));
    EXPECT_FALSE(render.renderIdCache.contains(weapon->GetInstanceID()));
}

}  // namespace
}  // namespace game
