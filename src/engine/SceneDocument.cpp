/*
 * Turns JSON text into game objects in two stages. Parsing checks the shape of each node and keeps
 * the JSON; build() then walks it with a Builder, which creates objects depth first, writes plain
 * fields at once and queues references and events until every path is known. The result is a
 * Staged set whose top-level objects are inactive: activate() releases them into the world, while
 * discarding or destroying the set removes them. Errors name the document, and build() discards
 * what it had created before passing them on. The Unknown mode decides how unknown types, fields
 * and paths are treated.
 */
#include "engine/SceneDocument.h"

#include <boost/json.hpp>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/FileText.h"
#include "engine/GameObject.h"
#include "engine/MissingComponent.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace json = boost::json;

// A prefab stores its single root in objects, a scene the entries of its list, which may be empty.
// The Builder queues pointers into this array, so it must not change during a build.
struct SceneDocument::Impl {
    std::string name;
    json::array objects;  // top-level object nodes
};

namespace {

// An empty where is left out: "a.json", "Root/Arm" and "bad" give "a.json: Root/Arm: bad", without
// the path "a.json: bad".
[[noreturn]] void fail(const std::string& document, const std::string& where, const std::string& what) {
    throw EngineError(document + ": " + (where.empty() ? "" : where + ": ") + what);
}

// A key outside this table is refused, so a misspelt one stops the load instead of being ignored.
// The table does not say which keys are required; checkNode tests for name itself.
const std::map<std::string_view, json::kind> kNodeKeys = {
    {"name", json::kind::string},   {"active", json::kind::bool_},     {"layer", json::kind::int64},
    {"tag", json::kind::string},    {"transform", json::kind::object}, {"components", json::kind::array},
    {"children", json::kind::array}};

bool kindFits(const json::value& v, json::kind wanted) {
    // Boost.JSON stores an integer above the int64 range as uint64. It passes as an integer here,
    // and build() refuses it when it checks the layer's range.
    if (wanted == json::kind::int64) return v.is_int64() || v.is_uint64();
    return v.kind() == wanted;
}

// Shape checks made at parse time, so a malformed document fails before anything is built.
void checkNode(const std::string& document, const json::value& node, const std::string& parentPath) {
    // The object's own name is not known yet, so this error and the next carry the parent's path.
    if (!node.is_object()) fail(document, parentPath, "an object entry is not a JSON object");
    const auto& o = node.as_object();
    const auto* name = o.if_contains("name");
    if (!name || !name->is_string()) fail(document, parentPath, "an object has no \"name\" text");
    const std::string path = parentPath.empty() ? std::string(name->as_string())
                                                : parentPath + "/" + std::string(name->as_string());
    // Must come before the sections below: it proves that transform is an object and that
    // components and children are arrays, which the as_object() and as_array() calls there rely
    // on.
    for (auto& [key, value] : o) {
        auto it = kNodeKeys.find(std::string_view(key));
        if (it == kNodeKeys.end()) fail(document, path, "unknown key \"" + std::string(key) + "\"");
        if (!kindFits(value, it->second))
            fail(document, path, "\"" + std::string(key) + "\" has the wrong type");
    }
    if (auto* t = o.if_contains("transform")) {
        // Only the key names are checked here; placeTransform checks the numbers during the build.
        for (auto& [key, value] : t->as_object()) {
            const bool known = key == "position" || key == "rotation" || key == "scale";
            if (!known) fail(document, path, "unknown transform key \"" + std::string(key) + "\"");
        }
    }
    if (auto* comps = o.if_contains("components")) {
        for (auto& c : comps->as_array()) {
            if (!c.is_object() || !c.as_object().if_contains("type") || !c.as_object().at("type").is_string())
                fail(document, path, "a component entry needs a \"type\" text");
            // Whether the type and its fields exist is left to addComponent, so a document can be
            // parsed without the registry knowing its types.
            for (auto& [key, value] : c.as_object()) {
                if (key == "type" || (key == "enabled" && value.is_bool()) ||
                    (key == "fields" && value.is_object()))
                    continue;
                fail(document, path,
                     "component key \"" + std::string(key) + "\" is unknown or of the wrong type");
            }
        }
    }
    // The path grows with the recursion: a bad key in Hand below Root/Arm is reported at
    // Root/Arm/Hand.
    if (auto* children = o.if_contains("children"))
        for (auto& child : children->as_array()) checkNode(document, child, path);
}

json::value parseText(std::string_view text, const std::string& document) {
    // The error code form keeps Boost.JSON from throwing its own exception for bad syntax, so the
    // caller gets an EngineError that names the document.
    boost::system::error_code ec;
    json::value root = json::parse(text, ec);
    if (ec) fail(document, "", "not valid JSON (" + ec.message() + ")");
    return root;
}

std::string readFile(const std::string& file) {
    auto text = readFileText(file);
    if (!text) throw EngineError(file + ": cannot be read");
    return std::move(*text);
}

// Builds one document into the world; every failure names the document and the object path.
class Builder {
public:
    // Placeholder is the tolerant mode: unknown types, unknown fields and paths without an object
    // are logged and the build goes on. Skip drops components of unknown type without a log entry
    // but stays strict about fields and paths. With neither flag set, all of these fail.
    Builder(const SceneDocument::Impl& doc, Engine& engine, SceneDocument::Unknown unknown)
        : doc_(doc),
          engine_(engine),
          tolerant_(unknown == SceneDocument::Unknown::Placeholder),
          skipUnknownTypes_(unknown == SceneDocument::Unknown::Skip) {}

