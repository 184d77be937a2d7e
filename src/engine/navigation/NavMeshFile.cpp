/*
 * Checks a navmesh file before Detour uses it, returning an empty string when it fits and
 * otherwise the reason it does not. The checks build on each other: header and length first, then
 * the counts, then the block layout computed from them, and only then the indices inside the
 * blocks. Moving a later check forward would read data whose range is not yet established.
 */
#include "engine/navigation/NavMeshFile.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>

namespace engine {
namespace {

std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Does no range check itself; its uses come after the layout has been matched to the tile length.
template <class T>
const T* at(const std::uint8_t* base, std::size_t offset) {
    return reinterpret_cast<const T*>(base + offset);
}

}  // namespace

std::string NavMeshFile::check(std::span<const std::uint8_t> file) {
    if (file.size() < HeaderSize || std::memcmp(file.data(), Magic, 4) != 0) return "not a navmesh file";
    if (readU32(file.data() + 4) != Version) return "unknown navmesh version";
    const std::uint32_t length = readU32(file.data() + 8);
    // Cannot wrap below zero, since the size was compared with HeaderSize above.
    if (length != file.size() - HeaderSize) return "tile length does not match the file";
    if (length < sizeof(dtMeshHeader)) return "tile too short";
    // Detour reads the tile in place; copy out the header to keep alignment rules.
    const std::uint8_t* tile = file.data() + HeaderSize;
    dtMeshHeader h;
    std::memcpy(&h, tile, sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
        return "not a Detour tile of this version";
    const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    // A negative count would turn huge in the unsigned products below, and the upper limit keeps
    // each block size within the int that dtAlign4 takes.
    for (int c : counts)
        if (c < 0 || c > (1 << 20)) return "tile counts out of range";
    // One detail mesh for each polygon lets the detail loop below use the same index for both.
    if (h.polyCount == 0 || h.detailMeshCount != h.polyCount ||
        h.offMeshBase != h.polyCount - h.offMeshConCount || h.offMeshConCount != 0)
        return "tile counts do not fit together";
    // The layout dtNavMesh::addTile assumes.
    const std::size_t sizes[] = {
        static_cast<std::size_t>(dtAlign4(sizeof(dtMeshHeader))),
        static_cast<std::size_t>(dtAlign4(sizeof(float) * 3 * h.vertCount)),
        static_cast<std::size_t>(dtAlign4(sizeof(dtPoly) * h.polyCount)),
        static_cast<std::size_t>(dtAlign4(sizeof(dtLink) * h.maxLinkCount)),
        static_cast<std::size_t>(dtAlign4(sizeof(dtPolyDetail) * h.detailMeshCount)),
        static_cast<std::size_t>(dtAlign4(sizeof(float) * 3 * h.detailVertCount)),
        static_cast<std::size_t>(dtAlign4(4 * h.detailTriCount)),
        static_cast<std::size_t>(dtAlign4(sizeof(dtBVNode) * h.bvNodeCount)),
        static_cast<std::size_t>(dtAlign4(sizeof(dtOffMeshConnection) * h.offMeshConCount))};
    std::size_t offsets[9];
    std::size_t total = 0;
    // Each block starts where the last ended, so the order of `sizes` is the file's order; the
    // indices 1, 2, 4, 6 and 7 used below depend on it.
    for (int i = 0; i < 9; ++i) {
        offsets[i] = total;
        total += sizes[i];
    }
    if (total != length) return "tile length does not match its counts";
    const float* verts = at<float>(tile, offsets[1]);
    for (int i = 0; i < 3 * h.vertCount; ++i)
        if (!std::isfinite(verts[i])) return "a vertex is not finite";
    const dtPoly* polys = at<dtPoly>(tile, offsets[2]);
    for (int i = 0; i < h.polyCount; ++i) {
        const dtPoly& p = polys[i];
        // Also bounds the loop below, as the corner and neighbour arrays have a fixed length.
        if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON) return "a polygon has a bad corner count";
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) return "a polygon corner is out of range";
            // Neighbours are stored as index plus one, with 0 for none, so a value equal to
            // polyCount is valid: 5 means polygon 4. Edges marked DT_EXT_LINK hold no polygon
            // index.
            const unsigned short nei = p.neis[j];
            if (!(nei & DT_EXT_LINK) && nei != 0 && nei > h.polyCount)
                return "a polygon neighbour is out of range";
        }
    }
    const dtPolyDetail* details = at<dtPolyDetail>(tile, offsets[4]);
    const std::uint8_t* tris = tile + offsets[6];
    for (int i = 0; i < h.detailMeshCount; ++i) {
        const dtPolyDetail& d = details[i];
        if (static_cast<long>(d.vertBase) + d.vertCount > h.detailVertCount ||
            static_cast<long>(d.triBase) + d.triCount > h.detailTriCount)
            return "a detail mesh is out of range";
        // A triangle takes four bytes, three corners and a flag byte. Corners number the polygon's
        // own vertices first, then the detail ones: with 4 and 2, 0 to 5 are valid.
        for (unsigned t = 0; t < d.triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (tris[(d.triBase + t) * 4 + k] >= polys[i].vertCount + d.vertCount)
                    return "a detail triangle is out of range";
    }
    const dtBVNode* nodes = at<dtBVNode>(tile, offsets[7]);
    for (int i = 0; i < h.bvNodeCount; ++i) {
        // A leaf holds a polygon index; a negative value is the distance to skip ahead. Node 4
        // with -3 leads to 7, which may equal the node count, as the walk ends there.
        const int n = nodes[i].i;
        if (n >= 0 ? n >= h.polyCount : i - n > h.bvNodeCount) return "a tree node is out of range";
    }
    return {};
}

}  // namespace engine
