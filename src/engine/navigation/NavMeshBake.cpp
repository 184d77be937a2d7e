/*
 * Turns level geometry into a navmesh file by running Recast's stages and packing the result as a
 * Detour tile. bakeLevel loads a level, picks its settings, has collectGeometry flatten the
 * colliders into one vertex and index list, removes the level and hands the lists to bake. Inside
 * bake each stage consumes the one before: solid heightfield, compact heightfield, regions,
 * contours, polygons, detail mesh, tile. A failing stage throws EngineError.
 */
#include "engine/navigation/NavMeshBake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/SceneDocument.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Deleter with one overload for each Recast type, so that Owned objects go back through Recast's
// own free functions, also when a later stage throws.
struct Free {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// Appends the eight corners of a box and the triangles of the built-in cube over them. Bits 0, 1
// and 2 of the corner number choose the sign of x, y and z, so corner 5 is (+, -, +). The cube's
// indices must use this same numbering, or the faces come out wrong.
void addBox(const glm::mat4& world, const Bounds& local, std::vector<glm::vec3>& v, std::vector<int>& t) {
    const int base = static_cast<int>(v.size());
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            local.center + local.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        v.emplace_back(world * glm::vec4(corner, 1.0f));
    }
    const auto cube = Mesh::builtin("Cube");
    for (int i : cube->triangles) t.push_back(base + i);
}

// Writes the lowest byte first whatever the host's byte order: 513 becomes 1, 2, 0, 0.
void put(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> NavMeshBake::bakeLevel(const std::string& levelFile) {
    SceneDocument::Staged staged =
        SceneDocument::loadScene(levelFile).build(nullptr, SceneDocument::Unknown::Skip);
    std::vector<GameObject*> roots = staged.activate();
    std::vector<Ref<GameObject>> level(roots.begin(), roots.end());
    NavMeshBakeSettings settings;
    // The first root with a surface decides. The settings are copied, since the surface is
    // destroyed before they are used.
    for (GameObject* root : roots)
        if (const auto* surface = root->GetComponentInChildren<NavMeshSurface>(true)) {
            settings = surface->bake;
            break;
        }
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    // Needs the level alive, and walks all roots of the current engine, so objects that were there
    // before are baked too.
    collectGeometry(vertices, triangles);
    // The level goes before bake() runs, so a bake that throws leaves none of it behind. The Ref
    // test skips roots that are already gone.
    for (auto& r : level)
        if (r) Engine::current().destroyImmediate(r.get());
    return bake(vertices, triangles, settings);
}

void NavMeshBake::collectGeometry(std::vector<glm::vec3>& vertices, std::vector<int>& triangles) {
    std::vector<Collider*> colliders;
    // A stack filled in reverse, so the first root is popped first and its children come before
    // the second root.
    std::vector<Transform*> open(Engine::current().roots().rbegin(), Engine::current().roots().rend());
    // Depth first in document order, so the same level gives the same triangles.
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        // Skipping here also drops the whole subtree, as its children are never pushed.
        if (!t->gameObject()->activeInHierarchy()) continue;
        // A trigger blocks nothing, and a shape on a body may move away from where it was baked.
        for (Collider* c : t->gameObject()->GetComponents<Collider>())
            if (c->enabled() && !c->isTrigger && !c->attachedRigidbody()) colliders.push_back(c);
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) open.push_back(*it);
    }
    for (Collider* c : colliders) {
        const glm::mat4 world = c->transform()->localToWorldMatrix();
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            // A negative size on one axis would mirror the corners and turn the triangles' facing,
            // which the slope test depends on.
            addBox(world, {box->center(), glm::abs(box->size()) * 0.5f}, vertices, triangles);
        } else if (auto* mc = dynamic_cast<MeshCollider*>(c);
                   mc && mc->sharedMesh && mc->sharedMesh->check()) {
            // Mesh indices start at 0, so they shift by what is already stored: after 8 box
            // corners, index 2 becomes 10.
            const int base = static_cast<int>(vertices.size());
            for (auto& p : mc->sharedMesh->vertices) vertices.emplace_back(world * glm::vec4(p, 1.0f));
            for (int i : mc->sharedMesh->triangles) triangles.push_back(base + i);
        } else if (c->inWorld()) {
            // Round shapes stand as their world box.
            const Bounds b = c->bounds();
            // The bounds are in world space already, hence the identity matrix. A mesh collider
            // whose mesh is missing or fails check() lands here too.
            addBox(glm::mat4(1.0f), b, vertices, triangles);
        }
    }
}

