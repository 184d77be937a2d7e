#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Bounds.h"

namespace engine {

// How much each of up to four bones moves a vertex of a skinned mesh (indices into the bind poses).
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

// Triangles in local space. Assets are JSON {"vertices": [[x, y, z], ...], "triangles": [i, ...]} in the
// "meshes" folder of the shipped files; "Cube" (unit, centred) and "Plane" (10 by 10 on y 0) are built in.
// A skinned mesh adds "bindposes" (one 16-number column-major matrix per bone: the bone's inverse world
// matrix at binding) and "boneWeights" (per vertex up to four pairs [bone, weight, ...]).
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    std::vector<glm::vec4> colors;  // per vertex, or empty
    std::vector<glm::vec2> uv;      // per vertex, or empty
    std::vector<glm::vec2> uv2;     // a second channel, per vertex, or empty
    std::vector<glm::mat4> bindposes;
    std::vector<BoneWeight> boneWeights;  // per vertex, or empty
    Bounds bounds;

    void RecalculateBounds();
    // False, with the reason, when counts, indices or coordinates are unusable.
    bool check(std::string* why = nullptr) const;

    static std::shared_ptr<const Mesh> builtin(std::string_view name);
    // Throws EngineError naming the document and the field.
    static std::shared_ptr<const Mesh> parse(std::string_view text, const std::string& document);
    // A built-in, else "<shipped files>/meshes/<name>.json"; the name stays inside that folder.
    static std::shared_ptr<const Mesh> load(std::string_view name);
};

}  // namespace engine
