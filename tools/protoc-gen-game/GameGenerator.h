#pragma once
#include <google/protobuf/compiler/code_generator.h>

#include <string>
#include <vector>

// Generates the game's message classes, their Write/Read routines, field tables and MessageType entries
// from proto2 files, one output pair per file. Parameters: "table" emits only protocol/ProtocolTypeTable.cpp,
// the type table of every message and enumeration of the files given, keyed in folded name order;
// "bridge" emits only the test bridge (copies to and from libprotobuf's reflection API) of each file,
// <file>.bridge.cpp; "bridge_index=<file>" emits only <file>, the list of those bridges.
class GameGenerator : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const google::protobuf::FileDescriptor* file, const std::string& parameter,
                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
    bool GenerateAll(const std::vector<const google::protobuf::FileDescriptor*>& files,
                     const std::string& parameter, google::protobuf::compiler::GeneratorContext* context,
                     std::string* error) const override;
};
