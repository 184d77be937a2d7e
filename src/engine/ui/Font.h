#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"

namespace engine::ui {

// A font file with fallbacks for characters it lacks. Metrics are for a size of one unit; scale by
// the font size. Advances are unhinted, so a text measures the same at every scale.
class Font {
public:
    struct Glyph {
        unsigned index = 0;  // 0: no face has the character (the first face's missing-glyph box)
        int face = 0;
        float advance = 0;
    };
    struct Impl;

    explicit Font(std::shared_ptr<Impl> impl);
    ~Font();
    const std::string& name() const;
    Glyph glyph(char32_t c) const;
    float ascender() const;
    float descender() const;  // below zero
    float lineHeight() const;
    const Impl& impl() const { return *impl_; }

private:
    std::shared_ptr<Impl> impl_;
};

// The fonts of one engine by name ("DejaVuSans"): files registered by code, or
// "<folder>/<name>.ttf" (or .otf) from the folders added. The system's open fonts are searched last.
class FontLibrary : public Facility {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    explicit FontLibrary(Engine&);
    ~FontLibrary() override;
    static FontLibrary& of(Engine& engine) { return engine.facility<FontLibrary>(); }

    void addFile(const std::string& name, std::string file);
    void addFolder(std::string folder);
    // A font whose characters are tried when the first one lacks them (e.g. a CJK face).
    void addFallback(std::string file);

    // Null when the font cannot be loaded; empty names give the default.
    std::shared_ptr<const Font> get(const std::string& name);
    // The default font, or null when even that cannot be loaded.
    std::shared_ptr<const Font> fallbackFont() { return get(kDefaultFont); }

private:
    std::string fileOf(const std::string& name) const;

    std::unordered_map<std::string, std::string> files_;
    std::vector<std::string> folders_;
    std::vector<std::string> fallbacks_;
    std::unordered_map<std::string, std::shared_ptr<const Font>> loaded_;
};

}  // namespace engine::ui
