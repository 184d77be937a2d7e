/*
 * Turns JSON into meshes, supplies two ready-made ones and tests whether a mesh's indices and
 * numbers are usable. `load` tries the built-in names first, then reads a file and hands it to
 * `parse`. `parse` tests the form of each field as it reads, leaves the rules between fields to
 * `check` and computes the bounds last. Bounds do not follow the vertices by themselves: code that
 * changes `vertices` has to call `RecalculateBounds` afterwards.
 */
#include "engine/render/Mesh.h"

#include <boost/json.hpp>

#include <cmath>

#include "engine/Application.h"
#include "engine/AssetPath.h"
#include "engine/EngineError.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values 3 and 5 give 3 to 5,
    // not 0 to 5.
    glm::vec3 lo = vertices.front(), hi = vertices.front();
    for (auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds = Bounds::fromMinMax(lo, hi);
}

// Stops at the first problem found. `why` may be null and is written only on failure.
bool Mesh::check(std::string* why) const {
    auto no = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (triangles.empty() || triangles.size() % 3 != 0)
        return no("the triangle list is empty or not in threes");
    // There is at least one index by now, so a mesh without vertices fails here as well.
    for (int i : triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size())
            return no("a triangle index is out of range");
    for (auto& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return no("a vertex is not finite");
    if (!boneWeights.empty() && boneWeights.size() != vertices.size())
        return no("the bone weights do not match the vertices");
    // Bind poses without weights pass; weights without poses would have nothing to point at.
    if (!boneWeights.empty() && bindposes.empty()) return no("bone weights without bind poses");
    const auto bones = static_cast<int>(bindposes.size());
    for (const auto& w : boneWeights) {
        // All four slots are tested, even those of weight 0. An unused slot left at bone 0 passes,
        // because at least one pose exists here.
        for (int b : {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3})
            if (b < 0 || b >= bones) return no("a bone index is out of range");
        for (float x : {w.weight0, w.weight1, w.weight2, w.weight3})
            if (!std::isfinite(x) || x < 0) return no("a bone weight is negative or not finite");
    }
    return true;
}

// Both meshes are built on the first call, whichever name is asked for, and the same objects are
// shared by later callers. Null for another name is what sends `load` on to the files.
std::shared_ptr<const Mesh> Mesh::builtin(std::string_view name) {
    static const std::shared_ptr<const Mesh> cube = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "Cube";
        // The bits of i choose the signs of x, y and z: i = 5 (binary 101) gives (0.5, -0.5, 0.5).
        for (int i = 0; i < 8; ++i)
            m->vertices.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        // Two triangles to a face. For each triangle a, b, c the cross product (b - a) x (c - a)
        // points out of the cube; a new order of indices has to keep that.
        m->triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        m->RecalculateBounds();
        return m;
    }();
    static const std::shared_ptr<const Mesh> plane = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "Plane";
        m->vertices = {{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
        // The same winding rule as the cube's makes the plane face up, towards positive y.
        m->triangles = {0, 2, 1, 1, 2, 3};
        m->RecalculateBounds();
        return m;
    }();
    if (name == "Cube") return cube;
    if (name == "Plane") return plane;
    return nullptr;
}

std::shared_ptr<const Mesh> Mesh::parse(std::string_view text, const std::string& document) {
    namespace json = boost::json;
    auto fail = [&](const std::string& what) -> EngineError { return EngineError(document + ": " + what); };
    boost::system::error_code ec;
    json::value root = json::parse(text, ec);
    if (ec || !root.is_object()) throw fail("not a JSON object");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = document;
    const auto* vertices = root.as_object().if_contains("vertices");
    const auto* triangles = root.as_object().if_contains("triangles");
    if (!vertices || !vertices->is_array()) throw fail("\"vertices\" must be a list");
    if (!triangles || !triangles->is_array()) throw fail("\"triangles\" must be a list");
    for (auto& v : vertices->as_array()) {
        const auto* xyz = v.if_array();
        if (!xyz || xyz->size() != 3) throw fail("\"vertices\": each vertex needs three numbers");
        glm::vec3 p;
        for (int i = 0; i < 3; ++i) {
            if (!(*xyz)[i].is_number()) throw fail("\"vertices\": each vertex needs three numbers");
            p[i] = static_cast<float>((*xyz)[i].to_number<double>());
        }
        mesh->vertices.push_back(p);
    }
    // The vertices have to be read before this loop, since each index is measured against their
    // count.
    for (auto& t : triangles->as_array()) {
        // The test is on the JSON kind, not the value: 2.0 is parsed as a floating number and
        // refused.
        if (!t.is_int64() && !t.is_uint64()) throw fail("\"triangles\": indices must be whole numbers");
        // A number too large for a signed 64-bit integer sets `ec` and so counts as out of range.
        const auto i = t.to_number<std::int64_t>(ec);
        if (ec || i < 0 || i >= static_cast<std::int64_t>(mesh->vertices.size()))
            throw fail("\"triangles\": index out of range");
        mesh->triangles.push_back(static_cast<int>(i));
    }
    if (const auto* poses = root.as_object().if_contains("bindposes")) {
        if (!poses->is_array()) throw fail("\"bindposes\" must be a list");
        for (auto& m : poses->as_array()) {
            const auto* numbers = m.if_array();
            if (!numbers || numbers->size() != 16) throw fail("\"bindposes\": each pose needs 16 numbers");
            glm::mat4 pose;
            for (int i = 0; i < 16; ++i) {
                if (!(*numbers)[i].is_number()) throw fail("\"bindposes\": each pose needs 16 numbers");
                // The first index is the column: number 13 goes to column 3, row 1, the y of the
                // translation.
                pose[i / 4][i % 4] = static_cast<float>((*numbers)[i].to_number<double>());
            }
            mesh->bindposes.push_back(pose);
        }
    }
    if (const auto* weights = root.as_object().if_contains("boneWeights")) {
        if (!weights->is_array()) throw fail("\"boneWeights\" must be a list");
        for (auto& w : weights->as_array()) {
            const auto* pairs = w.if_array();
            // The pairs lie flat in one list: [2, 0.75, 5, 0.25] gives bones 2, 5, 0, 0 and
            // weights 0.75, 0.25, 0, 0. The limit of 8 keeps i / 2 within the four slots.
            if (!pairs || pairs->empty() || pairs->size() > 8 || pairs->size() % 2 != 0)
                throw fail("\"boneWeights\": each vertex needs one to four [bone, weight] pairs");
            int bones[4] = {0, 0, 0, 0};
            float amounts[4] = {0, 0, 0, 0};
            for (std::size_t i = 0; i < pairs->size(); i += 2) {
                const auto& bone = (*pairs)[i];
                const auto& amount = (*pairs)[i + 1];
                if (!bone.is_int64() || !amount.is_number())
                    throw fail("\"boneWeights\": a bone is a whole number, a weight a number");
                const auto b = bone.as_int64();
                // Tested before narrowing to int, so that a huge number cannot wrap into a valid
                // index. `check` compares it with the real number of poses.
                if (b < 0 || b > 1'000'000) throw fail("\"boneWeights\": bone index out of range");
                bones[i / 2] = static_cast<int>(b);
                amounts[i / 2] = static_cast<float>(amount.to_number<double>());
            }
            mesh->boneWeights.push_back(
                {bones[0], bones[1], bones[2], bones[3], amounts[0], amounts[1], amounts[2], amounts[3]});
        }
    }
    // This waits until everything is read, because weights are matched against both vertices and
    // poses.
    if (std::string why; !mesh->check(&why)) throw fail(why);
    mesh->RecalculateBounds();
    return mesh;
}

// A built-in wins over a file of the same name. Built-ins are shared, while a file is read and
// parsed again on each call.
std::shared_ptr<const Mesh> Mesh::load(std::string_view name) {
    if (auto m = builtin(name)) return m;
    const std::string file =
        AssetPath::resolve(Application::streamingAssetsPath() + "/meshes", name, ".json");
    auto mesh = parse(AssetPath::readFile(file), file);
    return mesh;
}

}  // namespace engine
