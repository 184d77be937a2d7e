#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Font;
struct Texture;

// Glyphs of one face and size at baseline positions in screen pixels.
struct GlyphRun {
    const Font* font = nullptr;
    int face = 0;
    float pixelSize = 0;
    std::vector<std::pair<unsigned, glm::vec2>> glyphs;
};

// Draws into a bitmap in screen pixels with y upwards (the bitmap's rows run the other way).
// Colours are RGBA in [0, 1], not premultiplied.
class Painter {
public:
    explicit Painter(Bitmap& target, glm::vec4 background = {0, 0, 0, 1});
    // Draws over what the target already holds.
    struct KeepPixels {};
    Painter(Bitmap& target, KeepPixels);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Limits what follows to a rectangle (null: the whole target).
    void setClip(const Rect* clip);
    // Turns what follows by an angle (counter-clockwise, y upwards) about a point; 0 draws straight again.
    // The clip stays a rectangle of the target.
    void setTurn(glm::vec2 centre, float radians);
    // Limits what follows, within the clip, to a polygon until endShape.
    void beginShape(const std::vector<glm::vec2>& polygon);
    void endShape();
    // What is drawn between these two shows everywhere but inside the circles (centre x, y and radius z,
    // screen pixels); they nest with neither the clip nor a shape.
    void beginCutOut();
    void endCutOut(const std::vector<glm::vec3>& circles);

    void fill(const Rect& r, glm::vec4 colour);
    void frame(const Rect& r, glm::vec4 colour, float width);
    // Part `source` of the texture (pixels, lower-left origin) stretched over `dest`, tinted.
    // A closed polygon, filled or outlined; a line with round ends; a disc.
    void fillPolygon(const std::vector<glm::vec2>& points, glm::vec4 colour);
    void strokePolygon(const std::vector<glm::vec2>& points, glm::vec4 colour, float width);
    void line(glm::vec2 from, glm::vec2 to, glm::vec4 colour, float width);
    void fillCircle(glm::vec2 centre, float radius, glm::vec4 colour);
    void image(const Texture& texture, const Rect& source, const Rect& dest, glm::vec4 colour);
    void glyphs(const GlyphRun& run, glm::vec4 colour);

    // Copies the drawing into the target bitmap.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ui
