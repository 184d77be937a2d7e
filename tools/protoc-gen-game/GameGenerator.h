#pragma once
#include <google/protobuf/compiler/code_generator.h>

#include <string>
#include <vector>

// Generates the game's message classes, their Write/Read routines and field tables from proto2 files.
// Parameters (comma-separated): "registry" adds protocol/MessageTypes.cpp, the table of every message
// type of the files given; "bridge=<file>" emits only <file>, the test bridge that copies messages to
// and from libprotobuf's reflection API.
class GameGenerator : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const google::protobuf::FileDescriptor* file, const std::string& parameter,
                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
    bool GenerateAll(const std::vector<const google::protobuf::FileDescriptor*>& files,
                     const std::string& parameter, google::protobuf::compiler::GeneratorContext* context,
                     std::string* error) const override;
};
