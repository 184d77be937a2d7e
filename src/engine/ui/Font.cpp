/*
 * Loads font files with FreeType, wraps their faces for Cairo and reports glyphs and metrics as
 * fractions of the em. FontLibrary::get() turns a name into an ordered list of files (the font,
 * the default, the fallbacks) and keeps the finished Font for later calls. Font::glyph() searches
 * the faces in that same order, and its face number indexes both faces and cairoFaces.
 */
#include "engine/ui/Font.h"

#include <filesystem>

#include "engine/ui/FontNative.h"

namespace engine::ui {

namespace {

// The folders are not searched recursively, which is why the dejavu subfolder is listed beside its
// parent.
const char* const kSystemFolders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype",
                                      "/usr/share/fonts/opentype"};

bool plainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// One FreeType library for the process: Cairo keeps recently used faces past their fonts, so the
// library must outlive every engine.
FT_Library freetype() {
    // Initialised once, on first use. A failure is kept as null and not retried, and get() then
    // returns null.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return library;
}

// Cairo identifies user data by the address of its key, so the contents do not matter.
cairo_user_data_key_t kFaceKey;

void doneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

Font::Impl::~Impl() {
    // Each Cairo face releases its FreeType face when Cairo no longer uses it.
    for (auto* c : cairoFaces) cairo_font_face_destroy(c);
}

Font::Font(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

const std::string& Font::name() const {
    return impl_->name;
}

// Misses are cached too, as index 0 of face 0. The cache is mutable, so this const call can write
// to it.
Font::Glyph Font::glyph(char32_t c) const {
    auto it = impl_->glyphs.find(c);
    if (it != impl_->glyphs.end()) return it->second;
    Glyph g;
    for (std::size_t i = 0; i < impl_->faces.size(); ++i) {
        if (unsigned index = FT_Get_Char_Index(impl_->faces[i], c)) {
            g.index = index;
            g.face = static_cast<int>(i);
            break;
        }
    }
    FT_Face face = impl_->faces[static_cast<std::size_t>(g.face)];
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 1024 in a face of 2048 units per em gives 0.5, or 10 at
    // size 20. On failure the advance stays 0.
    if (FT_Get_Advance(face, g.index, FT_LOAD_NO_SCALE, &advance) == 0)
        g.advance = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    impl_->glyphs.emplace(c, g);
    return g;
}

// Line metrics come from the first face alone, so a character taken from a fallback does not
// change them.
float Font::ascender() const {
    FT_Face f = impl_->faces.front();
    return static_cast<float>(f->ascender) / static_cast<float>(f->units_per_EM);
}
float Font::descender() const {
    FT_Face f = impl_->faces.front();
    return static_cast<float>(f->descender) / static_cast<float>(f->units_per_EM);
}
float Font::lineHeight() const {
    FT_Face f = impl_->faces.front();
    return static_cast<float>(f->height) / static_cast<float>(f->units_per_EM);
}

FontLibrary::FontLibrary(Engine&) {}
FontLibrary::~FontLibrary() = default;

void FontLibrary::addFile(const std::string& name, std::string file) {
    files_[name] = std::move(file);
    // Makes the next get() read the new file; fonts already handed out live on through their
    // shared pointers.
    loaded_.erase(name);
}
void FontLibrary::addFolder(std::string folder) {
    folders_.push_back(std::move(folder));
}
void FontLibrary::addFallback(std::string file) {
    fallbacks_.push_back(std::move(file));
    // Loaded fonts carry the fallback faces in their own lists, so all of them have to be built
    // again.
    loaded_.clear();
}

std::string FontLibrary::fileOf(const std::string& name) const {
    if (auto it = files_.find(name); it != files_.end()) return it->second;
    // Names come from documents: only plain file names are looked up in the folders.
    if (!plainName(name)) return {};
    std::vector<std::string> folders = folders_;
    folders.insert(folders.end(), std::begin(kSystemFolders), std::end(kSystemFolders));
    for (const auto& folder : folders)
        for (const char* ext : {".ttf", ".otf", ".ttc"}) {
            // With an error code, an unreadable path counts as no file instead of throwing.
            std::error_code ec;
            const std::string file = folder + "/" + name + ext;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    return {};
}

std::shared_ptr<const Font> FontLibrary::get(const std::string& requested) {
    const std::string name = requested.empty() ? kDefaultFont : requested;
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    if (!freetype()) return nullptr;
    auto impl = std::make_shared<Font::Impl>();
    impl->name = name;
    std::vector<std::string> files{fileOf(name)};
    if (files.front().empty()) return nullptr;
    if (name != kDefaultFont) files.push_back(fileOf(kDefaultFont));
    files.insert(files.end(), fallbacks_.begin(), fallbacks_.end());
    for (const auto& file : files) {
        FT_Face face = nullptr;
        // The requested font must open, while a default or fallback that does not is skipped.
        // Index 0 picks the first face of a collection.
        if (file.empty() || FT_New_Face(freetype(), file.c_str(), 0, &face) != 0) {
            if (impl->faces.empty()) return nullptr;
            continue;
        }
        cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
        // On success the Cairo face owns the FreeType face and frees it through doneFace(). On
        // failure both are released here, the Cairo face first because it refers to the other.
        if (cairo_font_face_set_user_data(cf, &kFaceKey, face, doneFace) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(cf);
            FT_Done_Face(face);
            continue;
        }
        impl->faces.push_back(face);
        impl->cairoFaces.push_back(cf);
    }
    auto font = std::make_shared<const Font>(std::move(impl));
    // Failures return earlier and are not cached, so a name can succeed later, once its folder has
    // been added.
    loaded_.emplace(name, font);
    return font;
}

}  // namespace engine::ui
