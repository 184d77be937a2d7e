/*
 * Reads materials from JSON and answers typed reads of their values. Each value read goes through
 * `find`, which gives null both for a name never set and for a value of another type, so the
 * getter falls back to a default instead of failing. `load` turns a name into a file path and
 * passes the file's text to `parse`, which fills a new material through the ordinary setters.
 * Declared names are kept apart from values, so a setter alone does not make `HasProperty` true.
 */
#include "engine/render/Material.h"

#include <boost/json.hpp>

#include <algorithm>

#include "engine/Application.h"
#include "engine/AssetPath.h"
#include "engine/EngineError.h"

namespace engine {

Material::Material(std::string shader, std::set<std::string> properties)
    : shader_(std::move(shader)), declared_(std::move(properties)) {}

// One name holds one value, of the type set last: after SetColor on a name, GetFloat on it gives
// 0.
float Material::GetFloat(const std::string& property) const {
    const float* v = find<float>(property);
    return v ? *v : 0.0f;
}

glm::vec4 Material::GetColor(const std::string& property) const {
    const glm::vec4* v = find<glm::vec4>(property);
    return v ? *v : glm::vec4(0.0f);
}

std::string Material::GetTexture(const std::string& property) const {
    const std::string* v = find<std::string>(property);
    return v ? *v : std::string();
}

std::vector<glm::vec4> Material::GetVectorArray(const std::string& property) const {
    const auto* v = find<std::vector<glm::vec4>>(property);
    return v ? *v : std::vector<glm::vec4>();
}

glm::vec2 Material::GetTextureOffset(const std::string& property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? glm::vec2(0.0f) : it->second;
}

glm::vec2 Material::GetTextureScale(const std::string& property) const {
    auto it = scales_.find(property);
    return it == scales_.end() ? glm::vec2(1.0f) : it->second;
}

std::shared_ptr<Material> Material::parse(std::string_view text, const std::string& document) {
    namespace json = boost::json;
    boost::system::error_code ec;
    // Bad text is reported through `ec`, so it leaves as the same EngineError as a root that is no
    // object.
    json::value root = json::parse(text, ec);
    if (ec || !root.is_object()) throw EngineError(document + ": not a JSON object");
    const auto& o = root.as_object();
    const auto* shader = o.if_contains("shader");
    const auto* properties = o.if_contains("properties");
    if (shader && !shader->is_string()) throw EngineError(document + ": \"shader\" must be a text");
    if (properties && !properties->is_object())
        throw EngineError(document + ": \"properties\" must be an object");
    auto m = std::make_shared<Material>(shader ? std::string(shader->as_string()) : std::string());
    m->name = document;
    // Both fields are optional: {} gives a material with an empty shader name and no properties.
    if (!properties) return m;
    for (auto& [key, value] : properties->as_object()) {
        const std::string property(key);
        // The setters below write only `values_`, so `HasProperty` needs the name entered here.
        m->declared_.insert(property);
        if (value.is_number()) {
            m->SetFloat(property, static_cast<float>(value.to_number<double>()));
        } else if (value.is_string()) {
            m->SetTexture(property, std::string(value.as_string()));
        } else if (const auto* a = value.if_array();
                   a && a->size() == 4 &&
                   std::all_of(a->begin(), a->end(), [](const json::value& n) { return n.is_number(); })) {
            glm::vec4 c;
            for (int i = 0; i < 4; ++i) c[i] = static_cast<float>((*a)[i].to_number<double>());
            m->SetColor(property, c);
        } else {
            // Lists of another length end here too: [1, 0, 0] is refused, not filled up with an
            // alpha.
            throw EngineError(document + ": property \"" + property +
                              "\" must be a number, a text or four numbers");
        }
    }
    return m;
}

std::shared_ptr<Material> Material::load(std::string_view name) {
    const std::string file =
        AssetPath::resolve(Application::streamingAssetsPath() + "/materials", name, ".json");
    return parse(AssetPath::readFile(file), file);
}

}  // namespace engine
