/*
 * Drives toggles, a slider and a text field with simulated pointer and keyboard input and checks
 * the state they end in. Widgets are built under a canvas and wired to their references and
 * listeners; input is then sent, and a frame runs before results that depend on it are read.
 * Listeners write into variables of the test or fixture, so what they record depends on when they
 * were added. The text field tests share a fixture that ties one field to one label.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine::ui;

namespace {

// The tabs are 100 wide and stand 200 apart, at x offsets -200, 0 and 200, so a click lands on one
// of them.
TEST_F(UiTest, TogglesInAGroupKeepOneOn) {
    Canvas* c = canvas();
    auto* group = rect(c, "Tabs", {600, 100})->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        Image* img =
            image(group, "Tab" + std::to_string(i), {100, 100}, {1, 1, 1, 1}, {-200.0f + 200 * i, 0});
        auto* t = img->gameObject()->AddComponent<Toggle>();
        // Set before the toggle joins the group, so the group meets one toggle that is on and two
        // that are off.
        t->SetIsOnWithoutNotify(i == 0);
        t->setGroup(group);
        tabs.push_back(t);
    }
    std::vector<std::string> changes;
    // Added after the set-up, so the list holds what the clicks cause: turning Tab2 on makes the
    // group turn Tab0 off.
    tabs[0]->onValueChanged.AddListener(
        [&](const engine::Argument& a) { changes.push_back(std::get<bool>(a) ? "0 on" : "0 off"); });
    frame();
    EXPECT_TRUE(click("Canvas/Tabs/Tab2"));
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_EQ(changes, std::vector<std::string>{"0 off"});
    EXPECT_TRUE(click("Canvas/Tabs/Tab2"));  // the last one on stays on
    EXPECT_TRUE(tabs[2]->isOn());
    group->allowSwitchOff = true;
    EXPECT_TRUE(click("Canvas/Tabs/Tab2"));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, ASliderFollowsThePointerAlongItsTrack) {
    Canvas* c = canvas();
    RectTransform* track = rect(c, "Slider", {400, 40});
    track->gameObject()->AddComponent<Image>();
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = fill(track, "Fill Area");
    RectTransform* fillRect = fill(fillArea, "Fill");
    // The fill is assigned through its registered field, whose address has to be cast to the
    // field's exact type.
    const auto& type = engine::TypeRegistry::global().of<Slider>();
    *static_cast<engine::Ref<RectTransform>*>(type.findField("fillRect")->address(*slider)) = fillRect;
    // Range and rounding are set before the listener is added, so last stays -1 until a later
    // change of the value.
    slider->setRange(0, 10);
    slider->setWholeNumbers(true);
    float last = -1;
    slider->onValueChanged.AddListener([&](const engine::Argument& a) { last = std::get<float>(a); });
    frame();
    // The track spans x 440..840: a press at a quarter, then a drag to the end and beyond.
    input().pointerDown({540, 360});
    frame();
    EXPECT_EQ(slider->value(), 3);  // 2.5 rounds to a whole number
    EXPECT_EQ(last, 3);
    input().pointerMove({900, 360});
    input().pointerUp({900, 360});
    frame();
    EXPECT_EQ(slider->value(), 10);
    // The fill takes the value's share of the track: 400 wide at 10 of 10, 200 wide at 5 of 10.
    EXPECT_EQ(fillRect->screenRect().width, 400);
    slider->setValue(5);
    frame();
    EXPECT_EQ(fillRect->screenRect().width, 200);
    // NaN compares false with both ends of the range, so a plain clamp would not catch it; the
    // slider has to keep its old value.
    slider->setValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 5);
}

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* c = canvas();
        Image* box = image(c, "Name", {300, 50}, {1, 1, 1, 1});
        label = fill(box, "Text")->gameObject()->AddComponent<Text>();
        field = box->gameObject()->AddComponent<InputField>();
        const auto& type = engine::TypeRegistry::global().of<InputField>();
        *static_cast<engine::Ref<Text>*>(type.findField("textComponent")->address(*field)) = label;
        field->onSubmit.AddListener(
            [&](const engine::Argument& a) { submitted.push_back(std::get<std::string>(a)); });
        frame();
    }
    void type(const std::string& s) {
        input().text(s);
        frame();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, TypedTextObeysTheLimitAndTheValidationAndReturnSubmits) {
    type("ignored");  // not selected yet
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(click("Canvas/Name"));
    EXPECT_TRUE(field->isFocused());
    field->setCharacterLimit(6);
    // The second letter takes two bytes in UTF-8 but counts as one character, and the control
    // character uses up none of the six. Backspace then removes the b, so the submitted text ends
    // in a space.
    type("Tänk\x01 battle");
    EXPECT_EQ(field->text(), "Tänk b");  // six characters, the control character dropped
    EXPECT_EQ(label->text(), "Tänk b");
    input().key(Key::Backspace);
    input().key(Key::Return);
    frame();
    EXPECT_EQ(submitted, std::vector<std::string>{"Tänk "});
    EXPECT_FALSE(field->isFocused());

    struct Case {
        CharacterValidation validation;
        std::string typed, kept;
    };
    // A limit of 0 does not mean no characters: the cases below keep up to six of those typed.
    field->setCharacterLimit(0);
    // Unfit characters are dropped one by one and the rest is kept: a minus counts at the front
    // alone, a second dot or a second @ is left out.
    for (const Case& k : {Case{CharacterValidation::Integer, "-12-3.4a", "-1234"},
                          Case{CharacterValidation::Decimal, "1.2.3", "1.23"},
                          Case{CharacterValidation::Alphanumeric, "a-b_c 9", "abc9"},
                          Case{CharacterValidation::EmailAddress, "a@b@c.d", "a@bc.d"}}) {
        field->setText("");
        field->setCharacterValidation(k.validation);
        ASSERT_TRUE(click("Canvas/Name"));
        type(k.typed);
        EXPECT_EQ(field->text(), k.kept) << k.typed;
        input().key(Key::Escape);  // puts back what was there when editing began
        frame();
        EXPECT_EQ(field->text(), "");
    }
}

// A name or a sign typed with markup shows in its field as typed, tags and all.
TEST_F(InputFieldTest, MarkupInTheFieldShowsAsText) {
    for (const std::string text : {"<b>Ace</b>", "<color=#f00>x</color>"}) {
        field->setText(text);
        EXPECT_FALSE(label->supportRichText());
        std::u32string shown;
        // Both texts are ASCII, so bytes equal characters: "<b>Ace</b>" must give 10 glyphs, where
        // read as markup it would give 3.
        for (const TextGlyph& g : label->layout({300, 50}).glyphs) shown += g.character;
        EXPECT_EQ(shown.size(), text.size()) << text;
        EXPECT_EQ(shown.front(), U'<') << text;
    }
}

}  // namespace
