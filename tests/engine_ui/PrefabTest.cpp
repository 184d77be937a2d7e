/*
 * Builds UI trees from JSON prefabs or in code, then checks the live objects, the log lines and
 * the drawn pixels. Each test gets a new engine from the fixture, while the type registry is
 * global and takes one extra type here. The tests with faulty prefabs write their JSON to a
 * temporary folder, start capturing the log, instantiate, and only then search the messages.
 * Checks on screen rectangles and pixels come after a frame, because that is when the layout is
 * worked out.
 */
#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "engine/MissingComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "support/TempDir.h"

using namespace engine::ui;

namespace {

// Both texts must occur in one and the same entry, in either order. A path in one message and the
// bad name in another do not count, so a match ties the name to its object.
bool logged(const engine::LogCapture& log, const std::string& a, const std::string& b) {
    return std::any_of(log.entries().begin(), log.entries().end(), [&](const auto& e) {
        return e.message.find(a) != std::string::npos && e.message.find(b) != std::string::npos;
    });
}

TEST_F(UiTest, TheSampleWindowScreenshotShowsItsTextInsideTheTextRect) {
    // Replaces the fixture's 1280x720 screen before the prefab is loaded, so the picture read back
    // below must measure 1920x1080.
    engine::Screen::SetResolution(1920, 1080, true);
    engine::GameObject* root =
        instantiatePrefab(std::string(GAME_SOURCE_DIR) + "/assets/sample/Prefab/UI/Sample/UiSample.json");
    ASSERT_NE(root, nullptr);
    auto* button = find("UIRoot/Canvas/WT_WINDOW/Button")->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->onClick.AddListener([&](const engine::Argument&) { ++clicks; });
    frame();
    EXPECT_TRUE(click("UIRoot/Canvas/WT_WINDOW/Button"));
    EXPECT_EQ(clicks, 1);

    TempDir dir;
    const std::string file = dir.str() + "/shot.png";
    ASSERT_TRUE(writeScreenshot(file));
    const auto shot = Bitmap::readPng(file);
    // These checks end the test at once, since the loop below reads pixels through this result.
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 1920);
    ASSERT_EQ(shot->height, 1080);
    const Rect title = find("UIRoot/Canvas/WT_WINDOW/Title")->GetComponent<RectTransform>()->screenRect();
    int lit = 0, outside = 0;
    for (int y = 0; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x) {
            const glm::u8vec4 p = shot->pixel(x, y);
            // Takes the pixel's centre and flips it, as bitmap rows run down while screen y runs
            // up: with a height of 1080, row 0 lies at y 1079.5 and row 1079 at y 0.5.
            const glm::vec2 s(x + 0.5f, shot->height - y - 0.5f);
            // White means all three channels above 200. Such a pixel counts as lit inside the
            // title and as outside when it is in neither the title nor the button; white on the
            // button is passed over.
            const bool white = p.r > 200 && p.g > 200 && p.b > 200;
            if (!white) continue;
            if (title.contains(s))
                ++lit;
            else if (!button->gameObject()->GetComponent<RectTransform>()->screenRect().contains(s))
                ++outside;
        }
    // The lower bound keeps a title that was never drawn from passing, which the zero for stray
    // pixels alone would allow.
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
    // A folder that does not exist makes the write report false.
    EXPECT_FALSE(writeScreenshot(dir.str() + "/missing/folder/shot.png"));
}

