#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A bag of named values for a shader: numbers, colours and vectors, texture names, vector lists.
// `HasProperty` answers from the property list its asset (or shader) declares; copies are independent.
// Assets are JSON {"shader": name, "properties": {name: number | [r, g, b, a] | "texture"}} in the
// "materials" folder of the shipped files.
class Material {
public:
    using Value = std::variant<float, glm::vec4, std::string, std::vector<glm::vec4>>;

    Material() = default;
    explicit Material(std::string shader, std::set<std::string> properties = {});

    std::string name;
    const std::string& shader() const { return shader_; }
    bool HasProperty(std::string_view property) const { return declared_.contains(std::string(property)); }

    void SetFloat(const std::string& property, float value) { values_[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetColor(const std::string& property, const glm::vec4& value) { values_[property] = value; }
    glm::vec4 GetColor(const std::string& property) const;
    void SetVector(const std::string& property, const glm::vec4& value) { SetColor(property, value); }
    glm::vec4 GetVector(const std::string& property) const { return GetColor(property); }
    void SetTexture(const std::string& property, std::string texture) {
        values_[property] = std::move(texture);
    }
    std::string GetTexture(const std::string& property) const;
    void SetVectorArray(const std::string& property, std::vector<glm::vec4> values) {
        values_[property] = std::move(values);
    }
    std::vector<glm::vec4> GetVectorArray(const std::string& property) const;
    // Where a texture property's image starts (scrolling); zero until set.
    void SetTextureOffset(const std::string& property, const glm::vec2& offset) {
        offsets_[property] = offset;
    }
    glm::vec2 GetTextureOffset(const std::string& property) const;
    // How often a texture property's image repeats; one until set.
    void SetTextureScale(const std::string& property, const glm::vec2& scale) { scales_[property] = scale; }
    glm::vec2 GetTextureScale(const std::string& property) const;

    // Throws EngineError naming the document and the property.
    static std::shared_ptr<Material> parse(std::string_view text, const std::string& document);
    // "<shipped files>/materials/<name>.json"; the name stays inside that folder. Each call gives a new copy.
    static std::shared_ptr<Material> load(std::string_view name);

private:
    template <class T>
    const T* find(const std::string& property) const {
        auto it = values_.find(property);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }

    std::string shader_;
    std::set<std::string> declared_;
    std::map<std::string, Value> values_;
    std::map<std::string, glm::vec2> offsets_;
    std::map<std::string, glm::vec2> scales_;
};

}  // namespace engine