    void buildTop(const json::value& node, Transform* parent, std::vector<Ref<GameObject>>& roots,
                  std::vector<bool>& active) {
        const auto& o = node.as_object();
        const auto* a = o.if_contains("active");
        // Pushed once per top-level node, in step with roots, because activate() pairs the two
        // lists by index. A missing key means active.
        active.push_back(!a || a->as_bool());
        roots_ = &roots;  // filled as soon as the object exists, so a failure can discard it
        build(node, parent, "", true);
    }

    void resolve() {
        // Runs after the last top-level node is built, so a reference in the first node can name
        // an object in the last one.
        for (auto& p : pending_) p();
    }

private:
    GameObject* build(const json::value& node, Transform* parent, const std::string& parentPath, bool top) {
        const auto& o = node.as_object();
        const std::string name(o.at("name").as_string());
        // Paths begin at the document's own top-level name. The world parent passed to buildTop is
        // not part of them, so the same references work wherever the document is placed.
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const auto* a = o.if_contains("active");
        // Top-level objects stay inactive until the whole document is built and bound.
        GameObject* go = engine_.createObject(name, parent, top ? false : (!a || a->as_bool()));
        // Recorded before any of the steps below can throw. Children need no entry, since
        // discard() works through the top-level objects.
        if (top) roots_->emplace_back(go);
        // emplace keeps the first entry, so when two siblings share a name, references by path
        // reach the earlier one in the document.
        paths_.emplace(path, go);
        if (auto* v = o.if_contains("layer")) {
            // A mask test on a layer above 31 would shift past the word.
            boost::system::error_code ec;
            // With the error code, a value that does not fit int64 sets ec instead of throwing,
            // and the check below reports it with its path.
            const auto layer = v->to_number<std::int64_t>(ec);
            if (ec || layer < 0 || layer > 31)
                fail(doc_.name, path, "layer " + json::serialize(*v) + " is outside 0 to 31");
            go->setLayer(static_cast<int>(layer));
        }
        if (auto* v = o.if_contains("tag")) go->setTag(std::string(v->as_string()));
        if (auto* t = o.if_contains("transform")) placeTransform(*go->transform(), t->as_object(), path);
        // Components are added before this object's children exist, so a reference to a child
        // could not be bound at this point.
        if (auto* comps = o.if_contains("components"))
            for (auto& c : comps->as_array()) addComponent(*go, c.as_object(), path);
        if (auto* children = o.if_contains("children"))
            for (auto& child : children->as_array()) build(child, go->transform(), path, false);
        return go;
    }

