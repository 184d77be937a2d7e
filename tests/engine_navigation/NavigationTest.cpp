/*
 * Tests navigation from the baked file up to agents that walk. loadLevel() builds the sample
 * level, after which path and position queries and the agents work on its navmesh; agents move as
 * frame() steps the world, so a test sets a goal, runs frames and then measures distances. The
 * file tests work on raw bytes instead: a fresh bake must equal the shipped file, and damaged
 * copies must be refused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Application.h"
#include "engine/AssetPath.h"
#include "engine/EngineFixture.h"
#include "engine/HostTypes.h"
#include "engine/SceneDocument.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"

using namespace engine;

namespace {

const std::string kAssets = std::string(GAME_SOURCE_DIR) + "/assets/sample";
const std::string kLevel = kAssets + "/scenes/map_desert.json";

// A file that cannot be opened gives an empty list, not an error; the comparisons that use the
// bytes then fail.
std::vector<std::uint8_t> readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The types and the asset path are set here so that they are in place before a test builds
        // a level or names a navmesh.
        registerHostTypes(TypeRegistry::global());
        Application::setStreamingAssetsPath(kAssets);
    }
    // The level's game components (its knock-down props) play no part in the paths.
    void loadLevel() {
        SceneDocument::loadScene(kLevel).build(nullptr, SceneDocument::Unknown::Skip).activate();
    }
    // Returns a placed object without an agent. The caller adds the component afterwards, so the
    // agent starts out at the right position.
    GameObject* agentAt(glm::vec3 at) {
        GameObject* go = GameObject::Create("tank");
        go->transform()->setPosition(at);
        return go;
    }
};

float pathLength(const NavMeshPath& path) {
    float length = 0;
    // Starting at 1 keeps the index i - 1 valid and gives length 0 for a path with no corner or
    // just one.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

TEST_F(NavigationTest, AFreshBakeEqualsTheShippedFile) {
    const auto baked = NavMeshBake::bakeLevel(kLevel);
    // The comparison is byte for byte, so the bake has to be repeatable, and a change to the level
    // or to the baking needs a newly baked file beside it.
    EXPECT_EQ(baked, readBytes(kAssets + "/scenes/map_desert.navmesh"));
    // The bake must leave none of its objects behind in the test's world.
    EXPECT_EQ(world->objectCount(), 0u);
}

TEST_F(NavigationTest, PathsGoRoundTheBlocks) {
    loadLevel();
    NavMeshPath path;
    // Past the block standing between them: longer than the straight 3.2.
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, -4}, {-3, 0, -0.8f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners.size(), 2u);
    // The lower bound is 0.2 above the straight line, which proves a detour; the upper one rules
    // out a needlessly long way round.
    EXPECT_GE(pathLength(path), 3.4f);
    EXPECT_LE(pathLength(path), 4.4f);
    // A block's top is too small to hold a tank: a path there ends on the ground beside the block.
    EXPECT_TRUE(NavMesh::CalculatePath({-3, 0, -4}, {-3, 0.6f, -2.4f}, NavMesh::AllAreas, path));
    // The goal is 0.6 up, on the block. The path must end near the ground and more than 0.4 from
    // the point below the goal.
    EXPECT_LT(path.corners.back().y, 0.1f);
    EXPECT_GT(glm::distance(path.corners.back(), glm::vec3(-3, 0, -2.4f)), 0.4f);

    for (glm::vec3 spawn :
         {glm::vec3(-6, 0, -1), glm::vec3(-6, 0, 1), glm::vec3(6, 0, -1), glm::vec3(6, 0, 1)}) {
        NavMeshHit hit;
        // The search reaches 0.1, but the hit must be within 0.04: the spawn points lie
        // practically on the mesh.
        ASSERT_TRUE(NavMesh::SamplePosition(spawn, hit, 0.1f, NavMesh::AllAreas));
        EXPECT_LT(hit.distance, 0.04f);
    }
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 12}, hit, 0.2f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, AgentWalksAcrossAndStopsWithinItsStoppingDistance) {
    loadLevel();
    GameObject* tank = agentAt({-6, 0, -1});
    auto* agent = tank->AddComponent<NavMeshAgent>();
    agent->speed = 2;
    agent->stoppingDistance = 3;
    agent->radius = 0.2f;
    ASSERT_TRUE(agent->SetDestination({6, 0, 1}));
    frame();
    EXPECT_GT(glm::length(agent->velocity()), 0.0f);
    // The goal is about 12.2 away in a straight line. Less the stopping distance of 3, some 9.2
    // remain, or about 4.6 seconds at speed 2, and the frames must leave time for detours as well.
    for (int i = 0; i < 500; ++i) frame();
    EXPECT_LE(glm::distance(tank->transform()->position(), glm::vec3(6, 0, 1)), 3.01f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));

    agent->SetDestination({-6, 0, 1});
    // Stop() comes before any frame has run, so the new destination must not set the agent moving.
    agent->Stop();
    frame();
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

// The avoidance quality is set after the agent joined the crowd, as the computer tanks set theirs: it
// holds from the next step.
TEST_F(NavigationTest, AgentsSteerRoundAnObstacleAtTheQualitySetAfterTheyJoined) {
    for (const auto quality :
         {ObstacleAvoidanceType::NoObstacleAvoidance, ObstacleAvoidanceType::LowQualityObstacleAvoidance,
          ObstacleAvoidanceType::HighQualityObstacleAvoidance}) {
        SCOPED_TRACE(static_cast<int>(quality));
        // The old engine is destroyed before the new one is made. Assigning alone would construct
        // the second while the first still lives.
        world.reset();
        world = std::make_unique<Engine>();
        loadLevel();
        GameObject* rock = agentAt({0, 0, 0});
        rock->AddComponent<NavMeshObstacle>()->size = {0.4f, 0.2f, 0.4f};
        GameObject* tank = agentAt({-1.2f, 0, 0});
        auto* agent = tank->AddComponent<NavMeshAgent>();
        agent->speed = 0.8f;
        agent->radius = 0.05f;
        agent->obstacleAvoidanceType = quality;
        agent->SetDestination({1.2f, 0, 0});
        // Starts above any distance expected on this route, so that the first frame replaces it.
        float nearest = 100;
        // The way is 2.4 long, which takes 3 seconds at speed 0.8, plus the time for going round.
        for (int i = 0; i < 300; ++i) {
            frame();
            nearest = std::min(nearest, glm::distance(tank->transform()->position(), glm::vec3(0, 0, 0)));
        }
        const float left = glm::distance(tank->transform()->position(), glm::vec3(1.2f, 0, 0));
        if (quality == ObstacleAvoidanceType::NoObstacleAvoidance) {
            EXPECT_GT(left, 0.1f);  // pushes against the rock instead of going round it
        } else {
            EXPECT_GT(nearest, 0.1f);  // straight through would pass the centre
            EXPECT_LT(left, 0.1f);
        }
    }
}

// Agents standing without a path are left out of the crowd's own work while nothing can reach them; a
// walker that comes into touch still pushes them aside, and they walk again when sent.
TEST_F(NavigationTest, StandingAgentsStayPutUntilTouchedAndWalkAgainWhenSent) {
    loadLevel();
    const auto standing = [&](glm::vec3 at) {
        auto* agent = agentAt(at)->AddComponent<NavMeshAgent>();
        agent->radius = 0.1f;
        return agent;
    };
    NavMeshAgent* inTheWay = standing({0, 0, 0});
    NavMeshAgent* aside = standing({0, 0, 1.2f});
    // A few frames let both agents settle on the mesh before their positions are recorded;
    // otherwise that small shift would count as a push.
    for (int i = 0; i < 10; ++i) frame();
    const glm::vec3 wayAt = inTheWay->transform()->position(), asideAt = aside->transform()->position();
    auto* walker = agentAt({-1.2f, 0, 0})->AddComponent<NavMeshAgent>();
    walker->speed = 0.8f;
    walker->radius = 0.05f;
    walker->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;  // straight at it
    ASSERT_TRUE(walker->SetDestination({1.2f, 0, 0}));
    float pushed = 0;
    for (int i = 0; i < 200; ++i) {
        frame();
        // Keeps the largest shift seen in any frame. The agent that is not touched must stay
        // exactly equal to its recorded position, without even rounding drift.
        pushed = std::max(pushed, glm::distance(inTheWay->transform()->position(), wayAt));
        EXPECT_EQ(aside->transform()->position(), asideAt);
    }
    EXPECT_GT(pushed, 0.01f);
    // The two radii add up to 0.15, so the bound of 0.1 lets the agents overlap slightly but not
    // stand in one another.
    const float gap = glm::distance(walker->transform()->position(), inTheWay->transform()->position());
    EXPECT_GE(gap, 0.1f);  // never left standing inside the other

    ASSERT_TRUE(aside->SetDestination({0, 0, 2.4f}));
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_LT(glm::distance(aside->transform()->position(), glm::vec3(0, 0, 2.4f)), 0.1f);
}

TEST_F(NavigationTest, MissingOrRefusedNavmeshLeavesInvalidPathsAndOneWarningPerAgent) {
    LogCapture log;
    GameObject* surface = GameObject::Create("NavMesh");
    // The surface stays inactive until its data is named, so that activating it is what starts the
    // load.
    surface->SetActive(false);
    surface->AddComponent<NavMeshSurface>()->navMeshData = "scenes/none";
    surface->SetActive(true);
    EXPECT_EQ(log.count("NavMeshSurface.navMeshData"), 1u);
    for (int i = 0; i < 2; ++i) agentAt({0, 0, 0})->AddComponent<NavMeshAgent>();
    frame();
    frame();
    // Two agents over two frames give two warnings, not four: an agent does not repeat its own.
    EXPECT_EQ(log.count("is not on a navmesh"), 2u);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));

    auto& nav = world->facility<Navigation>();
    // Four bytes cannot even hold the 12 that stand before Detour's data.
    EXPECT_FALSE(nav.load(std::vector<std::uint8_t>{'T', 'N', 'A', 'V'}, "short"));
    // A name that climbs out of the asset folder is refused with an exception.
    EXPECT_THROW(AssetPath::resolve(kAssets, "../scenes/map_desert", ".navmesh"), std::exception);
}

TEST_F(NavigationTest, TheFileIsCheckedBeforeDetourReadsIt) {
    const auto good = readBytes(kAssets + "/scenes/map_desert.navmesh");
    ASSERT_EQ(NavMeshFile::check(good), "");
    struct Case {
        std::size_t offset;
        std::uint8_t value;
    };
    // Magic, version, our length, Detour's magic, its vertex count, its polygon count.
    const Case cases[] = {{0, 'X'}, {4, 9}, {8, 1}, {12, 1}, {12 + 28, 0xff}, {12 + 24, 0xff}};
    for (const Case& c : cases) {
        auto bad = good;
        // XOR with a nonzero value is sure to change the byte, whereas assigning a value could
        // happen to match what is there.
        bad[c.offset] ^= c.value;
        EXPECT_NE(NavMeshFile::check(bad), "") << c.offset;
        EXPECT_FALSE(world->facility<Navigation>().load(bad, "bad"));
    }
    auto cut = good;
    // The bytes that remain are intact, so it is the missing length that has to be noticed.
    cut.resize(good.size() - 4);
    EXPECT_NE(NavMeshFile::check(cut), "");
    // A polygon corner pointing past the vertices.
    auto corner = good;
    std::int32_t vertCount = 0;
    std::memcpy(&vertCount, &good[12 + 28], 4);
    // Our 12 bytes and Detour's header of 100 come first, then 12 bytes for each vertex, three
    // floats. With 10 vertices the first polygon would begin at 12 + 100 + 120 = 232.
    const std::size_t firstPolygon = 12 + 100 + 12 * static_cast<std::size_t>(vertCount);
    // A polygon starts with a 4-byte link, and its 2-byte corner indices follow. Both bytes of the
    // first corner are set, which makes it 65535.
    corner[firstPolygon + 4] = corner[firstPolygon + 5] = 0xff;
    EXPECT_EQ(NavMeshFile::check(corner), "a polygon corner is out of range");
    // The intact file still loads after the refusals above, so they left nothing behind that
    // blocks a later load.
    EXPECT_TRUE(world->facility<Navigation>().load(good, "good"));
}

}  // namespace
