#pragma once
#include <string>
#include <string_view>

#include "engine/SceneDocument.h"

namespace engine {

class GameObject;
class Transform;

// An object tree to instantiate, from a prefab document. Parsing checks the document's shape;
// instantiating resolves component types, fields and paths, and throws EngineError on a bad one
// without leaving anything behind.
class Prefab {
public:
    static Prefab load(const std::string& file) { return Prefab(SceneDocument::loadPrefab(file)); }
    static Prefab parse(std::string_view text, std::string documentName) {
        return Prefab(SceneDocument::parsePrefab(text, std::move(documentName)));
    }

    const std::string& name() const { return document_.name(); }
    const SceneDocument& document() const { return document_; }

private:
    explicit Prefab(SceneDocument document) : document_(std::move(document)) {}
    SceneDocument document_;
};

}  // namespace engine
