/*
 * Turns protobuf descriptors into the names, C++ fragments and ordering that generated source is
 * built from, and hands finished text to protoc. fieldsOf() resolves each message field into a
 * Field, which then supplies the text for its type, default, reading and writing. checkFile()
 * rejects unsupported file features, while fieldsOf() and kindOf() reject unsupported fields, all
 * by throwing GenerateError. Apart from the fixed word list nothing is kept between calls, and
 * descriptors are only borrowed, so they must outlive the Fields pointing at them.
 */
#pragma once
// What the generator's emitters share: names, field descriptions and the output of files.
#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace generator {

namespace gp = google::protobuf;

// A generation failure, reported to protoc with the offending element.
struct GenerateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Words fieldsOf() may not use as a getter. The set is built on the first call and shared by
// reference; matching is case-sensitive, so "Message" is taken but "message" is not.
inline const std::set<std::string>& cppKeywords() {
    static const std::set<std::string> words = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
        "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval",
        "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",
        "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
        "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace",
        "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected",
        "public", "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
        "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void",
        "volatile", "wchar_t", "while", "xor", "xor_eq",
        // names the generated classes use themselves
        "extensionObject", "kTypeName", "kFields", "kAccess", "Message"};
    return words;
}

// `from` must not be empty, since an empty string matches at every position and the loop would not
// end.
inline std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // Stepping over the inserted text keeps a replacement that contains `from` from being replaced
    // again.
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

// A name that is nothing but ".proto" is kept, so the result is empty only for an empty name.
inline std::string stripProto(const std::string& name) {
    return name.size() > 6 && name.ends_with(".proto") ? name.substr(0, name.size() - 6) : name;
}

// Output path of a .proto file's generated code, relative to the generated include root.
inline std::string outputBase(const gp::FileDescriptor* file) {
    return "protocol/" + stripProto(file->name());
}

inline std::string cppNamespace(const gp::FileDescriptor* file) {
    return replaceAll(file->package(), ".", "::");
}

// Name of a type inside its package: "Equip.EquipBuff".
template <class D>
inline std::string relativeName(const D* d) {
    const std::string& package = d->file()->package();
    // The extra 1 drops the point after the package; without a package the full name is already
    // relative.
    return package.empty() ? d->full_name() : d->full_name().substr(package.size() + 1);
}

// The leading "::" starts lookup at the global namespace, so a nested type or namespace of the
// same name cannot capture the reference. In package "a.b", "Equip.EquipBuff" becomes
// "::a::b::Equip::EquipBuff".
template <class D>
inline std::string qualified(const D* d) {
    return "::" + cppNamespace(d->file()) + "::" + replaceAll(relativeName(d), ".", "::");
}

// Makes text fit for a C++ string literal; the surrounding quotes are left to the caller.
inline std::string cEscape(const std::string& text) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up compare as such and print as three octal digits instead
    // of a sign-extended value.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            // Octal escapes end after three digits, so a digit that follows in the text is not
            // absorbed: a newline before "7" gives \0127, read as \012 and then 7. A hex escape
            // would have no such limit.
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out;
}

inline std::string floatLiteral(double value, bool isFloat) {
    const std::string type = isFloat ? "float" : "double";
    // NaN and infinity have no literal form, so they are spelled through numeric_limits.
    if (std::isnan(value)) return "std::numeric_limits<" + type + ">::quiet_NaN()";
    if (std::isinf(value))
        return std::string(value < 0 ? "-" : "") + "std::numeric_limits<" + type + ">::infinity()";
    char buf[64];
    // Hexadecimal notation carries the exact binary value, so nothing is lost to decimal rounding:
    // 0.5 becomes 0x1p-1, with "f" added for a float.
    std::snprintf(buf, sizeof buf, "%a", value);
    return std::string(buf) + (isFloat ? "f" : "");
}

// The field kinds the generator supports. A new one needs a case in kindOf(), kindName() and
// Field's switches; wireType() and maxBytes() would otherwise treat it as a varint without
// complaint.
enum class Kind { Int32, Int64, Float, Double, String, Message, Enum };

