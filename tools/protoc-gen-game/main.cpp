/*
 * Hands GameGenerator to PluginMain, which serves protoc over stdin and stdout.
 */
#include <google/protobuf/compiler/plugin.h>

#include "GameGenerator.h"

int main(int argc, char* argv[]) {
    GameGenerator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
