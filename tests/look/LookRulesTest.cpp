/*
 * Builds a clean card for each flaw, checks that lookAt finds nothing on it, spoils it and looks
 * again for the expected kind and path. The fixture registers sprites and one text by name, card()
 * builds the tree through label, sprited and row, and look() redraws before judging. The flaws are
 * a table of functions that reach elements by path and move them by fixed offsets, so the names
 * and sizes in card() and the entries of the table have to change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine_ui/UiFixture.h"
#include "ui/look/LookCheck.h"

// The rules of the look check on a small card drawn by hand, as a player sees it: a title with a flag, a
// note, a bar with its count, a volume slider, and a list of two rows (a badge, a name, a score and a
// medal each) under its mask. Drawn as built it shows nothing wrong; each flaw put into it is found as its
// kind at its place.
namespace {

using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

class LookRulesTest : public UiTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, since the canvas and the world used
        // here come from it.
        UiTest::SetUp();
        root = canvas();
        picture("look-flag", {0.8f, 0.1f, 0.1f, 1}, {1, 1, 1, 1});
        // Both halves are close to white, so white text laid over the badge loses its contrast;
        // the emblem case depends on this.
        picture("look-badge", {1, 1, 0.85f, 1}, {1, 1, 1, 1});
        picture("look-medal", {0.55f, 0.1f, 0.1f, 1}, {0.95f, 0.75f, 0.2f, 1});
        // No element of the clean card uses this sprite; only the plain-square case swaps it in.
        engine::ui::SpriteLibrary::of(*world).addColour("look-plain", {0.3f, 0.5f, 0.8f, 1});
        game::Localization::Set("en", game::Localization::Dictionary{{"ui_title", "Garage"}});
    }
    void TearDown() override {
        // The dictionary is set through a static call and belongs to no fixture, so it is emptied
        // here to keep this title from reaching later tests.
        game::Localization::Set("", game::Localization::Dictionary{});
        UiTest::TearDown();
    }

    // A sprite of two colours side by side: a picture, not a plain square.
    void picture(const std::string& name, glm::vec4 left, glm::vec4 right) {
        auto texture = std::make_shared<engine::ui::Texture>();
        texture->name = name;
        texture->pixels = engine::ui::Bitmap(8, 8);
        // Columns 0 to 3 take the left colour and 4 to 7 the right. Components run from 0 to 1 and
        // are cut to whole bytes, so 0.85 becomes 216.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                texture->pixels.setPixel(x, y, glm::u8vec4((x < 4 ? left : right) * 255.0f));
        auto sprite = std::make_shared<engine::ui::Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        sprite->rect = {0, 0, 8, 8};
        engine::ui::SpriteLibrary::of(*world).add(sprite);
    }
    Text* label(engine::Component* parent, const std::string& name, const std::string& s, glm::vec2 size,
                glm::vec2 position, int fontSize = 24) {
        auto* t = rect(parent, name, size, position)->gameObject()->AddComponent<Text>();
        t->setText(s);
        t->setFontSize(fontSize);
        t->setColor({1, 1, 1, 1});
        return t;
    }
    Image* sprited(engine::Component* parent, const std::string& name, const std::string& sprite,
                   glm::vec2 size, glm::vec2 position) {
        Image* i = image(parent, name, size, {1, 1, 1, 1}, position);
        i->setSprite(sprite);
        return i;
    }

    void row(engine::Component* content, int i, const char* name, const char* score) {
        // Row 0 sits at y 35 and row 1 at -35; at 60 high they leave a gap of 10 and stay inside
        // the list's 150. Across the plate the badge spans -264 to -216, the name -190 to 70, the
        // score 110 to 190 and the medal 220 to 260, so nothing overlaps.
        Image* plate = image(content, "Row" + std::to_string(i), {540, 60}, {0.16f, 0.18f, 0.24f, 1},
                             {0, 35 - 70.0f * i});
        sprited(plate, "Icon", "look-badge", {48, 48}, {-240, 0});
        label(plate, "Name", name, {260, 40}, {-60, 0});
        label(plate, "Score", score, {80, 40}, {150, 0});
        sprited(plate, "Medal", "look-medal", {40, 40}, {240, 0});
    }

    // The card, its frame filled with everything it shows.
    engine::GameObject* card() {
        auto* window = rect(root, "Card", {600, 400});
        Image* frame = image(window, "Frame", {600, 400}, {0.1f, 0.12f, 0.16f, 1});
        label(frame, "Title", game::Localization::Get(std::string_view("ui_title")), {300, 50}, {0, 165}, 30);
        sprited(frame, "City", "look-flag", {48, 32}, {-250, 165});
        label(frame, "Note", "Ready for battle", {300, 40}, {0, 110});
        Image* track = image(frame, "Bar", {200, 16}, {0.05f, 0.05f, 0.05f, 1}, {0, 60});
        Image* fill = image(track, "Fill", {200, 16}, {0.2f, 0.8f, 0.3f, 1});
        fill->setType(engine::ui::ImageType::Filled);
        fill->setFillMethod(engine::ui::FillMethod::Horizontal);
        // Agrees with the count of 4/10 beside the bar; changing one without the other makes the
        // clean card fail.
        fill->setFillAmount(0.4f);
        label(track, "Count", "4/10", {60, 30}, {135, 0}, 20);
        Image* volume = image(frame, "Volume", {200, 16}, {0.05f, 0.05f, 0.05f, 1}, {0, 20});
        auto* slider = volume->gameObject()->AddComponent<engine::ui::Slider>();
        // The slider is not handed this image, which stays full whatever the value: 1 agrees with
        // it, 0 does not. The call needs this-> because the local variable fill hides the
        // fixture's method of that name.
        this->fill(volume, "Fill")->gameObject()->AddComponent<Image>()->setColor({0.9f, 0.7f, 0.2f, 1});
        slider->setValue(1);
        Image* list = image(frame, "List", {560, 150}, {0.08f, 0.09f, 0.12f, 1}, {0, -100});
        list->gameObject()->AddComponent<engine::ui::RectMask2D>();
        auto* content = this->fill(list, "Content");
        row(content, 0, "Commander Hawk", "120");
        row(content, 1, "Captain Ridge", "90");
        return window->gameObject();
    }

    std::vector<game::look::Finding> look(engine::GameObject& window) {
        // lookAt reads the draw list of the last layout pass, so a change made since then is seen
        // only after a new layout and frame.
        ui().markDirty();
        frame();
        return game::look::lookAt(ui(), window, "Card");
    }

    engine::ui::Canvas* root = nullptr;
};

// Paths start below the window ("Frame/Bar"), while those in findings start with the window's own
// name ("Card/Frame/Bar"). A path that leads nowhere gives null, which the flaws below dereference
// unchecked, so each must match a name given in card().
template <class T = engine::Component>
T* part(engine::GameObject& window, const char* path) {
    auto* t = window.transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

RectTransform* place(engine::GameObject& window, const char* path) {
    return part<RectTransform>(window, path);
}

std::string listed(const std::vector<game::look::Finding>& findings) {
    std::string out;
    for (const auto& f : findings) out += "\n  " + f.kind + "  " + f.path + "  " + f.detail;
    return out;
}

TEST_F(LookRulesTest, EachFlawPutIntoACardIsFoundAsItsKindAtItsPlace) {
    const std::string rows = "Card/Frame/List/Content/";
    struct Case {
        const char* flaw;
        std::string kind, path;
        // Takes the window as an argument because the table is built before any card exists.
        std::function<void(engine::GameObject&)> spoil;
    };
    const std::vector<Case> cases{
        {"a column blank in both rows", "empty", rows + "Row0/Score",
         [](engine::GameObject& w) {
             // Both rows are blanked, so no neighbouring row still shows a score; the case then
             // looks for the finding on the first row only.
             for (const char* p : {"Frame/List/Content/Row0/Score", "Frame/List/Content/Row1/Score"})
                 part<Text>(w, p)->setText("");
         }},
        {"a plain image used as a bar", "bar", "Card/Frame/Bar/Fill",
         [](engine::GameObject& w) {
             part<Image>(w, "Frame/Bar/Fill")->setType(engine::ui::ImageType::Simple);
         }},
        {"a bar filled otherwise than its count", "bar", "Card/Frame/Bar/Fill",
         [](engine::GameObject& w) { part<Text>(w, "Frame/Bar/Count")->setText("9/10"); }},
        {"a slider whose fill is drawn full at 0", "bar", "Card/Frame/Volume",
         [](engine::GameObject& w) { part<engine::ui::Slider>(w, "Frame/Volume")->setValue(0); }},
        {"a name pushed out of its row, where the list's mask cuts it away", "spill", rows + "Row0/Name",
         [](engine::GameObject& w) {
             // From the row's y of 35 the name drops to -165 in the list, wholly below the mask's
             // lower edge at -75.
             place(w, "Frame/List/Content/Row0/Name")->setAnchoredPosition({-60, -200});
         }},
        {"a name cut by its list's mask", "cut-text", rows + "Row0/Name",
         [](engine::GameObject& w) {
             // The name's box now spans 70 to 330 while the mask ends at 280, so it is cut in part
             // instead of vanishing as in the case above.
             place(w, "Frame/List/Content/Row0/Name")->setAnchoredPosition({200, 0});
         }},
        {"a text under a later plate that is not fully opaque", "contrast", "Card/Frame/Note",
         [this](engine::GameObject& w) {
             // Added last under the frame, the plate is drawn after the note and covers its whole
             // 300 by 40 box, yet lets 30% of it through.
             image(part(w, "Frame"), "Shade", {320, 50}, {0, 0, 0, 0.7f}, {0, 110});
         }},
        {"an emblem moved under a name", "contrast", rows + "Row0/Name",
         [](engine::GameObject& w) {
             auto* badge = place(w, "Frame/List/Content/Row0/Icon");
             // At x -150 and 64 wide the badge spans -182 to -118, inside the name's box from
             // -190. It was created before the name, so it is drawn beneath the letters.
             badge->setSizeDelta({64, 48});
             badge->setAnchoredPosition({-150, 0});
         }},
        {"a picture moved over another picture of its row", "overlap", rows + "Row0/Medal",
         [](engine::GameObject& w) {
             // The medal, 40 wide, lands wholly within the 48 wide badge and is drawn after it, so
             // the finding is expected on the medal.
             place(w, "Frame/List/Content/Row0/Medal")->setAnchoredPosition({-240, 0});
         }},
        {"a one-colour picture in an image named as no picture", "plain-square", "Card/Frame/City",
         [](engine::GameObject& w) { part<Image>(w, "Frame/City")->setSprite("look-plain"); }},
        {"a language key the texts lack, of two words", "raw-text", "Card/Frame/Title",
         [](engine::GameObject& w) {
             part<Text>(w, "Frame/Title")
                 ->setText(game::Localization::Get(std::string_view("garage welcome")));
         }},
        {"a placeholder without its conversion letter", "raw-text", "Card/Frame/Note",
         [](engine::GameObject& w) { part<Text>(w, "Frame/Note")->setText("%1 is ready"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flaw);
        engine::GameObject* window = card();
        const auto before = look(*window);
        // A finding on the unspoilt card would make the check after the flaw meaningless, as it
        // could have been there already.
        EXPECT_TRUE(before.empty()) << listed(before);
        c.spoil(*window);
        const auto after = look(*window);
        // One finding of the right kind and path is enough; a flaw may cause others besides, and
        // these do not fail the case.
        EXPECT_TRUE(
            std::any_of(after.begin(), after.end(),
                        [&](const game::look::Finding& f) { return f.kind == c.kind && f.path == c.path; }))
            << "no " << c.kind << " at " << c.path << listed(after);
        // The frame after Destroy lets the old card go before the next one, of the same name, is
        // built on the same canvas.
        engine::Object::Destroy(window);
        frame();
    }
}

}  // namespace