inline Kind kindOf(const gp::FieldDescriptor* f) {
    switch (f->type()) {
        case gp::FieldDescriptor::TYPE_INT32:
            return Kind::Int32;
        case gp::FieldDescriptor::TYPE_INT64:
            return Kind::Int64;
        case gp::FieldDescriptor::TYPE_FLOAT:
            return Kind::Float;
        case gp::FieldDescriptor::TYPE_DOUBLE:
            return Kind::Double;
        case gp::FieldDescriptor::TYPE_STRING:
            return Kind::String;
        case gp::FieldDescriptor::TYPE_MESSAGE:
            return Kind::Message;
        case gp::FieldDescriptor::TYPE_ENUM:
            return Kind::Enum;
        default:
            // Types such as bool, uint32, bytes and groups end here, so the other switches need
            // not consider them.
            throw GenerateError(f->full_name() + ": kind " + f->type_name() +
                                " is not used by the protocol (int32, int64, float, double, string, "
                                "message or enum only)");
    }
}

inline const char* kindName(Kind k) {
    switch (k) {
        case Kind::Int32:
            return "Int32";
        case Kind::Int64:
            return "Int64";
        case Kind::Float:
            return "Float";
        case Kind::Double:
            return "Double";
        case Kind::String:
            return "String";
        case Kind::Message:
            return "Message";
        case Kind::Enum:
            return "Enum";
    }
    return "";
}

// Everything the emitters need to know about one field.
struct Field {
    // Borrowed from protobuf's descriptor pool, never freed here.
    const gp::FieldDescriptor* d;
    Kind kind;
    std::string name;    // the protocol's name
    std::string getter;  // the C++ getter, the name unless that is a keyword or clashes
    std::string member;  // the private member
    // Exactly one is true; label() relies on this when it falls through to "Repeated".
    bool required, optional, repeated;
    int number;

    // Enumerations count as scalars, since they travel as int32 numbers.
    bool scalar() const { return kind != Kind::String && kind != Kind::Message; }
    // The type of a single value; a repeated field gets no container here. A shared_ptr member can
    // be declared while its message class is still only forward declared.
    std::string valueType() const {
        switch (kind) {
            case Kind::Int32:
                return "std::int32_t";
            case Kind::Int64:
                return "std::int64_t";
            case Kind::Float:
                return "float";
            case Kind::Double:
                return "double";
            case Kind::String:
                return "std::string";
            case Kind::Message:
                return "std::shared_ptr<" + qualified(d->message_type()) + ">";
            case Kind::Enum:
                return qualified(d->enum_type());
        }
        return "";
    }
    // Valid only for Kind::Message, as enumType() is only for Kind::Enum: the descriptor is null
    // for other kinds.
    std::string messageType() const { return qualified(d->message_type()); }
    std::string enumType() const { return qualified(d->enum_type()); }
    std::string label() const { return required ? "Required" : optional ? "Optional" : "Repeated"; }
    std::string typeName() const {
        if (kind == Kind::Message) return relativeName(d->message_type());
        if (kind == Kind::Enum) return relativeName(d->enum_type());
        return "";
    }
    // Gives an empty string for texts and messages, so a caller must handle those kinds itself.
    std::string defaultValue() const {
        switch (kind) {
            case Kind::Int32:
                return std::to_string(d->default_value_int32());
            case Kind::Int64: {
                const auto v = d->default_value_int64();
                // The minimum needs the macro because C++ reads a negative number as a minus
                // applied to a positive literal, and 9223372036854775808 does not fit a signed
                // 64-bit type.
                return v == INT64_MIN ? "INT64_MIN" : "std::int64_t{" + std::to_string(v) + "}";
            }
            case Kind::Float:
                return floatLiteral(d->default_value_float(), true);
            case Kind::Double:
                return floatLiteral(d->default_value_double(), false);
            case Kind::Enum:
                // An absent enumeration reads as 0 unless the field names its default.
                return d->has_default_value() ? enumType() + "::" + d->default_value_enum()->name()
                                              : enumType() + "{}";
            default:
                return "";
        }
    }
    // The wire type of one value, as a wire:: constant.
    std::string wireType() const {
        switch (kind) {
            case Kind::Float:
                return "wire::kFixed32";
            case Kind::Double:
                return "wire::kFixed64";
            case Kind::String:
            case Kind::Message:
                return "wire::kDelimited";
            default:
                return "wire::kVarint";
        }
    }
    // `in` is the name of the input in the generated code. Enumerations are read as int32 and then
    // converted; texts and messages give an empty string.
    std::string readExpr(const std::string& in) const {
        switch (kind) {
            case Kind::Int32:
                return "wire::readInt32(" + in + ")";
            case Kind::Int64:
                return "wire::readInt64(" + in + ")";
            case Kind::Float:
                return "wire::readFloat(" + in + ")";
            case Kind::Double:
                return "wire::readDouble(" + in + ")";
            case Kind::Enum:
                return "::game::protocol::enumFromWire<" + enumType() + ">(wire::readInt32(" + in + "))";
            default:
                return "";
        }
    }
    // The call that writes one value at the position `p` (room made beforehand for a number, by the
    // call itself for a text), giving the position after it; none for a sub-message.
    std::string putCall(const std::string& value) const {
        const std::string n = std::to_string(number);
        switch (kind) {
            case Kind::Int32:
                return "p = wire::putInt32(p, " + n + ", " + value + ");";
            case Kind::Int64:
                return "p = wire::putInt64(p, " + n + ", " + value + ");";
            case Kind::Float:
                return "p = wire::putFloat(p, " + n + ", " + value + ");";
            case Kind::Double:
                return "p = wire::putDouble(p, " + n + ", " + value + ");";
            case Kind::Enum:
                return "p = wire::putInt32(p, " + n + ", ::game::protocol::enumToWire(" + value + "));";
            case Kind::String:
                return "p = wire::putString(w, p, " + n + ", " + value + ");";
            case Kind::Message:
                return "";
        }
        return "";
    }
    // The most bytes one numeric value takes with its tag.
    std::size_t maxBytes() const {
        // The tag is the field number shifted by 3 with the wire type in the low bits. Those bits
        // cannot change the byte count, because the limits below are multiples of 8. Field 15
        // gives 120 and one byte, field 16 gives 128 and two.
        const std::uint32_t t = static_cast<std::uint32_t>(number) << 3;
        const std::size_t tagBytes = t < (1u << 7)    ? 1
                                     : t < (1u << 14) ? 2
                                     : t < (1u << 21) ? 3
                                     : t < (1u << 28) ? 4
                                                      : 5;
        switch (kind) {
            case Kind::Float:
                return tagBytes + 4;
            case Kind::Double:
                return tagBytes + 8;
            default:
                // A varint can take ten bytes even for an int32, because negative values are
                // sign-extended to 64 bits. An int32 in field 16 therefore counts 2 + 10 = 12.
                return tagBytes + 10;
        }
    }
};

