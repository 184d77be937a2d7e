#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace game::protocol {

class WireWriter;
class WireReader;
class Message;

// What a field holds on the wire and in the class.
enum class FieldKind : std::uint8_t { Int32, Int64, Float, Double, String, Message, Enum };
enum class FieldLabel : std::uint8_t { Required, Optional, Repeated };

// One row of a message type's field table (`T::kFields`, in declaration order).
struct FieldInfo {
    std::int32_t number;
    std::string_view name;
    FieldKind kind;
    FieldLabel label;
    std::string_view typeName;  // the message or enumeration type of the field, empty for scalars and strings
};

// A field value without its static type: integers and enumeration numbers as int64, floats as double,
// texts (nothing: the null text) and sub-messages (nothing or null: absent).
using FieldValue = std::variant<std::monostate, std::int64_t, double, std::string, std::shared_ptr<Message>>;

// Access to one field of a message object through its generated accessors (`T::kAccess`, in the order
// of `T::kFields`). Singular fields use get and set; specified and setSpecified are null for fields
// without presence. Repeated fields use size, at, add and clear instead. A value of the wrong kind, an
// out-of-range number or a sub-message of another type fails with ArgumentError.
struct FieldAccess {
    FieldValue (*get)(const Message&) = nullptr;
    void (*set)(Message&, const FieldValue&) = nullptr;
    bool (*specified)(const Message&) = nullptr;
    void (*setSpecified)(Message&, bool) = nullptr;
    std::size_t (*size)(const Message&) = nullptr;
    FieldValue (*at)(const Message&, std::size_t) = nullptr;
    void (*add)(Message&, const FieldValue&) = nullptr;
    void (*clear)(Message&) = nullptr;
};

// Root of every generated message class. It owns the store of fields that the type does not know: their
// tags and payloads in arrival order, appended by the decoder and written back after the known fields.
// The store stays absent until it is first needed, so a message costs one pointer for it.
class Message {
public:
    virtual ~Message() = default;

    // The unknown-field store; with `create` an empty store is made when there is none.
    std::string* extensionObject(bool create) {
        if (!extensionObject_ && create) extensionObject_ = std::make_unique<std::string>();
        return extensionObject_.get();
    }
    const std::string* extensionObject() const { return extensionObject_.get(); }

protected:
    // The default of an optional string without a default of its own.
    static const std::string& emptyText() {
        static const std::string text;
        return text;
    }

    Message() = default;
    Message(const Message& other)
        : extensionObject_(other.extensionObject_ ? std::make_unique<std::string>(*other.extensionObject_)
                                                  : nullptr) {}
    Message(Message&&) noexcept = default;
    Message& operator=(const Message& other) {
        if (this != &other)
            extensionObject_ =
                other.extensionObject_ ? std::make_unique<std::string>(*other.extensionObject_) : nullptr;
        return *this;
    }
    Message& operator=(Message&&) noexcept = default;

private:
    std::unique_ptr<std::string> extensionObject_;
};

}  // namespace game::protocol
