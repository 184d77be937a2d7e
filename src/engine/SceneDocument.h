#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class GameObject;
class Transform;

// A parsed prefab or scene document: an object tree with, per object, its name, active flag, layer,
// tag, local transform, components by registered type name with field values, and children.
// References to objects and components are paths inside the document ("Tank/Turret").
//
// Prefab text is one object; scene text is {"objects": [ ... ]}. Errors throw EngineError naming the
// document and the object path.
class SceneDocument {
public:
    // The longest list a document may give a list field: each item is built up front.
    static constexpr std::size_t kMaxListItems = 65536;

    static SceneDocument parsePrefab(std::string_view text, std::string documentName);
    static SceneDocument parseScene(std::string_view text, std::string documentName);
    // Reads and parses a file; the document is named after the file.
    static SceneDocument loadPrefab(const std::string& file);
    static SceneDocument loadScene(const std::string& file);

    const std::string& name() const;

    // Objects built from the document but not yet live: inactive, no callbacks run.
    class Staged {
    public:
        Staged() = default;
        Staged(Staged&&) noexcept = default;
        Staged& operator=(Staged&&) noexcept;
        ~Staged();  // discards what was not activated
        // Gives each top-level object its own active flag: Awake and OnEnable run from here.
        std::vector<GameObject*> activate();
        void discard();
        std::vector<GameObject*> roots() const;

    private:
        friend class SceneDocument;
        std::vector<Ref<GameObject>> roots_;
        std::vector<bool> active_;
    };

    // What building does with a component type or field the registry does not know: fail; log it
    // (naming the object path) and go on, a MissingComponent standing in for the component; or, for
    // tools that know only the host's types, skip components of unknown types.
    enum class Unknown { Fail, Placeholder, Skip };

    // Builds the tree under `parent` (or as root objects) in the current engine.
    Staged build(Transform* parent = nullptr, Unknown unknown = Unknown::Fail) const;

    struct Impl;  // the parsed text, kept inside the engine's sources

private:
    explicit SceneDocument(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Impl> impl_;
};

}  // namespace engine