// Lists the fields in declaration order; byNumber() gives them by number.
inline std::vector<Field> fieldsOf(const gp::Descriptor* d) {
    // A member function cannot share its name with its own class, nor with a type nested in it, so
    // these names are taken as well.
    std::set<std::string> taken{d->name()};
    for (int i = 0; i < d->nested_type_count(); ++i) taken.insert(d->nested_type(i)->name());
    for (int i = 0; i < d->enum_type_count(); ++i) taken.insert(d->enum_type(i)->name());
    std::vector<Field> out;
    for (int i = 0; i < d->field_count(); ++i) {
        const gp::FieldDescriptor* f = d->field(i);
        if (f->real_containing_oneof())
            throw GenerateError(f->full_name() + ": oneof fields are not supported");
        // A map field is a repeated message to kindOf(), which would let it through.
        if (f->is_map()) throw GenerateError(f->full_name() + ": map fields are not supported");
        Field x{f,          kindOf(f),        f->name(),        f->name(),
                "",         f->is_required(), f->is_optional(), f->is_repeated(),
                f->number()};
        // A field "class" gets the getter "class_". The protocol's own name stays in `name`, and
        // the member is derived from the adjusted getter so that the two differ.
        if (cppKeywords().count(x.getter) || taken.count(x.getter)) x.getter += "_";
        x.member = x.getter + "_";
        out.push_back(x);
    }
    return out;
}

// Takes a copy, leaving the caller's declaration order alone. Field numbers are unique within a
// message, so the result is fully determined.
inline std::vector<Field> byNumber(std::vector<Field> fields) {
    std::sort(fields.begin(), fields.end(),
              [](const Field& a, const Field& b) { return a.number < b.number; });
    return fields;
}

// Puts a message before those nested in it: A holding B and C, with D inside B, gives A, B, D, C.
inline void collectMessages(const gp::Descriptor* d, std::vector<const gp::Descriptor*>& out) {
    out.push_back(d);
    for (int i = 0; i < d->nested_type_count(); ++i) collectMessages(d->nested_type(i), out);
}

inline std::vector<const gp::Descriptor*> messagesOf(const gp::FileDescriptor* file) {
    std::vector<const gp::Descriptor*> out;
    for (int i = 0; i < file->message_type_count(); ++i) collectMessages(file->message_type(i), out);
    return out;
}

