#pragma once
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// What a model's animation catalogue answers: its idle and action state names, the state of a touch
// reaction, and every name it knows.
class IAnimationGem {
public:
    virtual ~IAnimationGem() = default;
    virtual std::optional<std::vector<std::string>> getIdles() const = 0;
    virtual std::optional<std::vector<std::string>> getActions() const = 0;
    virtual std::optional<std::string> getTouchs(int index) const = 0;
    virtual std::vector<std::string> getAll() const = 0;
};

// The names of the animation states a model has: its idles, its actions and its touch reactions. A
// catalogue over enumerations overrides the getters with the enumeration forms, which keep their list.
class BaseAnimationGem : public IAnimationGem {
public:
    // The kept lists (filled on first use, or set directly).
    mutable std::vector<std::string> animation_idles;
    mutable std::vector<std::string> animation_actions;
    mutable std::vector<std::string> animation_touchs;

    // None here: the base has no lists of its own.
    std::optional<std::vector<std::string>> getIdles() const override { return std::nullopt; }
    std::optional<std::vector<std::string>> getActions() const override { return std::nullopt; }
    std::optional<std::string> getTouchs(int index) const override {
        (void)index;
        return std::nullopt;
    }
    // The names of an enumeration's members (value and name each) in ascending value order, computed on
    // the first call and kept as the idles or the actions.
    template <class E>
    const std::vector<std::string>& getIdles(
        std::initializer_list<std::pair<E, std::string_view>> members) const {
        return enumNames(animation_idles, members);
    }
    template <class E>
    const std::vector<std::string>& getActions(
        std::initializer_list<std::pair<E, std::string_view>> members) const {
        return enumNames(animation_actions, members);
    }
    // The touch array, made empty on first use.
    const std::vector<std::string>& getTouchs() const { return animation_touchs; }
    virtual std::string getDefault() const { return {}; }
    virtual void actionFinished(const std::vector<std::string>& parameters) { (void)parameters; }

    // Idles, then actions, then the touch array; a list a getter does not give is the kept one.
    std::vector<std::string> getAll() const override {
        std::vector<std::string> all;
        const auto add = [&all](const std::vector<std::string>& list) {
            all.insert(all.end(), list.begin(), list.end());
        };
        const auto idles = getIdles();
        add(idles ? *idles : animation_idles);
        const auto actions = getActions();
        add(actions ? *actions : animation_actions);
        add(getTouchs());
        return all;
    }
    bool hasState(const std::string& stateName) const {
        const auto all = getAll();
        return std::find(all.begin(), all.end(), stateName) != all.end();
    }

private:
    template <class E>
    static const std::vector<std::string>& enumNames(
        std::vector<std::string>& kept, std::initializer_list<std::pair<E, std::string_view>> members) {
        if (!kept.empty()) return kept;
        std::vector<std::pair<E, std::string_view>> sorted(members);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [value, name] : sorted) kept.emplace_back(name);
        return kept;
    }
};

}  // namespace game
