// The test bridge: copies between our generated classes and libprotobuf's messages through reflection.
#include "GeneratorSupport.h"

namespace generator {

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

// Every message type of the file and of the files it imports, directly or not.
void collectImported(const gp::FileDescriptor* file, std::set<const gp::FileDescriptor*>& out) {
    for (int i = 0; i < file->dependency_count(); ++i)
        if (out.insert(file->dependency(i)).second) collectImported(file->dependency(i), out);
}

// The test bridge of one file's message types, and the list of its BridgeType entries.
void generateBridge(const gp::FileDescriptor* file, gp::compiler::GeneratorContext* context) {
    std::set<const gp::FileDescriptor*> imported;
    collectImported(file, imported);
    std::ostringstream c;
    c << "// Generated by protoc-gen-game from " << file->name()
      << ". Do not edit.\n"
         "#include <google/protobuf/descriptor.h>\n#include <google/protobuf/message.h>\n"
         "#include <google/protobuf/unknown_field_set.h>\n\n#include <array>\n\n#include "
         "\"ReferenceBridge.h\"\n"
         "#include \"protocol/codec/WireReader.h\"\n#include \"protocol/codec/WireWriter.h\"\n"
         "#include \""
      << outputBase(file) << ".h\"\n\nnamespace reference_bridge {\nnamespace gp = google::protobuf;\n\n";
    std::vector<const gp::Descriptor*> declared = messagesOf(file);
    for (const auto* other : imported)
        for (const gp::Descriptor* m : messagesOf(other)) declared.push_back(m);
    for (auto* m : declared) {
        c << "void fromRef(const gp::Message& r, " << qualified(m) << "& o);\n";
        c << "void toRef(const " << qualified(m) << "& o, gp::Message& r);\n";
    }
    c << "\n";
    const std::vector<const gp::Descriptor*> own = messagesOf(file);
    for (auto* m : own) emitBridge(c, m);
    c << R"(namespace {

template <class T>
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
    c << "const std::array<BridgeType, " << own.size() << "> kTypes{{\n";
    for (auto* m : own)
        c << "    {\"" << m->full_name() << "\", &encodeOurs<" << qualified(m) << ">, &decodeOurs<"
          << qualified(m) << ">},\n";
    c << "}};\n\n}  // namespace\n\nstd::span<const BridgeType> types_" << fileSymbol(file)
      << "() { return kTypes; }\n\n}  // namespace reference_bridge\n";
    write(context, outputBase(file) + ".bridge.cpp", c.str());
}

// bridgeTypes(): the entries of the bridges of all files, one after another.
void generateBridgeIndex(const std::vector<const gp::FileDescriptor*>& files, const std::string& name,
                         gp::compiler::GeneratorContext* context) {
    std::ostringstream c;
    c << "// Generated by protoc-gen-game. Do not edit.\n#include <vector>\n\n#include "
         "\"ReferenceBridge.h\"\n\n"
         "namespace reference_bridge {\n";
    for (const auto* file : files) c << "std::span<const BridgeType> types_" << fileSymbol(file) << "();\n";
    c << "}  // namespace reference_bridge\n\nstd::span<const BridgeType> bridgeTypes() {\n"
         "    static const std::vector<BridgeType> all = [] {\n        std::vector<BridgeType> out;\n"
         "        for (const auto part : {\n";
    for (const auto* file : files)
        c << "                 reference_bridge::types_" << fileSymbol(file) << "(),\n";
    c << "             })\n            out.insert(out.end(), part.begin(), part.end());\n        return "
         "out;\n"
         "    }();\n    return all;\n}\n";
    write(context, name, c.str());
}

}  // namespace generator
