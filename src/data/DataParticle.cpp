/*
 * Loads effect rows, splitting the offset text into its three numbers.
 */
#include "data/DataParticle.h"

#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/JsonRow.h"

namespace game {

ParticleInfo::ParticleInfo(const JsonRow& row) : hp(row.rawText("hp")) {
    const std::string text = row.rawText("offset");
    float xyz[3];
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const auto comma = text.find(',', start);
        // Just the third number may lack a comma after it, so "1,2" fails at the second.
        if (comma == std::string::npos && i < 2) row.fail("offset", "fewer than three numbers");
        // With no comma left the length is huge and substr clips it to the end of the text; in
        // "1,2,3,4" the 4 is ignored.
        auto n = HelperConversions::parseFloat(std::string_view(text).substr(start, comma - start));
        if (!n) row.fail("offset", "'" + text + "' is not three numbers");
        xyz[i] = *n;
        start = comma + 1;
    }
    offset = {xyz[0], xyz[1], xyz[2]};
    destroyTime = row.strictFloat("destroytime");
    resId = row.rawText("resId");
}

void DataParticle::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<ParticleInfo>(particleList_, "particle_res", jsd);
}

}  // namespace game
