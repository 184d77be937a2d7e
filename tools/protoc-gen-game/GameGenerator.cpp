#include "GameGenerator.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace gp = google::protobuf;

namespace {

// A generation failure, reported to protoc with the offending element.
struct GenerateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const std::set<std::string>& cppKeywords() {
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

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

std::string stripProto(const std::string& name) {
    return name.size() > 6 && name.ends_with(".proto") ? name.substr(0, name.size() - 6) : name;
}

// Output path of a .proto file's generated code, relative to the generated include root.
std::string outputBase(const gp::FileDescriptor* file) {
    return "protocol/" + stripProto(file->name());
}

std::string cppNamespace(const gp::FileDescriptor* file) {
    return replaceAll(file->package(), ".", "::");
}

// Name of a type inside its package: "Equip.EquipBuff".
template <class D>
std::string relativeName(const D* d) {
    const std::string& package = d->file()->package();
    return package.empty() ? d->full_name() : d->full_name().substr(package.size() + 1);
}

template <class D>
std::string qualified(const D* d) {
    return "::" + cppNamespace(d->file()) + "::" + replaceAll(relativeName(d), ".", "::");
}

std::string cEscape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out;
}

std::string floatLiteral(double value, bool isFloat) {
    const std::string type = isFloat ? "float" : "double";
    if (std::isnan(value)) return "std::numeric_limits<" + type + ">::quiet_NaN()";
    if (std::isinf(value))
        return std::string(value < 0 ? "-" : "") + "std::numeric_limits<" + type + ">::infinity()";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", value);
    return std::string(buf) + (isFloat ? "f" : "");
}

enum class Kind { Int32, Int64, Float, Double, String, Message, Enum };

Kind kindOf(const gp::FieldDescriptor* f) {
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
            throw GenerateError(f->full_name() + ": kind " + f->type_name() +
                                " is not used by the protocol (int32, int64, float, double, string, "
                                "message or enum only)");
    }
}

