/*
 * Turns a JSON document of animator states into clips and keeps one parsed result per file path. A
 * load resolves the name to a path and parses on the first request; parsing walks the states and
 * hands each curve to a helper that checks it. Errors are thrown as EngineError, with a location
 * that grows on the way down from document to state to curve. The controller is returned only
 * after the whole document has been accepted, so a bad curve in the last state rejects all the
 * states before it.
 */
#include "engine/AnimatorController.h"

#include <boost/json.hpp>

#include <cmath>
#include <map>
#include <mutex>

#include "engine/Application.h"
#include "engine/AssetPath.h"
#include "engine/EngineError.h"

namespace engine {
namespace {

namespace json = boost::json;

// The reference points into `o`, so the parsed root must outlive it. A key holding null counts as
// present; the caller's type check rejects it.
const json::value& member(const json::object& o, std::string_view key, const std::string& where) {
    const json::value* v = o.if_contains(key);
    if (!v) throw EngineError(where + ": no \"" + std::string(key) + "\"");
    return *v;
}

// An absent key gives an empty text, while a present key of another type throws. Callers decide
// whether empty is acceptable: a state's name may not be, a curve's path may.
std::string text(const json::object& o, std::string_view key, const std::string& where) {
    const json::value* v = o.if_contains(key);
    if (!v) return {};
    if (!v->is_string()) throw EngineError(where + ": \"" + std::string(key) + "\" must be a text");
    return std::string(v->as_string());
}

float number(const json::value& v, const std::string& where) {
    if (!v.is_number()) throw EngineError(where + " must be a number");
    const double d = v.to_number<double>();
    if (!std::isfinite(d)) throw EngineError(where + " must be finite");
    return static_cast<float>(d);
}

AnimationCurve curveOf(const json::value& v, const std::string& where) {
    const json::object* o = v.if_object();
    if (!o) throw EngineError(where + " must be an object");
    AnimationCurve curve;
    curve.path = text(*o, "path", where);
    const std::string type = text(*o, "type", where), property = text(*o, "property", where);
    // An unknown type and property pair rejects the document here instead of leaving a curve that
    // sets nothing.
    const auto known = AnimationCurve::propertyOf(type, property);
    if (!known) throw EngineError(where + ": no clip sets " + type + "." + property);
    curve.property = *known;
    const json::array* keys = member(*o, "keys", where).if_array();
    if (!keys || keys->empty()) throw EngineError(where + ": \"keys\" must be a list of [time, value]");
    for (const json::value& k : *keys) {
        const json::array* pair = k.if_array();
        if (!pair || pair->size() != 2) throw EngineError(where + ": a key must be [time, value]");
        const glm::vec2 key(number((*pair)[0], where + " key time"),
                            number((*pair)[1], where + " key value"));
        // Equal times pass, so 0, 0.5, 0.5 is accepted while 0, 0.5, 0.4 throws.
        if (!curve.keys.empty() && key.x < curve.keys.back().x)
            throw EngineError(where + ": keys must be in time order");
        curve.keys.push_back(key);
    }
    return curve;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::parse(std::string_view source,
                                                                    const std::string& document) {
    json::value root;
    try {
        root = json::parse(source);
    } catch (const std::exception& e) {
        throw EngineError(document + ": " + e.what());
    }
    const json::object* o = root.if_object();
    // A root that is not an object and a "states" that is not a list both end as null and share
    // the message below; a missing key throws inside member.
    const json::array* states = o ? member(*o, "states", document).if_array() : nullptr;
    if (!states) throw EngineError(document + ": \"states\" must be a list");
    auto controller = std::make_shared<AnimatorController>();
    for (const json::value& v : *states) {
        const json::object* s = v.if_object();
        if (!s) throw EngineError(document + ": a state must be an object");
        const std::string name = text(*s, "name", document);
        if (name.empty()) throw EngineError(document + ": a state has no name");
        const std::string where = document + " state " + name;
        const float length = s->contains("length") ? number(s->at("length"), where + " length") : 0;
        if (length < 0) throw EngineError(where + ": the length must not be negative");
        const json::value* loop = s->if_contains("loop");
        // Only a JSON true loops: an absent key, or a value such as 1, gives false without an
        // error.
        auto clip = std::make_shared<AnimationClip>(name, length, loop && loop->is_bool() && loop->as_bool());
        if (const json::value* curves = s->if_contains("curves")) {
            const json::array* list = curves->if_array();
            if (!list) throw EngineError(where + ": \"curves\" must be a list");
            for (const json::value& c : *list) clip->AddCurve(curveOf(c, where + " curve"));
        }
        // The fraction is dropped and negatives are raised to 0 below: 1.9 gives layer 1, -2 gives
        // layer 0.
        const int layer =
            s->contains("layer") ? static_cast<int>(number(s->at("layer"), where + " layer")) : 0;
        controller->states_.push_back({name, std::move(clip), std::max(layer, 0)});
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& name) {
    const std::string file =
        AssetPath::resolve(Application::streamingAssetsPath() + "/animators", name, ".json");
    // Every window's animator names the same few documents: each is read once.
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const AnimatorController>> loaded;
    std::lock_guard guard(lock);
    // The lock is held through reading and parsing, so a second thread asking for the same file
    // waits and gets the finished controller. If either step throws, the slot stays null and the
    // next load tries again.
    auto& slot = loaded[file];
    if (!slot) slot = parse(AssetPath::readFile(file), file);
    return slot;
}

}  // namespace engine
