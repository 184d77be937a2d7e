#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class Font;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// One laid-out character: where its pen starts on the baseline, in units from the rectangle's
// lower-left corner.
struct TextGlyph {
    char32_t character = 0;
    unsigned index = 0;
    int face = 0;
    glm::vec2 pen{0.0f};
    float size = 0;
    float advance = 0;
    glm::vec4 colour{1.0f};
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;
    int lines = 0;
    float width = 0;  // of the widest line
    float height = 0;
    int fontSize = 0;  // after best fit
};

// A text in a font (by name) and size, aligned in its rectangle, wrapped or overflowing, with
// <color=#rrggbb[aa]>, <color=name>, <size=n>, <b> and <i> tags when rich text is on; what stands
// between <noparse> and </noparse> shows as written.
class Text : public Graphic {
public:
    Text() { color_ = {0.196f, 0.196f, 0.196f, 1.0f}; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Whether code has set the text since its template gave it (a figure still at its template's
    // placeholder has not been written).
    bool written() const { return written_; }
    const std::string& font() const { return font_; }
    void setFont(std::string name);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAnchor alignment() const { return static_cast<TextAnchor>(alignment_); }
    void setAlignment(TextAnchor a) { alignment_ = static_cast<int>(a); }
    bool supportRichText() const { return supportRichText_; }
    void setSupportRichText(bool on) { supportRichText_ = on; }
    HorizontalWrapMode horizontalOverflow() const {
        return static_cast<HorizontalWrapMode>(horizontalOverflow_);
    }
    void setHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = static_cast<int>(m); }
    VerticalWrapMode verticalOverflow() const { return static_cast<VerticalWrapMode>(verticalOverflow_); }
    void setVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = static_cast<int>(m); }
    bool resizeTextForBestFit() const { return bestFit_; }
    void setBestFit(bool on, int minSize, int maxSize);
    float lineSpacing() const { return lineSpacing_; }

    // Lays the text out in a rectangle of `size` (canvas units).
    TextLayout layout(glm::vec2 size) const;
    float preferredWidth() const;
    float preferredHeight() const;

    void draw(Painter& painter, const DrawContext& ctx) const override;
    void measure(LayoutSizes& sizes) const override;

    static void describe(TypeBuilder<Text>& t);

private:
    // The font to draw with; logs once when the named one cannot be loaded.
    std::shared_ptr<const Font> resolveFont() const;
    TextLayout layoutWith(glm::vec2 box, bool wrap, bool truncate, bool bestFit) const;

    std::string text_;
    bool written_ = false;
    std::string font_;
    int fontSize_ = 14;
    int alignment_ = 0;
    bool supportRichText_ = true;
    int horizontalOverflow_ = 0;
    int verticalOverflow_ = 0;
    bool bestFit_ = false;
    int minSize_ = 10, maxSize_ = 40;
    float lineSpacing_ = 1.0f;
    mutable std::string reportedMissing_;
    // The last measurement and what it was made from: layouts measure every text each pass.
    struct Measured {
        std::string text, font;
        int fontSize = -1;
        float width = -1, lineSpacing = 0;
        bool wrap = false, rich = false;
        glm::vec2 size{0.0f};
    };
    mutable Measured measured_;
};

}  // namespace engine::ui
