#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace engine {
class Camera;
class Picture;
}  // namespace engine

namespace game {

// Renders a chosen camera into a fixed-size picture, blends a logo into its lower right corner, shows
// the picture in a UI image and saves it as the JPEG file that the share window hands to the
// platform's social share.
class CameraShare : public engine::Component {
public:
    static constexpr int kMaxSide = 4096;

    int depth = 1;
    engine::Ref<engine::ui::Image> Img;
    std::string logo;  // sprite name
    int offsetx = 50;
    int offsety = 0;
    int picwidth = 650, picheigh = 400;
    int logowidth = 128, logoheigh = 62;
    bool issave = true;
    bool isaddlogo = true;
    engine::Ref<engine::Camera> usecamera;

    void Awake() override;
    // Stops a picture under way and starts a new one at the end of this frame.
    void TakePic();

    // The share file: the persistent folder's "shareicon.jpg"; scripts read it but cannot move it.
    const std::string& savepath() const { return savepath_; }
    // Sizes and depth bits as scripts set them: 0 or less, or above 4096, are refused with a log line.
    bool setPicwidth(int value) { return setSide("picwidth", picwidth, value); }
    bool setPicheigh(int value) { return setSide("picheigh", picheigh, value); }
    bool setDepth(int value) { return setSide("depth", depth, value); }

    // Blends the logo into `picture` as the share picture carries it; the parts outside are skipped.
    void addLogo(engine::Picture& picture) const;

    static void describe(engine::TypeBuilder<CameraShare>& t) {
        t.field("depth", &CameraShare::depth)
            .field("Img", &CameraShare::Img)
            .field("logo", &CameraShare::logo)
            .field("offsetx", &CameraShare::offsetx)
            .field("offsety", &CameraShare::offsety)
            .field("picwidth", &CameraShare::picwidth)
            .field("picheigh", &CameraShare::picheigh)
            .field("logowidth", &CameraShare::logowidth)
            .field("logoheigh", &CameraShare::logoheigh)
            .field("issave", &CameraShare::issave)
            .field("isaddlogo", &CameraShare::isaddlogo)
            .method("TakePic", &CameraShare::TakePic);
    }

private:
    engine::Routine makepic();
    static bool setSide(const char* name, int& field, int value);

    std::string savepath_;
    engine::RoutineHandle makepic_;
};

}  // namespace game
