# Our generated code and libprotobuf's generated code for the same benchmark .proto, side by side.
set(bench_proto ${CMAKE_CURRENT_SOURCE_DIR}/protocol_codec.proto)
game_protocol_generate(SOURCES_VAR bench_ours OUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated
                       ROOTS ${CMAKE_CURRENT_SOURCE_DIR} PROTOS ${bench_proto})
game_reference_generate(SOURCES_VAR bench_reference OUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/reference
                        ROOTS ${CMAKE_CURRENT_SOURCE_DIR} PROTOS ${bench_proto})
target_sources(bench_protocol_codec PRIVATE ${bench_ours} ${bench_reference})
target_include_directories(bench_protocol_codec PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated
                                                        ${CMAKE_CURRENT_BINARY_DIR}/reference/cpp)
target_link_libraries(bench_protocol_codec PRIVATE protobuf::libprotobuf)
