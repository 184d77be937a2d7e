#include "GameGenerator.h"

#include "GeneratorSupport.h"

using namespace generator;

namespace {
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

    // The fields are written at a position held in a local. Room for a run of single numeric fields is
    // made once before the run (at most kRunBytes, so a writer sized by a payload's last length and its
    // spare room never grows for it); texts make their own room, sub-messages are written through the
    // writer itself.
    constexpr std::size_t kRunBytes = 64;
    c << "void Write(const " << cls << "& m, WireWriter& w) {\n";
    c << "    std::uint8_t* p = w.ensure(0);\n";
    std::size_t room = 0;  // bytes made room for and not yet taken by the fields so far
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        const std::string m = "m." + f.member;
        if (f.scalar() && !f.repeated) {
            if (f.maxBytes() > room) {
                room = 0;
                for (std::size_t j = i; j < fields.size() && fields[j].scalar() && !fields[j].repeated &&
                                        room + fields[j].maxBytes() <= kRunBytes;
                     ++j)
                    room += fields[j].maxBytes();
                c << "    p = w.ensure(p, " << room << ");\n";
            }
            room -= f.maxBytes();
            if (f.optional)
                c << "    if (" << m << "specified_) " << f.putCall(m) << "\n";
            else
                c << "    " << f.putCall(m) << "\n";
            continue;
        }
        room = 0;
        if (f.repeated && f.kind == Kind::Message) {
            c << "    w.commit(p);\n    for (const auto& element : " << m
              << ") {\n        if (!element) wire::nullElement(\"" << who << "." << f.name
              << "\");\n        wire::writeMessage(w, " << f.number << ", *element);\n    }\n"
              << "    p = w.ensure(0);\n";
        } else if (f.repeated && f.kind == Kind::String) {
            c << "    for (const auto& element : " << m << ") " << f.putCall("element") << "\n";
        } else if (f.repeated) {
            c << "    for (const auto& element : " << m << ") {\n        p = w.ensure(p, " << f.maxBytes()
              << ");\n        " << f.putCall("element") << "\n    }\n";
        } else if (f.kind == Kind::Message) {
            c << "    if (" << m << ") {\n        w.commit(p);\n        wire::writeMessage(w, " << f.number
              << ", *" << m << ");\n        p = w.ensure(0);\n    }\n";
        } else {
            c << "    if (" << m << ") " << f.putCall("*" + m) << "\n";
        }
    }
    c << "    w.commit(p);\n    wire::writeUnknown(w, m);\n}\n\n";

    // Each field's case reads the next tag itself and goes straight on to the case of the field an
    // encoder writes next (the same one again for a list, else the next by number) when that is what
    // came: fields in the usual order then cost a well-predicted test each instead of a table jump.
    auto targeted = [&](std::size_t i) { return fields[i].repeated || i > 0; };
    c << "void Read(" << cls << "& m, WireReader& r) {\n    wire::CodedInputStream& in = r.stream();\n";
    c << "    std::uint32_t tag = wire::readTag(in);\n    for (;;) {\n        switch (tag >> 3) {\n";
    c << "            case 0:\n                wire::endOfMessage(in);\n                return;\n";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        const std::string m = "m." + f.member;
        const std::string n = std::to_string(f.number);
        const std::string label = "\"" + who + "." + f.name + "\"";
        const std::string check = "                if (tag != wire::tag(" + n + ", " + f.wireType() +
                                  ")) wire::wrongWireType(" + label + ", tag);\n";
        c << "            case " << n << ":\n";
        if (targeted(i)) c << "            field_" << n << ":\n";
        if (f.repeated && f.scalar()) {
            c << "                wire::readRepeatedNumeric(in, tag, " << f.wireType() << ", " << m << ", "
              << label << ",\n                    [](wire::CodedInputStream& s) { return " << f.readExpr("s")
              << "; });\n";
        } else if (f.repeated && f.kind == Kind::String) {
            c << check << "                wire::readString(in, wire::append(" << m << "));\n";
        } else if (f.repeated) {
            c << check << "                {\n                    auto& element = wire::append(" << m
              << ");\n";
            c << "                    element = wire::newMessage<" << f.messageType() << ">();\n";
            c << "                    wire::readNested(in, [&] { Read(*element, r); });\n                }\n";
        } else if (f.kind == Kind::Message) {
            c << check << "                if (!" << m << ") " << m << " = wire::newMessage<"
              << f.messageType() << ">();\n                wire::readNested(in, [&] { Read(*" << m
              << ", r); });\n";
        } else if (f.kind == Kind::String) {
            c << check << "                wire::readString(in, " << m << ");\n";
        } else {
            c << check << "                " << m << " = " << f.readExpr("in") << ";\n";
            if (f.optional) c << "                " << m << "specified_ = true;\n";
        }
        c << "                tag = wire::readTag(in);\n";
        if (f.repeated)
            c << "                if (tag == wire::tag(" << n << ", " << f.wireType() << ")) goto field_" << n
              << ";\n";
        if (i + 1 < fields.size()) {
            const Field& next = fields[i + 1];
            c << "                if (tag == wire::tag(" << next.number << ", " << next.wireType()
              << ")) goto field_" << next.number << ";\n";
        }
        c << "                continue;\n";
    }
    c << "            default:\n                wire::readUnknown(in, tag, m);\n                tag = "
         "wire::readTag(in);\n                continue;\n";
    c << "        }\n    }\n}\n\n";

    c << "std::shared_ptr<" << cls << "> Read(std::shared_ptr<" << cls << "> m, WireReader& r) {\n"
      << "    if (!m) m = wire::newMessage<" << cls << ">();\n    Read(*m, r);\n    return m;\n}\n\n";
}

// The MessageType object of every message of the file, for the type table and the message registry.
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

void emitMessageTypes(std::ostringstream& c, const gp::FileDescriptor* file) {
    c << "namespace message_types {\n\n";
    for (const gp::Descriptor* m : messagesOf(file))
        c << "extern constinit const ::game::protocol::MessageType " << typeSymbol(relativeName(m))
          << " = ::game::protocol::messageTypeOf<" << qualified(m) << ">();\n";
    c << "\n}  // namespace message_types\n\n";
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
         "\"protocol/codec/MessageType.h\"\n#include \"protocol/codec/WireCodec.h\"\n\n";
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
    emitMessageTypes(c, file);
    c << "}  // namespace " << ns << "\n";

    write(context, base + ".h", h.str());
    write(context, base + ".cpp", c.str());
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
        bool table = false, bridge = false;
        std::string bridgeIndex;
        std::stringstream options(parameter);
        for (std::string option; std::getline(options, option, ',');) {
            if (option == "table")
                table = true;
            else if (option == "bridge")
                bridge = true;
            else if (option.starts_with("bridge_index="))
                bridgeIndex = option.substr(13);
            else if (!option.empty())
                throw GenerateError("unknown option " + option);
        }
        for (const auto* file : files) checkFile(file);
        if (table) {
            generateTable(files, context);
        } else if (!bridgeIndex.empty()) {
            generateBridgeIndex(files, bridgeIndex, context);
        } else if (bridge) {
            for (const auto* file : files) generateBridge(file, context);
        } else {
            for (const auto* file : files) generateFile(file, context);
        }
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}
