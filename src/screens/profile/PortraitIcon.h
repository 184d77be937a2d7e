#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
}

namespace game {

// A player's portrait picture fetched from a web address and held in memory. Only addresses of the
// client's portrait hosts are fetched (plain http only from the own machine), with a size cap, a
// time-out and a bounded picture size; a failed fetch keeps the picture shown before.
class PortraitIcon : public engine::Component {
public:
    static constexpr std::size_t kMaxBytes = 512 * 1024;
    static constexpr int kMaxSide = 512;
    static constexpr double kTimeoutSeconds = 15;

    bool isPlayer = false;
    engine::Ref<engine::ui::Image> image;
    std::string url;

    void Awake() override;
    // `iconId` (the player's platform account id) is not used.
    void setIcon(const std::string& url, const std::string& iconId);
    engine::Routine downloadIcon(std::string url, std::string iconId);
    static void initCacheFolder();
    std::string getIconFolder() const;
    static void CleanPortraitFile();

    static void describe(engine::TypeBuilder<PortraitIcon>& t);

private:
    bool show(const std::string& body);
    engine::RoutineHandle download_;
};

}  // namespace game
