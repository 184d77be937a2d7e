#pragma once
// Private to the toolkit's text sources: FreeType and Cairo stay out of the public headers.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Font.h"

namespace engine::ui {

struct Font::Impl {
    std::string name;
    std::vector<FT_Face> faces;
    std::vector<cairo_font_face_t*> cairoFaces;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
    ~Impl();
};

}  // namespace engine::ui
