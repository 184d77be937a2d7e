#pragma once
#include <any>

namespace game {

// The list-item contract: show one data element.
class IPanelItem {
public:
    virtual ~IPanelItem() = default;
    virtual void itemRefresh(const std::any& value) = 0;
};

}  // namespace game
