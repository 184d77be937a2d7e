#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "base/Services.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "platform/NetworkService.h"
#include "platform/SessionService.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/results/RankItem.h"
#include "screens/results/RankPanel.h"
#include "startup/ComponentTypes.h"
#include "ui/ItemPanel.h"

namespace {

using namespace engine::ui;

constexpr int kRows = 1000;
constexpr int kSteps = 100;
constexpr float kCell = 58;

// No player and no network: a flag the bench has no bundle for is only counted as missing.
struct NoSession : game::SessionService {
    std::optional<LoggedInUser> loggedInUser() override { return std::nullopt; }
    void logout() override {}
    void release() override {}
};
struct NoNetwork : game::NetworkService {
    std::string pingRange() override { return {}; }
};

RectTransform* child(engine::Component* parent, const std::string& name) {
    auto* go = engine::Engine::current().createObject(name, parent->transform());
    return go->AddComponent<RectTransform>();
}

// A scroll list of the sample templates, and a ranking panel whose pinned strip the rows keep in step.
struct RankingList {
    engine::Engine world;
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    game::ItemPanel* panel = nullptr;
    game::RankPanel* ranking = nullptr;

    RankingList() {
        engine::Screen::SetResolution(1280, 720, true);
        game::Services::current().provide<game::SessionService>(std::make_shared<NoSession>());
        game::Services::current().provide<game::NetworkService>(std::make_shared<NoNetwork>());
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        world.createObject("Pool")->AddComponent<game::ObjectCachePool>();
        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        auto* canvas = canvasObject->AddComponent<Canvas>();
        RectTransform* list = child(canvas, "List");
        list->setSizeDelta({700, 330});
        scroll = list->gameObject()->AddComponent<ScrollRect>();
        viewport = child(list, "Viewport");
        viewport->setAnchorMin({0, 0});
        viewport->setAnchorMax({1, 1});
        viewport->setSizeDelta({0, 0});
        viewport->gameObject()->AddComponent<RectMask2D>();
        RectTransform* content = child(viewport, "Content");
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        content->setPivot({0, 1});
        panel = content->gameObject()->AddComponent<game::ItemPanel>();
        panel->cellHeight = kCell;
        panel->setPivot(game::ItemPanel::Pivot::Vertical);  // rows top to bottom, so the list scrolls
        scroll->setContent(content);
        scroll->setViewport(viewport);
        auto* strip = child(canvas, "Pinned");
        ranking = child(canvas, "Ranking")->gameObject()->AddComponent<game::RankPanel>();
        ranking->selfObj = engine::Ref<engine::GameObject>(strip->gameObject());
        step();
    }

    void step() {
        engine::Clock::main().advance(1.0 / 60);
        world.step();
    }

    void fill(std::shared_ptr<game::PanelData> rows, const char* cell) {
        panel->transform()->GetComponent<RectTransform>()->setSizeDelta(
            {0, static_cast<float>(rows->size()) * kCell});
        panel->itpRefreshItem(std::move(rows), cell, nullptr, -1, false, false);
        step();
    }

    // Top to bottom; with `pinned` every row checks the own-row strip at each step.
    void scrollThrough(bool pinned) {
        for (int i = 0; i < kSteps; ++i) {
            scroll->setNormalizedPosition({0, 1 - static_cast<float>(i) / (kSteps - 1)});
            step();
            if (pinned)
                for (const auto& cell : panel->itemList)
                    if (auto* row = dynamic_cast<game::RankItem*>(cell.get())) row->FixedUpdate();
        }
    }
};

std::shared_ptr<game::PanelData> rankRows(RankingList& list) {
    auto rows = std::make_shared<game::PanelData>();
    for (int i = 0; i < kRows; ++i) {
        auto rank = std::make_shared<game::protocol::Rank>();
        rank->set_guid(900000 + i);
        rank->set_name("Player " + std::to_string(i));
        rank->set_value(std::to_string(100000 - i));
        rank->set_country("de");
        rank->set_vip(i % 4);
        rows->emplace_back(game::RankItem::RankItemData{
            "level_0_0", list.viewport, {0, rank}, engine::Ref<game::RankPanel>(list.ranking)});
    }
    return rows;
}

std::shared_ptr<game::PanelData> plainRows() {
    auto rows = std::make_shared<game::PanelData>();
    for (int i = 0; i < kRows; ++i)
        rows->emplace_back(
            game::NamedTexts{{"start", std::to_string(i)}, {"end", std::to_string(i)}, {"reward", "{}"}});
    return rows;
}

void setUp() {
    engine::Debug::setConsoleEnabled(false);
    engine::Clock::main().useManualTime(0);
    game::registerComponentTypes(engine::TypeRegistry::global());
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/data.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    game::DataAccessor::instance().loadDataText(text.str());
}

// A ranking of 1,000 rows filled and scrolled through, as a ratio to the same with plain text rows. Both
// sides are timed alike and interleaved, so that a machine that slows down or speeds up between them
// moves both: seven rounds of a pass of each kind, each timed after a first pass that made its rows
// (a pass over the rows of the other kind makes them all anew); the medians of the rounds count.
void BM_RankingFillAndScroll(benchmark::State& state) {
    setUp();
    RankingList list;
    const auto ranks = rankRows(list);
    const auto plain = plainRows();
    const auto plainPass = [&] {
        list.fill(plain, "Prefab/UI/Panel/comptionruleItem");
        list.scrollThrough(false);
    };
    const auto rankPass = [&] {
        list.fill(ranks, game::RankPanel::kRowCell);
        list.scrollThrough(true);
    };
    const auto secondsOfSecondPass = [](const auto& pass) {
        pass();
        const double start = bench::threadSeconds();
        pass();
        return bench::threadSeconds() - start;
    };
    std::vector<double> references, ratios;
    for (int round = 0; round < 7; ++round) {
        references.push_back(secondsOfSecondPass(plainPass));
        ratios.push_back(secondsOfSecondPass(rankPass) / references.back());
    }
    const double reference = bench::median(references);
    for (auto _ : state) rankPass();
    bench::reportRatio(state, "x_plain_rows", reference);
    state.counters["plain_rows_ms"] = reference * 1e3;
    state.counters["cells"] = static_cast<double>(list.panel->itemList.size());
    bench::Goals(state).atMost("x_plain_rows", bench::median(ratios), 5);
}

}  // namespace

BENCHMARK(BM_RankingFillAndScroll)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