    glm::vec4 numbers(const json::value& v, std::size_t minCount, std::size_t maxCount,
                      const std::string& where, const std::string& what) {
        // maxCount must not exceed 4, the size of the result. Positions the list does not fill
        // stay zero, so [1, 2] gives (1, 2, 0, 0).
        if (!v.is_array() || v.as_array().size() < minCount || v.as_array().size() > maxCount)
            fail(doc_.name, where,
                 what + ": expected " + std::to_string(minCount) +
                     (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
        glm::vec4 out(0.0f);
        std::size_t i = 0;
        for (auto& n : v.as_array()) {
            if (!n.is_number()) fail(doc_.name, where, what + ": expected numbers");
            out[static_cast<int>(i++)] = toFloat(n.to_number<double>(), where);
        }
        return out;
    }

    // A number beyond a float's range would become infinite, and undefined once converted onwards.
    float toFloat(double n, const std::string& where) {
        // The comparison is negated so that NaN, for which every ordering test is false, is
        // refused as well. 1e39 fails, since the largest float is about 3.4e38.
        if (!(std::fabs(n) <= std::numeric_limits<float>::max()))
            fail(doc_.name, where, "number " + json::serialize(json::value(n)) + " is out of range");
        return static_cast<float>(n);
    }

    void placeTransform(Transform& t, const json::object& o, const std::string& path) {
        // Each key is optional, and a missing one leaves that part of the new transform as it was
        // created. Values are local, thus relative to the parent.
        if (auto* v = o.if_contains("position"))
            t.setLocalPosition(glm::vec3(numbers(*v, 3, 3, path, "position")));
        if (auto* v = o.if_contains("rotation")) {
            // The glm constructor takes w first while the document puts it last: [0, 0, 0, 1]
            // becomes glm::quat(1, 0, 0, 0), the identity.
            const glm::vec4 n = numbers(*v, 3, 4, path, "rotation");
            // Three numbers are Euler angles in degrees; four are a quaternion x, y, z, w.
            t.setLocalRotation(v->as_array().size() == 3 ? Transform::fromEuler(glm::vec3(n))
                                                         : glm::quat(n.w, n.x, n.y, n.z));
        }
        if (auto* v = o.if_contains("scale")) t.setLocalScale(glm::vec3(numbers(*v, 3, 3, path, "scale")));
    }

    void addComponent(GameObject& go, const json::object& o, const std::string& path) {
        const std::string typeName(o.at("type").as_string());
        const TypeInfo* type = TypeRegistry::global().find(typeName);
        // At most one of the two flags is set, as both come from a single Unknown value. Returning
        // here leaves the object without this component but keeps its other components and
        // children.
        if (!type && skipUnknownTypes_) return;
        if (!type && tolerant_) {
            Debug::LogError(doc_.name + ": " + path + ": unknown component type \"" + typeName + "\"");
            // The placeholder remembers the type name; the entry's enabled flag and fields are not
            // read.
            go.AddComponent<MissingComponent>()->typeName = typeName;
            return;
        }
        if (!type) fail(doc_.name, path, "unknown component type \"" + typeName + "\"");
        // A registered type can lack a create function. That is an error in each mode, unlike an
        // unknown name.
        if (!type->create) fail(doc_.name, path, "component type \"" + typeName + "\" cannot be created");
        Component* c = go.AddComponent(*type);
        // Applied before the fields are written; without the key the component keeps the state it
        // was created with.
        if (auto* e = o.if_contains("enabled")) c->setEnabled(e->as_bool());
        const auto* fields = o.if_contains("fields");
        if (!fields) return;
        // Queued writes hold this weak handle instead of the raw pointer, because they run only
        // after the rest of the document has been built.
        Ref<Component> ref(c);
        for (auto& [key, value] : fields->as_object()) {
            const FieldInfo* f = type->findField(key);
            const std::string where = path + ": " + typeName + "." + std::string(key);
            if (!f && tolerant_) {
                Debug::LogError(doc_.name + ": " + path + ": component type \"" + typeName +
                                "\" has no field \"" + std::string(key) + "\"");
                continue;
            }
            if (!f)
                fail(doc_.name, path,
                     "component type \"" + typeName + "\" has no field \"" + std::string(key) + "\"");
            // These three kinds look up objects by path, so they wait for resolve(). Other fields
            // are written now, which means plain values are in place before any reference is
            // bound.
            const bool deferred = f->kind == FieldKind::ObjectRef || f->kind == FieldKind::ComponentRef ||
                                  f->kind == FieldKind::Event;
            // Points into the JSON held by the document, which outlives the Builder, so the queued
            // write needs no copy of the value.
            const json::value* v = &value;
            if (deferred)
                // References point anywhere in the document: bound once every object exists.
                pending_.push_back([this, ref, f, v, where] {
                    // A component destroyed before resolve() is passed over without an error.
                    if (ref) writeField(*ref.get(), *f, *v, where);
                });
            else
                writeField(*c, *f, *v, where);
        }
    }

    void writeField(Component& c, const FieldInfo& f, const json::value& v, const std::string& where) {
        void* slot = f.address(c);
        if (!f.list) {
            writeValue(f, slot, v, where);
            // wrote() follows the write, so it sees the finished value; a value that is refused
            // throws before reaching it.
            return f.wrote(c);
        }
        if (!v.is_array()) fail(doc_.name, where, "expected a list");
        const auto& items = v.as_array();
        // Checked before the resize, so an oversized list is refused without allocating room for
        // it.
        if (items.size() > SceneDocument::kMaxListItems)
            fail(doc_.name, where,
                 "a list of " + std::to_string(items.size()) + " items is longer than " +
                     std::to_string(SceneDocument::kMaxListItems));
        // The list takes exactly the document's length, and an empty list empties it. Element
        // addresses are fetched after this, because resizing may move the elements.
        f.resize(slot, items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            writeValue(f, f.element(slot, i), items[i], where + "[" + std::to_string(i) + "]");
        // Called once for the whole list, after its last element.
        f.wrote(c);
    }

    GameObject* objectAt(const json::value& v, const std::string& where) {
        // Callers that accept null test for it first, so a null that arrives here is an error.
        if (!v.is_string()) fail(doc_.name, where, "expected an object path or null");
        const std::string target(v.as_string());
        auto it = paths_.find(target);
        // The lookup needs the full path from the top-level name: Hand inside Root/Arm is found as
        // Root/Arm/Hand, even from a component on Arm itself.
        if (it != paths_.end()) return it->second.get();
        const std::string what = "no object at path \"" + target + "\"";
        if (!tolerant_) fail(doc_.name, where, what);
        // A template that lacks a named child keeps the rest working; the reference stays empty.
        Debug::LogError(doc_.name + ": " + where + ": " + what);
        return nullptr;
    }

    // A JSON integer as it stands; a number written in the double form only where it is whole and within
    // the 53 bits a double holds exactly, so no id is silently rounded to another.
    std::int64_t wholeNumber64(const FieldInfo& f, const json::value& v, const std::string& where) {
        // 5.0 is accepted as 5, while 5.5 is refused as not whole and 1e16 as a double beyond this
        // limit. The same number written as 10000000000000000 is a JSON integer and passes.
        constexpr double exact = 9007199254740992.0;  // 2^53
        std::int64_t n = 0;
        if (v.is_int64())
            n = v.as_int64();
        else if (v.is_uint64() && v.as_uint64() <= static_cast<std::uint64_t>(INT64_MAX))
            n = static_cast<std::int64_t>(v.as_uint64());
        else if (v.is_double() && std::trunc(v.as_double()) == v.as_double() &&
                 std::abs(v.as_double()) <= exact)
            n = static_cast<std::int64_t>(v.as_double());
        else
            fail(doc_.name, where, "expected a whole number of 64 bits");
        // Both ends of the range are allowed values.
        if (f.range &&
            !(static_cast<double>(n) >= f.range->first && static_cast<double>(n) <= f.range->second))
            fail(doc_.name, where, "number " + json::serialize(v) + " is outside the field's range");
        return n;
    }

    void writeValue(const FieldInfo& f, void* slot, const json::value& v, const std::string& where) {
        // Shared by the single-number kinds. The field's range includes both ends and is tested on
        // the double, before any narrowing to int or float.
        auto number = [&]() {
            if (!v.is_number()) fail(doc_.name, where, "expected a number");
            const double n = v.to_number<double>();
            if (f.range && !(n >= f.range->first && n <= f.range->second))
                fail(doc_.name, where,
                     "number " + json::serialize(v) + " is outside " +
                         json::serialize(json::value(f.range->first)) + " to " +
                         json::serialize(json::value(f.range->second)));
            return n;
        };
        // Each case casts slot without a check, so f.kind must match the C++ type stored there.
        switch (f.kind) {
            case FieldKind::Bool:
                if (!v.is_bool()) fail(doc_.name, where, "expected true or false");
                *static_cast<bool*>(slot) = v.as_bool();
                return;
            case FieldKind::Int: {
                boost::system::error_code ec;
                // The conversion accepts 3.0 as 3 but sets ec for 3.5. 3000000000 converts to
                // int64 and is then refused by the int limits. Those limits also keep the later
                // cast from double exact, as a double holds every int.
                const auto n = v.is_number() ? v.to_number<std::int64_t>(ec) : 0;
                if (!v.is_number() || ec || n < std::numeric_limits<int>::min() ||
                    n > std::numeric_limits<int>::max())
                    fail(doc_.name, where, "expected a whole number");
                *static_cast<int*>(slot) = static_cast<int>(number());
                return;
            }
            case FieldKind::Int64:
                *static_cast<std::int64_t*>(slot) = wholeNumber64(f, v, where);
                return;
            case FieldKind::Float:
                *static_cast<float*>(slot) = toFloat(number(), where);
                return;
            case FieldKind::Double:
                *static_cast<double*>(slot) = number();
                return;
            case FieldKind::String:
                if (!v.is_string()) fail(doc_.name, where, "expected a text");
                *static_cast<std::string*>(slot) = std::string(v.as_string());
                return;
            // For vectors and quaternions the count and the float limits are checked; f.range
            // applies to single numbers.
            case FieldKind::Vector2:
                *static_cast<glm::vec2*>(slot) = glm::vec2(numbers(v, 2, 2, where, "value"));
                return;
            case FieldKind::Vector3:
                *static_cast<glm::vec3*>(slot) = glm::vec3(numbers(v, 3, 3, where, "value"));
                return;
            case FieldKind::Vector4:
                *static_cast<glm::vec4*>(slot) = numbers(v, 4, 4, where, "value");
                return;
            case FieldKind::Quaternion: {
                const glm::vec4 n = numbers(v, 3, 4, where, "rotation");
                *static_cast<glm::quat*>(slot) = v.as_array().size() == 3 ? Transform::fromEuler(glm::vec3(n))
                                                                          : glm::quat(n.w, n.x, n.y, n.z);
                return;
            }
            case FieldKind::ObjectRef:
                *static_cast<Ref<GameObject>*>(slot) = v.is_null() ? nullptr : objectAt(v, where);
                return;
            case FieldKind::ComponentRef: {
                // An explicit null clears the reference and is not an error.
                if (v.is_null()) return f.setComponent(slot, nullptr);
                GameObject* go = objectAt(v, where);
                Component* c = go ? f.findOn(*go) : nullptr;
                // When go is null, objectAt has already logged the missing path, so only an object
                // that lacks the component is reported here. In the tolerant mode the reference
                // then ends up null.
                if (!c && go) {
                    const std::string what = "no " + f.referencedType + " component at path \"" +
                                             std::string(v.as_string()) + "\"";
                    if (!tolerant_) fail(doc_.name, where, what);
                    Debug::LogError(doc_.name + ": " + where + ": " + what);
                }
                f.setComponent(slot, c);
                return;
            }
            case FieldKind::Event:
                writeEvent(*static_cast<EventBinding*>(slot), v, where);
                return;
        }
    }

    void writeEvent(EventBinding& event, const json::value& v, const std::string& where) {
        if (!v.is_array()) fail(doc_.name, where, "expected a list of calls");
        // Calls are added in document order, and an empty list adds none.
        for (auto& entry : v.as_array()) {
            const auto* o = entry.if_object();
            const json::value* target = o ? o->if_contains("target") : nullptr;
            const json::value* method = o ? o->if_contains("method") : nullptr;
            if (!target || !method || !method->is_string())
                fail(doc_.name, where, "a call needs a \"target\" path and a \"method\" name");
            GameObject* go = objectAt(*target, where);
            if (!go) continue;  // logged; the other calls stay bound
            const std::string methodName(method->as_string());
            // The optional type name picks among several components that have the same method;
            // without it the first match is taken.
            const json::value* component = o->if_contains("component");
            if (component && !component->is_string())
                fail(doc_.name, where, "\"component\" must be a type name");
            Component* receiver = nullptr;
            const MethodInfo* m = nullptr;
            for (auto& c : go->components()) {
                // Names are compared exactly, so naming a base type does not select a component of
                // a derived type.
                if (component && c->type().name != component->as_string()) continue;
                // The assignment is intended: m keeps the method found, and the loop stops at the
                // first component that has it.
                if ((m = c->type().findMethod(methodName))) {
                    receiver = c.get();
                    break;
                }
            }
            // Tested on receiver rather than m. Unlike a missing target, a missing method fails in
            // the tolerant mode too.
            if (!receiver)
                fail(doc_.name, where,
                     "no component at \"" + std::string(target->as_string()) + "\" has the method \"" +
                         methodName + "\"");
            PersistentCall call{Ref<Component>(receiver), m, std::nullopt};
            // Without this key the call keeps an empty optional, which is distinct from a given
            // argument of null.
            if (const json::value* arg = o->if_contains("argument"))
                call.argument = argument(*arg, *m, where);
            event.addPersistentCall(std::move(call));
        }
    }

    Argument argument(const json::value& v, const MethodInfo& m, const std::string& where) {
        // The method's declared kind decides what is accepted. A value that does not fit breaks
        // out of the switch and reaches the failure at the end.
        switch (m.argument) {
            case ArgumentKind::Bool:
                if (v.is_bool()) return v.as_bool();
                break;
            case ArgumentKind::Int:
                // Stricter than an int field: only a JSON integer within int limits fits, so 3 is
                // accepted and 3.0 is refused.
                if (v.is_int64() && v.as_int64() >= std::numeric_limits<int>::min() &&
                    v.as_int64() <= std::numeric_limits<int>::max())
                    return static_cast<int>(v.as_int64());
                break;
            case ArgumentKind::Float:
                // A JSON integer is accepted as well, so 3 becomes 3.0f.
                if (v.is_number()) return static_cast<float>(v.to_number<double>());
                break;
            case ArgumentKind::String:
                if (v.is_string()) return std::string(v.as_string());
                break;
            case ArgumentKind::Object:
                // Null gives an empty object handle. A path without an object does the same in the
                // tolerant mode, after objectAt has logged it.
                if (v.is_null()) return Argument(Ref<Object>());
                return Argument(Ref<Object>(objectAt(v, where)));
            // A method without a parameter refuses any argument, even null.
            case ArgumentKind::None:
                break;
        }
        fail(doc_.name, where, "the argument does not fit the method \"" + m.name + "\"");
    }

    const SceneDocument::Impl& doc_;
    Engine& engine_;
    // Full document path to object, filled as objects are created and read while references are
    // bound. The handles are weak, so an object destroyed in between reads as null.
    std::map<std::string, Ref<GameObject>> paths_;
    // Reference and event writes waiting for resolve(). They capture this, so the Builder must
    // stay in place until they have run.
    std::vector<std::function<void()>> pending_;
    // The caller's list, set by buildTop before it calls build(), which appends to it through this
    // pointer.
    std::vector<Ref<GameObject>>* roots_ = nullptr;
    bool tolerant_ = false;
    bool skipUnknownTypes_ = false;
};

}  // namespace

SceneDocument SceneDocument::parsePrefab(std::string_view text, std::string documentName) {
    auto impl = std::make_shared<Impl>();
    impl->name = std::move(documentName);
    // Uses impl->name because documentName has been moved from.
    json::value root = parseText(text, impl->name);
    checkNode(impl->name, root, "");
    // Moved only after the checks have read it.
    impl->objects.push_back(std::move(root));
    return SceneDocument(std::move(impl));
}

SceneDocument SceneDocument::parseScene(std::string_view text, std::string documentName) {
    auto impl = std::make_shared<Impl>();
    impl->name = std::move(documentName);
    json::value root = parseText(text, impl->name);
    // A root that is not an object is reported like a missing list. Other keys beside "objects"
    // are not examined.
    const auto* objects = root.is_object() ? root.as_object().if_contains("objects") : nullptr;
    if (!objects || !objects->is_array()) fail(impl->name, "", "a scene needs an \"objects\" list");
    for (auto& node : objects->as_array()) checkNode(impl->name, node, "");
    // Copies the nodes, because root is destroyed on return. An empty list is valid and builds
    // nothing.
    impl->objects = objects->as_array();
    return SceneDocument(std::move(impl));
}

SceneDocument SceneDocument::loadPrefab(const std::string& file) {
    // The file name doubles as the document name, so errors point to the file.
    return parsePrefab(readFile(file), file);
}
SceneDocument SceneDocument::loadScene(const std::string& file) {
    return parseScene(readFile(file), file);
}

const std::string& SceneDocument::name() const {
    return impl_->name;
}

SceneDocument::Staged SceneDocument::build(Transform* parent, Unknown unknown) const {
    Engine& engine = Engine::current();
    Staged staged;
    Builder builder(*impl_, engine, unknown);
    try {
        // Every node goes through one Builder, so the path table spans the whole document and
        // references can cross top-level objects.
        for (auto& node : impl_->objects) builder.buildTop(node, parent, staged.roots_, staged.active_);
        builder.resolve();
    } catch (...) {
        // Removes the objects built so far, including those of earlier nodes, before the error
        // goes on unchanged.
        staged.discard();
        throw;
    }
    return staged;
}

SceneDocument::Staged& SceneDocument::Staged::operator=(Staged&& other) noexcept {
    if (this != &other) {
        // Objects already held here would lose their owner when the lists are replaced, so they
        // are destroyed first.
        discard();
        roots_ = std::move(other.roots_);
        active_ = std::move(other.active_);
    }
    return *this;
}

SceneDocument::Staged::~Staged() {
    // After activate() the lists are empty, so activated objects survive the set.
    discard();
}

std::vector<GameObject*> SceneDocument::Staged::roots() const {
    std::vector<GameObject*> out;
    // Objects destroyed since the build are left out, so the result can be shorter than the
    // document's list.
    for (auto& r : roots_)
        if (r) out.push_back(r.get());
    return out;
}

std::vector<GameObject*> SceneDocument::Staged::activate() {
    // The lists are taken over before anything is activated. From here on neither discard() nor
    // the destructor can destroy these objects, even if an activation throws.
    auto roots = std::move(roots_);
    auto active = std::move(active_);
    roots_.clear();
    active_.clear();
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // Activating an earlier object may have destroyed this one. The index still advances, so
        // each remaining object keeps its own active flag.
        if (!roots[i]) continue;
        roots[i]->SetActive(active[i]);
        // Checked again because an object may be destroyed during its own activation; the caller
        // gets only those still alive.
        if (roots[i]) out.push_back(roots[i].get());
    }
    return out;
}

void SceneDocument::Staged::discard() {
    // Never activated, so never awoken: nothing of them runs.
    for (auto& r : roots_)
        if (r) r->engine().destroyImmediate(r.get());
    // Clearing the lists makes a second call do nothing.
    roots_.clear();
    active_.clear();
}

}  // namespace engine
