#pragma once
#include <memory>
#include <string_view>

namespace boost::json {
class value;
class object;
class array;
}  // namespace boost::json

namespace game {

// A JSON value that a row keeps as parsed (payloads, layouts); shared and read-only after the load.
using JsonValuePtr = std::shared_ptr<const boost::json::value>;

// Base of every game-data table. The registry hands each table the value of its top-level key, then,
// once every table is filled, calls jsdAllFinished for work that needs other tables.
class JsonDataObjBase {
public:
    virtual ~JsonDataObjBase() = default;

    virtual void jsdInit(std::string_view key, const boost::json::object& jsd) {}
    virtual void jsdAllFinished() {}
};

}  // namespace game
