#pragma once
#include <memory>
#include <string>

#include "protocol/account_items/item.h"

namespace game::ItemSpace {

// What every held record tells of its kind.
class ItemDataBase {
public:
    virtual ~ItemDataBase() = default;
    virtual int idbGetType() const = 0;
};

// An item record of the client's own making (kind 1). Protocol records are final, so it holds one.
class ItemTypes : public ItemDataBase {
public:
    protocol::Item record;

    int idbGetType() const override { return 1; }
    // Takes the new record's expiry, ids, number and total; the level and buffs stay.
    void update(const protocol::Item& newItem) {
        if (newItem.expirySpecified()) record.set_expiry(newItem.expiry());
        record.set_guid(newItem.guid());
        if (newItem.id()) record.set_id(*newItem.id());
        if (newItem.itemno()) record.set_itemno(*newItem.itemno());
        if (newItem.totalSpecified()) record.set_total(newItem.total());
    }
};

}  // namespace game::ItemSpace