const char* kindName(Kind k) {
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
    const gp::FieldDescriptor* d;
    Kind kind;
    std::string name;    // the protocol's name
    std::string getter;  // the C++ getter, the name unless that is a keyword or clashes
    std::string member;  // the private member
    bool required, optional, repeated;
    int number;

    bool scalar() const { return kind != Kind::String && kind != Kind::Message; }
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
    std::string messageType() const { return qualified(d->message_type()); }
    std::string enumType() const { return qualified(d->enum_type()); }
    std::string label() const { return required ? "Required" : optional ? "Optional" : "Repeated"; }
    std::string typeName() const {
        if (kind == Kind::Message) return relativeName(d->message_type());
        if (kind == Kind::Enum) return relativeName(d->enum_type());
        return "";
    }
    std::string defaultValue() const {
        switch (kind) {
            case Kind::Int32:
                return std::to_string(d->default_value_int32());
            case Kind::Int64: {
                const auto v = d->default_value_int64();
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
    std::string writeCall(const std::string& value) const {
        const std::string n = std::to_string(number);
        switch (kind) {
            case Kind::Int32:
                return "wire::writeInt32(w, " + n + ", " + value + ");";
            case Kind::Int64:
                return "wire::writeInt64(w, " + n + ", " + value + ");";
            case Kind::Float:
                return "wire::writeFloat(w, " + n + ", " + value + ");";
            case Kind::Double:
                return "wire::writeDouble(w, " + n + ", " + value + ");";
            case Kind::Enum:
                return "wire::writeInt32(w, " + n + ", ::game::protocol::enumToWire(" + value + "));";
            case Kind::String:
                return "wire::writeString(w, " + n + ", " + value + ");";
            case Kind::Message:
                return "wire::writeMessage(w, " + n + ", " + value + ");";
        }
        return "";
    }
};

std::vector<Field> fieldsOf(const gp::Descriptor* d) {
    std::set<std::string> taken{d->name()};
    for (int i = 0; i < d->nested_type_count(); ++i) taken.insert(d->nested_type(i)->name());
    for (int i = 0; i < d->enum_type_count(); ++i) taken.insert(d->enum_type(i)->name());
    std::vector<Field> out;
    for (int i = 0; i < d->field_count(); ++i) {
        const gp::FieldDescriptor* f = d->field(i);
        if (f->real_containing_oneof())
            throw GenerateError(f->full_name() + ": oneof fields are not supported");
        if (f->is_map()) throw GenerateError(f->full_name() + ": map fields are not supported");
        Field x{f,          kindOf(f),        f->name(),        f->name(),
                "",         f->is_required(), f->is_optional(), f->is_repeated(),
                f->number()};
        if (cppKeywords().count(x.getter) || taken.count(x.getter)) x.getter += "_";
        x.member = x.getter + "_";
        out.push_back(x);
    }
    return out;
}

std::vector<Field> byNumber(std::vector<Field> fields) {
    std::sort(fields.begin(), fields.end(),
              [](const Field& a, const Field& b) { return a.number < b.number; });
    return fields;
}

void collectMessages(const gp::Descriptor* d, std::vector<const gp::Descriptor*>& out) {
    out.push_back(d);
    for (int i = 0; i < d->nested_type_count(); ++i) collectMessages(d->nested_type(i), out);
}

std::vector<const gp::Descriptor*> messagesOf(const gp::FileDescriptor* file) {
    std::vector<const gp::Descriptor*> out;
    for (int i = 0; i < file->message_type_count(); ++i) collectMessages(file->message_type(i), out);
    return out;
}

std::string folded(const std::string& name) {
    std::string out = name;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void checkFile(const gp::FileDescriptor* file) {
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

const gp::Descriptor* outermost(const gp::Descriptor* d) {
    while (d->containing_type()) d = d->containing_type();
    return d;
}

// The top-level messages of a file in an order where a class is defined before any class that names one
// of its nested types (forward declarations cover the top-level types themselves).
std::vector<const gp::Descriptor*> definitionOrder(const gp::FileDescriptor* file) {
    std::map<const gp::Descriptor*, std::set<const gp::Descriptor*>> needs;
    for (int i = 0; i < file->message_type_count(); ++i) {
        const gp::Descriptor* top = file->message_type(i);
        std::vector<const gp::Descriptor*> inner;
        collectMessages(top, inner);
        auto& set = needs[top];
        for (const gp::Descriptor* m : inner)
            for (int j = 0; j < m->field_count(); ++j) {
                const gp::Descriptor* t = m->field(j)->message_type();
                if (t && t->containing_type() && t->file() == file && outermost(t) != top)
                    set.insert(outermost(t));
            }
    }
    std::vector<const gp::Descriptor*> order;
    std::set<const gp::Descriptor*> done, visiting;
    std::function<void(const gp::Descriptor*)> visit = [&](const gp::Descriptor* d) {
        if (done.count(d)) return;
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

void write(gp::compiler::GeneratorContext* context, const std::string& name, const std::string& text) {
    std::unique_ptr<gp::io::ZeroCopyOutputStream> out(context->Open(name));
    void* data;
    int size;
    std::size_t done = 0;
    while (done < text.size()) {
        if (!out->Next(&data, &size)) throw GenerateError("cannot write " + name);
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), text.size() - done);
        std::copy_n(text.data() + done, n, static_cast<char*>(data));
        done += n;
        if (n < static_cast<std::size_t>(size)) out->BackUp(size - static_cast<int>(n));
    }
}

const char* kHeaderNote = R"(// How a message holds its fields:
//   required int/float/enum   plain value, zero until set; getter x(), setter set_x(v)
//   optional int/float/enum   value and presence; x() gives the default while absent, set_x(v) makes it
//                             present, xSpecified() / set_xSpecified(bool) read and change presence
//   required string           std::optional<std::string>: std::nullopt is the null text, and is not written
//   optional string           std::optional<std::string>; x() gives the text or the default, set_x(nullopt)
//                             or set_xSpecified(false) makes it absent
//   message field             std::shared_ptr, null until set and when absent; no presence accessors
//   repeated field            a std::vector owned by the message, empty at first, reached through x() only;
//                             message elements are std::shared_ptr and must not be null when encoded
// A getter whose name is a C++ keyword or clashes with a type name gets a trailing underscore (delete_()).
// Write(m, writer) appends m's fields in field-number order, then its unknown fields; Read(m, reader)
// reads one message into m; Read(ptr or null, reader) does so into ptr or a new object and returns it.
)";

// ---------------------------------------------------------------- message classes

void emitClass(std::ostringstream& h, const gp::Descriptor* d, const std::string& className) {
    const std::vector<Field> fields = fieldsOf(d);
    h << "class " << className << " final : public ::game::protocol::Message {\npublic:\n";
    for (int i = 0; i < d->nested_type_count(); ++i) h << "    class " << d->nested_type(i)->name() << ";\n";
    h << "\n    static constexpr std::string_view kTypeName = \"" << relativeName(d) << "\";\n";
    h << "    static constexpr std::array<::game::protocol::FieldInfo, " << fields.size() << "> kFields{{\n";
    for (const Field& f : fields)
        h << "        {" << f.number << ", \"" << f.name
          << "\", ::game::protocol::FieldKind::" << kindName(f.kind)
          << ", ::game::protocol::FieldLabel::" << f.label() << ", \"" << f.typeName() << "\"},\n";
    h << "    }};\n";
    h << "    static const std::array<::game::protocol::FieldAccess, " << fields.size() << "> kAccess;\n\n";

    for (const Field& f : fields) {
        const std::string t = f.valueType();
        if (f.repeated) {
            h << "    std::vector<" << t << ">& " << f.getter << "() { return " << f.member << "; }\n";
            h << "    const std::vector<" << t << ">& " << f.getter << "() const { return " << f.member
              << "; }\n";
        } else if (f.kind == Kind::Message) {
            h << "    const " << t << "& " << f.getter << "() const { return " << f.member << "; }\n";
            h << "    void set_" << f.name << "(" << t << " value) { " << f.member
              << " = std::move(value); }\n";
        } else if (f.kind == Kind::String && f.required) {
            h << "    const std::optional<std::string>& " << f.getter << "() const { return " << f.member
              << "; }\n";
            h << "    void set_" << f.name << "(std::optional<std::string> value) { " << f.member
              << " = std::move(value); }\n";
        } else if (f.kind == Kind::String) {
            const std::string def = f.d->default_value_string();
            const std::string defExpr =
                def.empty() ? "::game::protocol::Message::emptyText()"
                            : "[]() -> const std::string& { static const std::string text{\"" + cEscape(def) +
                                  "\", " + std::to_string(def.size()) + "}; return text; }()";
            h << "    const std::string& " << f.getter << "() const { return " << f.member << " ? *"
              << f.member << " : " << defExpr << "; }\n";
            h << "    void set_" << f.name << "(std::optional<std::string> value) { " << f.member
              << " = std::move(value); }\n";
            h << "    bool " << f.name << "Specified() const { return " << f.member << ".has_value(); }\n";
            h << "    void set_" << f.name << "Specified(bool specified) {\n        if (!specified) "
              << f.member << ".reset();\n        else if (!" << f.member << ") " << f.member << " = "
              << defExpr << ";\n    }\n";
        } else if (f.required) {
            h << "    " << t << " " << f.getter << "() const { return " << f.member << "; }\n";
            h << "    void set_" << f.name << "(" << t << " value) { " << f.member << " = value; }\n";
        } else {
            const std::string has = f.member + "specified_";
            h << "    " << t << " " << f.getter << "() const { return " << has << " ? " << f.member << " : "
              << f.defaultValue() << "; }\n";
            h << "    void set_" << f.name << "(" << t << " value) {\n        " << f.member
              << " = value;\n        " << has << " = true;\n    }\n";
            h << "    bool " << f.name << "Specified() const { return " << has << "; }\n";
            h << "    void set_" << f.name << "Specified(bool specified) {\n        if (specified && !" << has
              << ") " << f.member << " = " << f.defaultValue() << ";\n        " << has
              << " = specified;\n    }\n";
        }
    }

    h << "\nprivate:\n";
    h << "    friend void Write(const " << className << "& message, ::game::protocol::WireWriter& writer);\n";
    h << "    friend void Read(" << className << "& message, ::game::protocol::WireReader& reader);\n\n";
    for (const Field& f : fields) {
        const std::string t = f.valueType();
        if (f.repeated) {
            h << "    std::vector<" << t << "> " << f.member << ";\n";
        } else if (f.kind == Kind::String) {
            h << "    std::optional<std::string> " << f.member << ";\n";
        } else if (f.kind == Kind::Message) {
            h << "    " << t << " " << f.member << ";\n";
        } else {
            h << "    " << t << " " << f.member << "{};\n";
            if (f.optional) h << "    bool " << f.member << "specified_ = false;\n";
        }
    }
    h << "};\n\n";
    for (int i = 0; i < d->nested_type_count(); ++i) {
        const gp::Descriptor* n = d->nested_type(i);
        emitClass(h, n, replaceAll(relativeName(n), ".", "::"));
    }
}

void emitEnumHeader(std::ostringstream& h, const gp::EnumDescriptor* e) {
    const std::string name = e->name();
    std::vector<const gp::EnumValueDescriptor*> values;
    for (int i = 0; i < e->value_count(); ++i) values.push_back(e->value(i));
    std::stable_sort(values.begin(), values.end(),
                     [](auto* a, auto* b) { return a->number() < b->number(); });
    h << "enum class " << name << " : std::int32_t {\n";
    for (auto* v : values) h << "    " << v->name() << " = " << v->number() << ",\n";
    h << "};\n\n";
    h << "template <>\nstruct EnumTraits<" << name << "> {\n";
    h << "    static constexpr std::string_view kTypeName = \"" << relativeName(e) << "\";\n";
    h << "    static constexpr std::size_t kCount = " << values.size() << ";\n";
    h << "    // Every member with its name, in number order.\n";
    h << "    static std::span<const EnumMember<" << name << ">> members();\n";
    h << "    // The member's name; empty for a number that is no member.\n";
    h << "    static std::string_view name(" << name << " value);\n";
    h << "    static std::optional<" << name << "> fromName(std::string_view name);\n";
    h << "    static std::optional<" << name << "> fromNumber(std::int32_t number);\n";
    h << "};\n\n";
    h << "// " << name
      << " as a root value: field 1, its number as a varint. A number that is no member fails\n"
      << "// in both directions (ArgumentError on writing, MalformedInputError on reading).\n";
    h << "void Write(" << name << " value, ::game::protocol::WireWriter& writer);\n";
    h << name << " Read" << name << "(::game::protocol::WireReader& reader);\n\n";
}

void emitEnumSource(std::ostringstream& c, const gp::EnumDescriptor* e) {
    const std::string name = e->name();
    std::vector<const gp::EnumValueDescriptor*> values;
    for (int i = 0; i < e->value_count(); ++i) values.push_back(e->value(i));
    std::stable_sort(values.begin(), values.end(),
                     [](auto* a, auto* b) { return a->number() < b->number(); });
    std::vector<const gp::EnumValueDescriptor*> byName = values;
    std::sort(byName.begin(), byName.end(), [](auto* a, auto* b) { return a->name() < b->name(); });

    c << "namespace {\nconstexpr std::array<EnumMember<" << name << ">, " << values.size() << "> k" << name
      << "Members{{\n";
    for (auto* v : values) c << "    {" << name << "::" << v->name() << ", \"" << v->name() << "\"},\n";
    c << "}};\nconstexpr std::array<EnumMember<" << name << ">, " << byName.size() << "> k" << name
      << "ByName{{\n";
    for (auto* v : byName) c << "    {" << name << "::" << v->name() << ", \"" << v->name() << "\"},\n";
    c << "}};\n}  // namespace\n\n";
    c << "std::span<const EnumMember<" << name << ">> EnumTraits<" << name << ">::members() { return k"
      << name << "Members; }\n\n";
    c << "std::string_view EnumTraits<" << name << ">::name(" << name << " value) {\n    switch (value) {\n";
    std::set<int> seen;
    for (auto* v : values)
        if (seen.insert(v->number()).second)
            c << "        case " << name << "::" << v->name() << ": return \"" << v->name() << "\";\n";
    c << "    }\n    return {};\n}\n\n";
    c << "std::optional<" << name << "> EnumTraits<" << name << ">::fromName(std::string_view name) {\n"
      << "    const auto it = std::lower_bound(k" << name << "ByName.begin(), k" << name
      << "ByName.end(), name,\n        [](const auto& member, std::string_view key) { return member.name < "
         "key; });\n"
      << "    if (it == k" << name << "ByName.end() || it->name != name) return std::nullopt;\n"
      << "    return it->value;\n}\n\n";
    c << "std::optional<" << name << "> EnumTraits<" << name << ">::fromNumber(std::int32_t number) {\n"
      << "    const auto value = static_cast<" << name << ">(number);\n"
      << "    if (name(value).empty()) return std::nullopt;\n    return value;\n}\n\n";
    c << "void Write(" << name
      << " value, WireWriter& writer) { wire::writeRootEnum(writer, enumToWire(value)); }\n\n";
    c << name << " Read" << name << "(WireReader& reader) { return enumFromWire<" << name
      << ">(wire::readRootEnum(reader)); }\n\n";
}

// ---------------------------------------------------------------- Write and Read

void emitRoutines(std::ostringstream& c, const gp::Descriptor* d) {
    const std::string cls = qualified(d);
    const std::vector<Field> fields = byNumber(fieldsOf(d));
    const std::string who = relativeName(d);

    c << "void Write(const " << cls << "& m, WireWriter& w) {\n";
    for (const Field& f : fields) {
        const std::string m = "m." + f.member;
        if (f.repeated) {
            if (f.kind == Kind::Message) {
                c << "    for (const auto& element : " << m
                  << ") {\n        if (!element) wire::nullElement(\"" << who << "." << f.name
                  << "\");\n        " << f.writeCall("*element") << "\n    }\n";
            } else {
                c << "    for (const auto& element : " << m << ") " << f.writeCall("element") << "\n";
            }
        } else if (f.kind == Kind::Message) {
            c << "    if (" << m << ") " << f.writeCall("*" + m) << "\n";
        } else if (f.kind == Kind::String) {
            c << "    if (" << m << ") " << f.writeCall("*" + m) << "\n";
        } else if (f.optional) {
            c << "    if (" << m << "specified_) " << f.writeCall(m) << "\n";
        } else {
            c << "    " << f.writeCall(m) << "\n";
        }
    }
    c << "    wire::writeUnknown(w, m);\n}\n\n";

    c << "void Read(" << cls << "& m, WireReader& r) {\n    wire::CodedInputStream& in = r.stream();\n";
    c << "    for (;;) {\n        const std::uint32_t tag = in.ReadTag();\n        switch (tag >> 3) {\n";
    c << "            case 0:\n                wire::endOfMessage(in);\n                return;\n";
    for (const Field& f : fields) {
        const std::string m = "m." + f.member;
        const std::string n = std::to_string(f.number);
        const std::string label = "\"" + who + "." + f.name + "\"";
        const std::string check = "                if (tag != wire::tag(" + n + ", " + f.wireType() +
                                  ")) wire::wrongWireType(" + label + ", tag);\n";
        c << "            case " << n << ":\n";
        if (f.repeated && f.scalar()) {
            c << "                wire::readRepeatedNumeric(in, tag, " << f.wireType() << ", " << m << ", "
              << label << ",\n                    [](wire::CodedInputStream& s) { return " << f.readExpr("s")
              << "; });\n";
        } else if (f.repeated && f.kind == Kind::String) {
            c << check << "                wire::readString(in, wire::append(" << m << "));\n";
        } else if (f.repeated) {
            c << check << "                {\n                    auto& element = wire::append(" << m
              << ");\n";
            c << "                    element = std::make_shared<" << f.messageType() << ">();\n";
            c << "                    wire::readNested(in, [&] { Read(*element, r); });\n                }\n";
        } else if (f.kind == Kind::Message) {
            c << check << "                if (!" << m << ") " << m << " = std::make_shared<"
              << f.messageType() << ">();\n                wire::readNested(in, [&] { Read(*" << m
              << ", r); });\n";
        } else if (f.kind == Kind::String) {
            c << check << "                wire::readString(in, " << m << ");\n";
        } else {
            c << check << "                " << m << " = " << f.readExpr("in") << ";\n";
            if (f.optional) c << "                " << m << "specified_ = true;\n";
        }
        c << "                break;\n";
    }
    c << "            default:\n                wire::readUnknown(in, tag, m);\n                break;\n";
    c << "        }\n    }\n}\n\n";

    c << "std::shared_ptr<" << cls << "> Read(std::shared_ptr<" << cls << "> m, WireReader& r) {\n"
      << "    if (!m) m = std::make_shared<" << cls << ">();\n    Read(*m, r);\n    return m;\n}\n\n";
}

// The field access rows of a message, in the order of its field table.
void emitAccess(std::ostringstream& c, const gp::Descriptor* d) {
    const std::string cls = qualified(d);
    const std::vector<Field> fields = fieldsOf(d);
    c << "const std::array<::game::protocol::FieldAccess, " << fields.size() << "> "
      << replaceAll(relativeName(d), ".", "::") << "::kAccess{{\n";
    for (const Field& f : fields) {
        const std::string get = "&" + cls + "::" + f.getter;
        const std::string set = "&" + cls + "::set_" + f.name;
        c << "    ::game::protocol::access::";
        if (f.repeated) {
            c << "repeated<" << cls << ", static_cast<std::vector<" << f.valueType() << ">& (" << cls
              << "::*)()>(" << get << ")>()";
        } else if (f.kind == Kind::Message) {
            c << "message<" << cls << ", " << get << ", " << set << ">()";
        } else if (f.optional) {
            c << "optional<" << cls << ", " << get << ", " << set << ", &" << cls << "::" << f.name
              << "Specified, &" << cls << "::set_" << f.name << "Specified>()";
        } else {
            c << "plain<" << cls << ", " << get << ", " << set << ">()";
        }
        c << ",\n";
    }
    c << "}};\n\n";
}

void generateFile(const gp::FileDescriptor* file, gp::compiler::GeneratorContext* context) {
    checkFile(file);
    const std::string base = outputBase(file);
    const std::string ns = cppNamespace(file);
    const std::vector<const gp::Descriptor*> messages = messagesOf(file);

    std::ostringstream h;
    h << "// Generated by protoc-gen-game from " << file->name() << ". Do not edit.\n";
    h << kHeaderNote;
    h << "#pragma once\n#include <array>\n#include <cstdint>\n#include <limits>\n#include <memory>\n"
         "#include <optional>\n#include <span>\n#include <string>\n#include <string_view>\n#include "
         "<vector>\n\n"
         "#include \"protocol/codec/Message.h\"\n#include \"protocol/codec/ProtocolEnum.h\"\n";
    for (int i = 0; i < file->dependency_count(); ++i)
        h << "#include \"" << outputBase(file->dependency(i)) << ".h\"\n";
    h << "\nnamespace " << ns << " {\n\n";
    if (ns != "game::protocol")
        h << "using ::game::protocol::EnumMember;\nusing ::game::protocol::EnumTraits;\n\n";
    for (int i = 0; i < file->enum_type_count(); ++i) emitEnumHeader(h, file->enum_type(i));
    for (int i = 0; i < file->message_type_count(); ++i)
        h << "class " << file->message_type(i)->name() << ";\n";
    h << "\n";
    for (const gp::Descriptor* m : definitionOrder(file)) emitClass(h, m, m->name());
    for (const gp::Descriptor* m : messages) {
        const std::string cls = replaceAll(relativeName(m), ".", "::");
        h << "void Write(const " << cls << "& message, ::game::protocol::WireWriter& writer);\n";
        h << "void Read(" << cls << "& message, ::game::protocol::WireReader& reader);\n";
        h << "std::shared_ptr<" << cls << "> Read(std::shared_ptr<" << cls
          << "> message, ::game::protocol::WireReader& reader);\n";
    }
    h << "\n}  // namespace " << ns << "\n";

    std::ostringstream c;
    c << "// Generated by protoc-gen-game from " << file->name() << ". Do not edit.\n";
    c << "#include \"" << base
      << ".h\"\n\n#include <algorithm>\n\n#include \"protocol/codec/FieldAccess.h\"\n#include "
         "\"protocol/codec/WireCodec.h\"\n\n";
    c << "namespace " << ns << " {\n\n";
    if (ns != "game::protocol")
        c << "namespace wire = ::game::protocol::wire;\nusing ::game::protocol::WireReader;\n"
             "using ::game::protocol::WireWriter;\nusing ::game::protocol::enumFromWire;\n"
             "using ::game::protocol::enumToWire;\n\n";
    for (int i = 0; i < file->enum_type_count(); ++i) emitEnumSource(c, file->enum_type(i));
    for (const gp::Descriptor* m : messages) {
        emitRoutines(c, m);
        emitAccess(c, m);
    }
    c << "}  // namespace " << ns << "\n";

    write(context, base + ".h", h.str());
    write(context, base + ".cpp", c.str());
}

void generateRegistry(const std::vector<const gp::FileDescriptor*>& files,
                      gp::compiler::GeneratorContext* context) {
    std::vector<const gp::Descriptor*> all;
    for (const auto* file : files)
        for (const gp::Descriptor* m : messagesOf(file)) all.push_back(m);
    std::sort(all.begin(), all.end(),
              [](auto* a, auto* b) { return folded(relativeName(a)) < folded(relativeName(b)); });
    std::ostringstream c;
    c << "// Generated by protoc-gen-game. Do not edit.\n#include <algorithm>\n#include <array>\n#include "
         "<cctype>\n\n"
         "#include \"protocol/codec/MessageType.h\"\n";
    for (const auto* file : files) c << "#include \"" << outputBase(file) << ".h\"\n";
    c << R"(
namespace game::protocol {
namespace {

template <class T>
std::shared_ptr<Message> createMessage() {
    return std::make_shared<T>();
}
template <class T>
void writeMessage(const Message& message, WireWriter& writer) {
    Write(static_cast<const T&>(message), writer);
}
template <class T>
void readMessage(Message& message, WireReader& reader) {
    Read(static_cast<T&>(message), reader);
}
template <class T>
MessageType entry() {
    return {T::kTypeName, typeid(T), T::kFields, T::kAccess, &createMessage<T>, &writeMessage<T>, &readMessage<T>};
}

bool foldedLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

)";
    c << "const std::array<MessageType, " << all.size() << "> kTypes{{\n";
    for (auto* m : all) c << "    entry<" << qualified(m) << ">(),\n";
    c << R"(}};

}  // namespace

std::span<const MessageType> allMessageTypes() { return kTypes; }

const MessageType* findMessageType(std::string_view name) {
    const auto it = std::lower_bound(kTypes.begin(), kTypes.end(), name,
                                     [](const MessageType& t, std::string_view key) { return foldedLess(t.name, key); });
    return it != kTypes.end() && it->name == name ? &*it : nullptr;
}

}  // namespace game::protocol
)";
    write(context, "protocol/MessageTypes.cpp", c.str());
}

// ---------------------------------------------------------------- test bridge

// The reflection accessors' suffix of a kind (GetInt32, AddEnumValue, ...).
std::string reflectionSuffix(Kind k) {
    return k == Kind::Enum ? "EnumValue" : kindName(k);
}

void emitBridge(std::ostringstream& c, const gp::Descriptor* d) {
    const std::string cls = qualified(d);
    const std::vector<Field> fields = fieldsOf(d);
    c << "void fromRef(const gp::Message& r, " << cls << "& o) {\n"
      << "    [[maybe_unused]] const gp::Descriptor* d = r.GetDescriptor();\n"
      << "    [[maybe_unused]] const gp::Reflection* R = r.GetReflection();\n";
    for (const Field& f : fields) {
        const std::string s = reflectionSuffix(f.kind);
        const std::string fd = "d->FindFieldByNumber(" + std::to_string(f.number) + ")";
        c << "    {\n        const gp::FieldDescriptor* f = " << fd << ";\n";
        if (f.repeated) {
            c << "        for (int i = 0, n = R->FieldSize(r, f); i < n; ++i) ";
            if (f.kind == Kind::Message)
                c << "{\n            auto e = std::make_shared<" << f.messageType()
                  << ">();\n            fromRef(R->GetRepeatedMessage(r, f, i), *e);\n            o."
                  << f.getter << "().push_back(std::move(e));\n        }\n";
            else if (f.kind == Kind::Enum)
                c << "o." << f.getter << "().push_back(static_cast<" << f.enumType()
                  << ">(R->GetRepeatedEnumValue(r, f, i)));\n";
            else
                c << "o." << f.getter << "().push_back(R->GetRepeated" << s << "(r, f, i));\n";
        } else {
            std::string value = "R->Get" + s + "(r, f)";
            if (f.kind == Kind::Enum) value = "static_cast<" + f.enumType() + ">(" + value + ")";
            if (f.kind == Kind::Message)
                c << "        if (R->HasField(r, f)) {\n            auto e = std::make_shared<"
                  << f.messageType()
                  << ">();\n            fromRef(R->GetMessage(r, f), *e);\n            o.set_" << f.name
                  << "(std::move(e));\n        }\n";
            else if (f.required && f.scalar())
                c << "        o.set_" << f.name << "(" << value << ");\n";
            else
                c << "        if (R->HasField(r, f)) o.set_" << f.name << "(" << value << ");\n";
        }
        c << "    }\n";
    }
    c << "    const gp::UnknownFieldSet& unknown = R->GetUnknownFields(r);\n"
      << "    if (!unknown.empty()) unknown.SerializeToString(o.extensionObject(true));\n}\n\n";

    c << "void toRef(const " << cls << "& o, gp::Message& r) {\n"
      << "    [[maybe_unused]] const gp::Descriptor* d = r.GetDescriptor();\n"
      << "    [[maybe_unused]] const gp::Reflection* R = r.GetReflection();\n";
    for (const Field& f : fields) {
        const std::string s = reflectionSuffix(f.kind);
        c << "    {\n        const gp::FieldDescriptor* f = d->FindFieldByNumber(" << f.number << ");\n";
        const std::string get = "o." + f.getter + "()";
        if (f.repeated) {
            if (f.kind == Kind::Message)
                c << "        for (const auto& e : " << get << ") toRef(*e, *R->AddMessage(&r, f));\n";
            else if (f.kind == Kind::Enum)
                c << "        for (const auto& e : " << get
                  << ") R->AddEnumValue(&r, f, static_cast<int>(e));\n";
            else
                c << "        for (const auto& e : " << get << ") R->Add" << s << "(&r, f, e);\n";
        } else if (f.kind == Kind::Message) {
            c << "        if (" << get << ") toRef(*" << get << ", *R->MutableMessage(&r, f));\n";
        } else {
            std::string value = f.kind == Kind::Enum                     ? "static_cast<int>(" + get + ")"
                                : (f.kind == Kind::String && f.required) ? "*" + get
                                                                         : get;
            std::string cond = f.required ? (f.kind == Kind::String ? get + ".has_value()" : "true")
                                          : "o." + f.name + "Specified()";
            c << "        if (" << cond << ") R->Set" << s << "(&r, f, " << value << ");\n";
        }
        c << "    }\n";
    }
    c << "    if (const std::string* unknown = o.extensionObject())\n"
      << "        R->MutableUnknownFields(&r)->ParseFromString(*unknown);\n}\n\n";
}

void generateBridge(const std::vector<const gp::FileDescriptor*>& files, const std::string& name,
                    gp::compiler::GeneratorContext* context) {
    std::vector<const gp::Descriptor*> all;
    for (const auto* file : files)
        for (const gp::Descriptor* m : messagesOf(file)) all.push_back(m);
    std::ostringstream c;
    c << "// Generated by protoc-gen-game. Do not edit.\n"
         "#include <google/protobuf/descriptor.h>\n#include <google/protobuf/message.h>\n"
         "#include <google/protobuf/unknown_field_set.h>\n\n#include <array>\n\n#include "
         "\"ReferenceBridge.h\"\n"
         "#include \"protocol/codec/WireReader.h\"\n#include \"protocol/codec/WireWriter.h\"\n";
    for (const auto* file : files) c << "#include \"" << outputBase(file) << ".h\"\n";
    c << "\nnamespace {\nnamespace gp = google::protobuf;\n\n";
    for (auto* m : all) {
        c << "void fromRef(const gp::Message& r, " << qualified(m) << "& o);\n";
        c << "void toRef(const " << qualified(m) << "& o, gp::Message& r);\n";
    }
    c << "\n";
    for (auto* m : all) emitBridge(c, m);
    c << R"(template <class T>
std::string encodeOurs(const gp::Message& ref) {
    T ours;
    fromRef(ref, ours);
    game::protocol::WireWriter writer;
    Write(ours, writer);
    return writer.take();
}
template <class T>
void decodeOurs(std::string_view bytes, gp::Message& ref) {
    game::protocol::WireReader reader(bytes);
    T ours;
    Read(ours, reader);
    toRef(ours, ref);
}

)";
    c << "const std::array<BridgeType, " << all.size() << "> kTypes{{\n";
    for (auto* m : all)
        c << "    {\"" << m->full_name() << "\", &encodeOurs<" << qualified(m) << ">, &decodeOurs<"
          << qualified(m) << ">},\n";
    c << "}};\n\n}  // namespace\n\nstd::span<const BridgeType> bridgeTypes() { return kTypes; }\n";
    write(context, name, c.str());
}

}  // namespace

bool GameGenerator::Generate(const gp::FileDescriptor* file, const std::string& parameter,
                             gp::compiler::GeneratorContext* context, std::string* error) const {
    return GenerateAll({file}, parameter, context, error);
}

bool GameGenerator::GenerateAll(const std::vector<const gp::FileDescriptor*>& files,
                                const std::string& parameter, gp::compiler::GeneratorContext* context,
                                std::string* error) const {
    try {
        bool registry = false;
        std::string bridge;
        std::stringstream options(parameter);
        for (std::string option; std::getline(options, option, ',');) {
            if (option == "registry")
                registry = true;
            else if (option.starts_with("bridge="))
                bridge = option.substr(7);
            else if (!option.empty())
                throw GenerateError("unknown option " + option);
        }
        for (const auto* file : files) checkFile(file);
        if (!bridge.empty()) {
            generateBridge(files, bridge, context);
            return true;
        }
        for (const auto* file : files) generateFile(file, context);
        if (registry) generateRegistry(files, context);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}
