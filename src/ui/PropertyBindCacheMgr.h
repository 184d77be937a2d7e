#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Argument.h"

namespace game {

// A process-wide publish-and-bind cache: producers push a value under a key, bound UI components get
// the last value when they start and every later one while they live.
class PropertyBindCacheMgr {
public:
    class IPropertyBind {
    public:
        virtual ~IPropertyBind() = default;
        virtual void iOnValueChanged(const engine::Argument& value) = 0;
    };

    static void Push(const std::string& key, const engine::Argument& value);
    // The stored value converted to T (bool, int, float or std::string); false and T's default when
    // the key has no value or the value does not convert.
    template <class T>
    static bool Get(const std::string& key, T& result);
    static bool GetObj(const std::string& key, engine::Argument& value);
    static void Clear(const std::string& key);
    static void ClearAll();
    static void Register(const std::string& key, IPropertyBind* component);
    static void UnRegister(const std::string& key, IPropertyBind* component);

    // The value as T (bool, int, float or std::string); nullopt when it does not convert.
    template <class T>
    static std::optional<T> convert(const engine::Argument& value);
    static std::optional<bool> toBool(const engine::Argument& value);
    static std::optional<float> toFloat(const engine::Argument& value);
    static std::optional<int> toInt(const engine::Argument& value);
    static std::string toString(const engine::Argument& value);

private:
    static std::map<std::string, engine::Argument>& caches();
    static std::map<std::string, std::vector<IPropertyBind*>>& components();
};

}  // namespace game