// Looks at the file and its messages at every nesting depth, but not at field kinds, oneofs or
// maps, which fieldsOf() checks.
inline void checkFile(const gp::FileDescriptor* file) {
    if (file->syntax() != gp::FileDescriptor::SYNTAX_PROTO2)
        throw GenerateError(file->name() + ": protocol files are proto2");
    for (const gp::Descriptor* m : messagesOf(file)) {
        if (m->enum_type_count() > 0)
            throw GenerateError(m->full_name() + ": nested enumerations are not supported");
        if (m->extension_range_count() > 0 || m->extension_count() > 0)
            throw GenerateError(m->full_name() + ": extensions are not supported");
    }
    if (file->extension_count() > 0) throw GenerateError(file->name() + ": extensions are not supported");
}

// Returns the message itself when it is already top-level.
inline const gp::Descriptor* outermost(const gp::Descriptor* d) {
    while (d->containing_type()) d = d->containing_type();
    return d;
}

// The top-level messages of a file in an order where a class is defined before any class that names one
// of its nested types (forward declarations cover the top-level types themselves).
inline std::vector<const gp::Descriptor*> definitionOrder(const gp::FileDescriptor* file) {
    std::map<const gp::Descriptor*, std::set<const gp::Descriptor*>> needs;
    for (int i = 0; i < file->message_type_count(); ++i) {
        const gp::Descriptor* top = file->message_type(i);
        std::vector<const gp::Descriptor*> inner;
        collectMessages(top, inner);
        auto& set = needs[top];
        for (const gp::Descriptor* m : inner)
            for (int j = 0; j < m->field_count(); ++j) {
                const gp::Descriptor* t = m->field(j)->message_type();
                // Only a nested type forces an order, because it cannot be named until its
                // enclosing class is defined. Types of other files and of the same top-level
                // message add no dependency.
                if (t && t->containing_type() && t->file() == file && outermost(t) != top)
                    set.insert(outermost(t));
            }
    }
    std::vector<const gp::Descriptor*> order;
    std::set<const gp::Descriptor*> done, visiting;
    // Depth-first walk that appends a message after everything it needs. If A has a field of type
    // B.Item, visiting A first visits B, giving B, A. It is a std::function so that the lambda can
    // call itself.
    std::function<void(const gp::Descriptor*)> visit = [&](const gp::Descriptor* d) {
        if (done.count(d)) return;
        // Meeting a message still being visited means a cycle, such as A using B.X while B uses
        // A.Y, for which no definition order exists.
        if (!visiting.insert(d).second)
            throw GenerateError(d->full_name() + ": nested types used in a cycle between top-level messages");
        for (const gp::Descriptor* n : needs[d]) visit(n);
        visiting.erase(d);
        done.insert(d);
        order.push_back(d);
    };
    for (int i = 0; i < file->message_type_count(); ++i) visit(file->message_type(i));
    return order;
}

// Opens the named output and fills it; an empty text still opens it but writes nothing.
inline void write(gp::compiler::GeneratorContext* context, const std::string& name, const std::string& text) {
    // Open() passes ownership to the caller, and destroying the stream completes the output.
    std::unique_ptr<gp::io::ZeroCopyOutputStream> out(context->Open(name));
    void* data;
    int size;
    std::size_t done = 0;
    while (done < text.size()) {
        // The stream chooses the buffer size, so long texts take several rounds.
        if (!out->Next(&data, &size)) throw GenerateError("cannot write " + name);
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), text.size() - done);
        std::copy_n(text.data() + done, n, static_cast<char*>(data));
        done += n;
        // Returns the unused tail of the last buffer, which would otherwise end up in the output
        // as stray bytes. With 8192-byte buffers, a text of 10000 bytes uses 1808 of the second
        // and gives back 6384.
        if (n < static_cast<std::size_t>(size)) out->BackUp(size - static_cast<int>(n));
    }
}

// The C++ name of a type's MessageType object: its name inside the package with every point as "__".
inline std::string typeSymbol(const std::string& relative) {
    return replaceAll(relative, ".", "__");
}

// The C++ name part of a .proto file's path: every character but letters and digits as "_".
inline std::string fileSymbol(const gp::FileDescriptor* file) {
    std::string out = stripProto(file->name());
    for (char& ch : out)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return out;
}

// The emitters of the other files.
void generateTable(const std::vector<const gp::FileDescriptor*>& files,
                   gp::compiler::GeneratorContext* context);
// Handles one file per call, whereas the table and the bridge index each take the whole list for a
// single output.
void generateBridge(const gp::FileDescriptor* file, gp::compiler::GeneratorContext* context);
void generateBridgeIndex(const std::vector<const gp::FileDescriptor*>& files, const std::string& name,
                         gp::compiler::GeneratorContext* context);

}  // namespace generator
