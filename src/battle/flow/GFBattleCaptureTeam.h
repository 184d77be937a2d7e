#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "battle/flow/BattleGameFrame.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

// The capture battle frame: besides the battle scene it places a marker on every capture point of the
// scene, each with its own material, tinted by the team that holds the point.
class GFBattleCaptureTeam : public BattleGameFrame {
public:
    // The colour of a point nobody holds: 139, 78, 0.
    static inline const glm::vec4 s_unCaptureColor{0.54509807f, 0.30588236f, 0.0f, 1.0f};
    static inline std::map<std::string, std::shared_ptr<engine::Material>> s_capturePoints;

    void gfLoad() override;
    void gfUnload() override {
        BattleGameFrame::gfUnload();
        s_capturePoints.clear();
    }
    void OnLevelWasLoaded(const std::string& levelName) override;

    // White stands for nobody; the point's material takes the colour at half alpha.
    static void onCaptureTeamChanged(const std::string& captureId, glm::vec4 colour);
    // Places the markers of the room's scene from the marker model.
    static void placeMarkers(const engine::GameObject& model);
};

}  // namespace game
