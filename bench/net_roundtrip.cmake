# The round trip runs against the built development server and uses ENet directly for the reference.
add_dependencies(bench_net_roundtrip tank-devserver)
target_compile_definitions(bench_net_roundtrip PRIVATE DEVSERVER_PATH="$<TARGET_FILE:tank-devserver>")
target_link_libraries(bench_net_roundtrip PRIVATE PkgConfig::ENET)