std::vector<std::uint8_t> NavMeshBake::bake(const std::vector<glm::vec3>& vertices,
                                            const std::vector<int>& triangles, const NavMeshBakeSettings& s) {
    if (vertices.empty() || triangles.size() < 3) throw EngineError("navmesh bake: no geometry");
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Recast counts in cells. Height and radius round up and climb rounds down, so the mesh never
    // promises more than the agent can do: with cells of 0.25 a radius of 0.6 becomes 3, and with
    // a cell height of 0.1 a climb of 0.35 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are in cells, so they scale with the cell size: at 0.25, 64 cells cover 4
    // square units and 400 cover 25.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour polygons hold at most six corners; the tile builder refuses more.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const float* verts = &vertices[0].x;
    const int nverts = static_cast<int>(vertices.size());
    const int ntris = static_cast<int>(triangles.size() / 3);
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        throw EngineError("navmesh bake: heightfield");
    // Zero is Recast's unwalkable area. Marking changes only triangles within the slope limit;
    // steep ones are still rasterized and stand as obstacles.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, triangles.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, triangles.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb))
        throw EngineError("navmesh bake: rasterize");
    // The filters change span areas, so they must precede the compact heightfield built from them.
    // The low-hanging filter can undo the ledge filter's work and therefore runs first.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    // The order matters: erosion pulls the border in by the agent's radius, so a path can treat
    // the agent as a point, and the regions are grown from the distance field.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        throw EngineError("navmesh bake: regions");
    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        throw EngineError("navmesh bake: contours");
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh))
        throw EngineError("navmesh bake: polygons");
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        throw EngineError("navmesh bake: detail");
    if (mesh->npolys == 0) throw EngineError("navmesh bake: nothing is walkable");
    // Detour's default filter passes only polygons that have a flag set; with flags of 0 no path
    // could cross them.
    for (int i = 0; i < mesh->npolys; ++i) {
        if (mesh->areas[i] == RC_WALKABLE_AREA) mesh->areas[i] = 0;
        mesh->flags[i] = 1;
    }

    dtNavMeshCreateParams p{};
    p.verts = mesh->verts;
    p.vertCount = mesh->nverts;
    p.polys = mesh->polys;
    p.polyAreas = mesh->areas;
    p.polyFlags = mesh->flags;
    p.polyCount = mesh->npolys;
    p.nvp = mesh->nvp;
    p.detailMeshes = detail->meshes;
    p.detailVerts = detail->verts;
    p.detailVertsCount = detail->nverts;
    p.detailTris = detail->tris;
    p.detailTriCount = detail->ntris;
    // In world units here, unlike the cell counts in `cfg`.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    std::copy(mesh->bmin, mesh->bmin + 3, p.bmin);
    std::copy(mesh->bmax, mesh->bmax + 3, p.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) throw EngineError("navmesh bake: tile");
    // Header of four magic bytes, then version and tile length at offsets 4 and 8, where
    // NavMeshFile::check reads them.
    std::vector<std::uint8_t> out(NavMeshFile::Magic, NavMeshFile::Magic + 4);
    put(out, NavMeshFile::Version);
    put(out, static_cast<std::uint32_t>(size));
    out.insert(out.end(), data, data + size);
    // Detour allocated the tile, so its own free function must release it.
    dtFree(data);
    return out;
}

}  // namespace engine