TEST_F(UiTest, EveryToolkitTypeIsRegisteredByNameAndCanBeMade) {
    for (const char* name : {"RectTransform",
                             "Canvas",
                             "CanvasScaler",
                             "GraphicRaycaster",
                             "CanvasGroup",
                             "Mask",
                             "RectMask2D",
                             "LayoutElement",
                             "ContentSizeFitter",
                             "HorizontalLayoutGroup",
                             "VerticalLayoutGroup",
                             "GridLayoutGroup",
                             "Image",
                             "RawImage",
                             "Text",
                             "Shadow",
                             "Outline",
                             "Selectable",
                             "Button",
                             "Toggle",
                             "ToggleGroup",
                             "Slider",
                             "Scrollbar",
                             "ScrollRect",
                             "InputField",
                             "EventTrigger"}) {
        const engine::TypeInfo* type = engine::TypeRegistry::global().find(name);
        // Has to end the test on null, because the next line reads through the pointer. That line
        // only checks that a factory is set; it makes no component.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->create) << name;
    }
    // Base fields come along with the widget's own.
    const engine::TypeInfo* button = engine::TypeRegistry::global().find("Button");
    for (const char* field : {"interactable", "targetGraphic", "onClick"})
        EXPECT_NE(button->findField(field), nullptr);
    EXPECT_NE(engine::TypeRegistry::global().find("Text")->findField("color"), nullptr);
}

TEST_F(UiTest, BadPrefabsLogThePathAndTheNameAndShowAPlaceholder) {
    TempDir dir;
    // Ghost has an unknown component type, Icon an unknown sprite and an unknown field, Label an
    // unknown font. The load must still return the root.
    dir.write("bad.json", R"({"name": "Root", "children": [
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
         "children": [
           {"name": "Ghost", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
                                            {"type": "FancyWidget", "fields": {"x": 1}}]},
           {"name": "Icon", "components": [{"type": "RectTransform",
                                             "fields": {"sizeDelta": [100, 100], "anchoredPosition": [200, 0]}},
                                            {"type": "Image", "fields": {"sprite": "no_such_sprite", "colr": [1, 0, 0, 1]}}]},
           {"name": "Label", "components": [{"type": "RectTransform",
                                              "fields": {"sizeDelta": [300, 60], "anchoredPosition": [0, 200]}},
                                             {"type": "Text", "fields": {"text": "still here", "font": "NoSuchFont",
                                                                         "fontSize": 30, "color": [1, 1, 1, 1]}}]}
         ]}]})");
    // Capturing starts before the load, and the log is searched only after the frame and the
    // screenshot, so messages from loading, layout and drawing all count.
    engine::LogCapture log;
    ASSERT_NE(instantiatePrefab(dir.str() + "/bad.json"), nullptr);
    frame();
    const Bitmap shot = screenshot();
    EXPECT_TRUE(logged(log, "Root/Canvas/Ghost", "\"FancyWidget\""));
    EXPECT_TRUE(logged(log, "Root/Canvas/Icon", "\"colr\""));
    EXPECT_TRUE(logged(log, "Root/Canvas/Icon", "\"no_such_sprite\""));
    EXPECT_TRUE(logged(log, "Root/Canvas/Label", "\"NoSuchFont\""));
    EXPECT_EQ(find("Root/Canvas/Ghost")->GetComponent<engine::MissingComponent>()->typeName, "FancyWidget");
    // Ghost is 100x100 around the screen centre (640, 360), so it covers x 590..690 and y
    // 310..410. Icon sits 200 further right, at x 790..890, which puts the next probe inside it.
    EXPECT_TRUE(near(at(shot, 620, 370), {255, 0, 255}));  // the unknown component's placeholder
    EXPECT_TRUE(near(at(shot, 820, 370), {255, 0, 255}));  // the missing sprite's
    int white = 0;                                         // the text still shows, in the default font
    // Scans just the label's rectangle: 300x60 around (640, 560) gives x 490..790 and y 530..590.
    // The tolerance of 40 accepts channels from 215 up.
    for (int y = 530; y < 590; ++y)
        for (int x = 490; x < 790; ++x) white += near(at(shot, x, y), {255, 255, 255}, 40) ? 1 : 0;
    EXPECT_GT(white, 50);

    // A missing file or broken JSON is a log line and no object.
    dir.write("broken.json", "{\"name\": ");
    // The text stops before the value of its first key, so it cannot be parsed.
    EXPECT_EQ(instantiatePrefab(dir.str() + "/broken.json"), nullptr);
    EXPECT_EQ(instantiatePrefab(dir.str() + "/absent.json"), nullptr);
    EXPECT_TRUE(logged(log, "broken.json", "JSON"));
    // Names that would leave the sprite folders are never read.
    SpriteLibrary::of(*world).addFolder(dir.str());
    // A name that climbs up through ".." and an absolute one both give no sprite, even with a
    // folder registered.
    EXPECT_EQ(SpriteLibrary::of(*world).sprite("../etc/passwd"), nullptr);
    EXPECT_EQ(SpriteLibrary::of(*world).sprite("/etc/passwd"), nullptr);
}

