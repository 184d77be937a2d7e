#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// An effect: the object it attaches to, its offset, its lifetime and its resource key.
struct ParticleInfo {
    explicit ParticleInfo(const JsonRow& row);

    std::string hp;
    glm::vec3 offset{0.0f};
    float destroyTime;  // seconds; 0 for never
    std::string resId;
};

class DataParticle : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const ParticleInfo& ptcGetParticle(std::string_view particleId) const {
        return particleList_.at(particleId);
    }

private:
    RowMap<ParticleInfo> particleList_{"particle table"};
};

}  // namespace game
