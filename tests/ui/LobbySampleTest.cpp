/*
 * Builds the sample lobby screen from its prefab, fills its list and carousel with strings, and
 * checks the result by layout rectangles and by pixels of a rendered picture. The fixture
 * registers the row and card types, makes the pool, sets the player's amounts and points the asset
 * path at the sample before the prefab is built. Rows and cards both pass their element to
 * showText, which writes it into a child label.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "core/ObjectCachePool.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "support/FakeServices.h"
#include "ui/CardsPanel.h"
#include "ui/IPanelItem.h"
#include "ui/ItemPanel.h"
#include "ui/UITop.h"

namespace game {
namespace {

// The sample's list row and card: they show their element as text in their "Label".
void showText(engine::Component& c, const std::any& value) {
    // An object without a "Label" child is left alone, but a label that exists must carry a Text.
    // The element must be a std::string: any other type, even a string literal, makes any_cast
    // throw.
    if (auto* label = c.transform()->Find("Label"))
        label->gameObject()->GetComponent<engine::ui::Text>()->setText(std::any_cast<std::string>(value));
}

class SampleTextItem : public ObjectCache, public IPanelItem {
public:
    void itemRefresh(const std::any& value) override { showText(*this, value); }
};

class SampleCard : public CardUI {
public:
    void onRefresh(const std::any& datas, engine::Transform* target, CardsPanel* panel, int focusIdx,
                   int dataLength, ScrollType style) override {
        CardUI::onRefresh(datas, target, panel, focusIdx, dataLength, style);
        showText(*this, datas);
    }
};

class LobbySampleTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // Templates name their components by type, so these names must be registered before
        // objects are built from them.
        engine::TypeRegistry::global().add<SampleTextItem>("SampleTextItem");
        engine::TypeRegistry::global().add<SampleCard>("SampleCard");
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        auto& values = fakes::standIn<UiPlayerValues, fakes::PlayerValues>(world->facility<Services>());
        values.amounts = {{"crystal", 1200}, {"dollar", 300}};
        // The asset path is shared by the whole process, so the old one is kept for TearDown to
        // put back.
        previous = engine::Application::streamingAssetsPath();
        const std::string assets = std::string(GAME_SOURCE_DIR) + "/assets/sample";
        engine::Application::setStreamingAssetsPath(assets);
        screen = engine::ui::instantiatePrefab(assets + "/Prefab/UI/Sample/LobbySample.json");
        // A fatal failure here skips the test body, which would use the screen, while TearDown
        // still runs and restores the path.
        ASSERT_NE(screen, nullptr);
        frame();
    }
    void TearDown() override {
        UiWorld::TearDown();
        engine::Application::setStreamingAssetsPath(previous);
    }
    // The path must lead to an existing object with a RectTransform, as neither lookup is checked.
    engine::ui::Rect rectOf(const std::string& path) const {
        return engine::GameObject::Find(path)->GetComponent<engine::ui::RectTransform>()->screenRect();
    }
    // texts("Row ", 25) gives "Row 0" to "Row 24", held as std::string as showText requires.
    static std::vector<std::any> texts(const std::string& prefix, int count) {
        std::vector<std::any> v;
        for (int i = 0; i < count; ++i) v.emplace_back(prefix + std::to_string(i));
        return v;
    }

    engine::GameObject* screen = nullptr;
    std::string previous;
};

TEST_F(LobbySampleTest, TheScreenShowsTheFirstPageOfTheListTheCarouselAndTheTopBar) {
    auto* list = engine::GameObject::Find("LobbySample/List/Viewport/Content")->GetComponent<ItemPanel>();
    auto* carousel = engine::GameObject::Find("LobbySample/Carousel")->GetComponent<CardsPanel>();
    ASSERT_TRUE(list && carousel);
    list->itpRefreshItem(std::make_shared<PanelData>(texts("Row ", 25)), "Prefab/UI/Sample/SampleRow",
                         nullptr);
    carousel->onRefresh(texts("Card ", 6), false, "Prefab/UI/Sample/SampleCard");
    frame();
    frame();
    // Of the 25 rows just the first page of ten is built, so the last index is 9, whereas the
    // carousel makes all six cards at once.
    EXPECT_EQ(list->curLastIdx, 9);
    ASSERT_EQ(carousel->cards.size(), 6u);
    auto* top = engine::GameObject::Find("LobbySample/Top")->GetComponent<UITop>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->DD->text(), "1200");
    EXPECT_EQ(top->Coin->text(), "300");

    const auto shot = engine::ui::UiSystem::of(*world).render();
    auto colourAt = [&](glm::vec2 p) {
        // Screen coordinates grow upwards while picture rows count from the top, so y is flipped:
        // in a picture 600 high, y = 0 reads row 599.
        return shot.pixel(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
    };
    // Rows stack down from the top of the list, each in the row colour, the tenth still inside the list.
    const auto listRect = rectOf("LobbySample/List");
    const auto row0 = rectOf("LobbySample/List/Viewport/Content/item&0");
    const auto row9 = rectOf("LobbySample/List/Viewport/Content/item&9");
    EXPECT_GT(row0.y, row9.y);
    EXPECT_TRUE(listRect.contains(row0.center()));
    EXPECT_TRUE(listRect.contains(row9.center()));
    // Six units in from the edge, cutting the coordinates to whole pixels cannot leave the row.
    const auto rowPixel = colourAt({row0.x + 6, row0.center().y});
    EXPECT_NEAR(rowPixel.b, 204, 3);
    EXPECT_NEAR(rowPixel.g, 128, 3);
    // The focus card sits on the focus slot, drawn in the card colour.
    auto* focus = carousel->cards[0]->GetComponent<engine::ui::RectTransform>();
    const auto focusRect = focus->screenRect();
    // Drops z from the slot's position. The first card is expected at slot 1, not slot 0, and its
    // centre is compared in x alone.
    const glm::vec2 slot(carousel->targetTrans[1]->position());
    EXPECT_NEAR(focusRect.center().x, slot.x, 1);
    const auto cardPixel = colourAt({focusRect.x + 6, focusRect.y + 6});
    EXPECT_NEAR(cardPixel.r, 204, 3);
    EXPECT_NEAR(cardPixel.g, 102, 3);
}

}  // namespace
}  // namespace game