// Counts its calls. Describing the method under the name "Click" is what lets a prefab's onClick
// entry reach it by text.
struct Clicker : engine::Component {
    int clicks = 0;
    void Click() { ++clicks; }
    static void describe(engine::TypeBuilder<Clicker>& t) { t.method("Click", &Clicker::Click); }
};

TEST_F(UiTest, AReferenceToAMissingChildIsLoggedWithItsPathAndTheRestKeepsWorking) {
    // Must come before the load, which looks component types up by name; an unregistered one would
    // end up as a MissingComponent.
    engine::TypeRegistry::global().add<Clicker>("Clicker");
    TempDir dir;
    // Paths start at the root's name. Check points to an object that does not exist, and the first
    // onClick entry of Ok does too, while its second is valid. Odd points to Win, which exists but
    // holds only a RectTransform, hence the different message expected for it.
    dir.write("window.json", R"({"name": "Win", "components": [{"type": "RectTransform"}], "children": [
        {"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "Toggle", "fields": {"graphic": "Win/Gone/Mark", "isOn": true}}]},
        {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Clicker"},
            {"type": "Button", "fields": {"onClick": [{"target": "Win/Nobody", "method": "Click"},
                                                      {"target": "Win/Ok", "method": "Click"}]}}]},
        {"name": "Odd", "components": [{"type": "RectTransform"},
            {"type": "Toggle", "fields": {"graphic": "Win"}}]}]})");
    engine::LogCapture log;
    engine::GameObject* win = instantiatePrefab(dir.str() + "/window.json");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(logged(log, "Win/Check: Toggle.graphic", "\"Win/Gone/Mark\""));
    EXPECT_TRUE(logged(log, "Win/Ok: Button.onClick", "\"Win/Nobody\""));
    EXPECT_TRUE(logged(log, "Win/Odd: Toggle.graphic", "component at path \"Win\""));
    EXPECT_NE(find("Win/Check")->GetComponent<engine::ui::Toggle>(), nullptr);
    // Invoked directly, without a frame or a pointer. A count of exactly 1 shows that the entry
    // with the lost target does not stop the one after it.
    find("Win/Ok")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(find("Win/Ok")->GetComponent<Clicker>()->clicks, 1);
}

// No frame runs here, so the values compared are the ones copied with the objects, not results of
// a layout pass.
TEST_F(UiTest, ACloneOfAUiObjectKeepsItsRectAndItsChildrensRects) {
    auto* original = world->createObject("Toast");
    auto* rect = original->AddComponent<RectTransform>();
    rect->setSizeDelta({640, 64});
    rect->setPivot({0, 1});
    world->createObject("Label", rect)->AddComponent<RectTransform>()->setAnchoredPosition({5, 6});
    engine::GameObject* copy = engine::Object::Instantiate(*original);
    auto* copied = copy->GetComponent<RectTransform>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sizeDelta(), glm::vec2(640, 64));
    EXPECT_EQ(copied->pivot(), glm::vec2(0, 1));
    // Ends the test unless there is exactly one child, since the next line indexes the list. The
    // label is reached through the copy, so its own rectangle is checked, not the original's.
    ASSERT_EQ(copied->children().size(), 1u);
    auto* label = copied->children()[0]->gameObject()->GetComponent<RectTransform>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->anchoredPosition(), glm::vec2(5, 6));
}

}  // namespace
