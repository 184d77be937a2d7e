#pragma once
#include <cstdint>
#include <string>

namespace game {

// What the helper families (over data, services and UI) answer for the layers below them.
class HelperService {
public:
    static constexpr const char* kServiceName = "helpers";
    virtual ~HelperService() = default;

    // HelperUtils::hlpGetUILanguage.
    virtual std::string uiLanguage() = 0;
    // HelperUtils::hlpGetDisCount (shop number): the share of the full price to charge now, in percent.
    virtual std::int32_t discountPercent(const std::string& shopno) = 0;
    // The item kind of an item number (the item helpers).
    virtual std::string itemKindOf(std::int32_t itemId) = 0;
};

}  // namespace game
