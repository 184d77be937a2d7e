/*
 * Raises the ArgumentError by which the field conversions refuse a value.
 */
#include "protocol/codec/FieldAccess.h"

#include "base/Errors.h"

namespace game::protocol::access {

void wrongValue(const char* expected) {
    throw ArgumentError(std::string("the field takes ") + expected);
}

}  // namespace game::protocol::access
