# Third-party libraries, all from Debian packages (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(boost_json 1.81 CONFIG REQUIRED)
find_package(glm REQUIRED)
find_package(Protobuf REQUIRED)

if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Web requests of the host layer (multi interface, polled each frame).
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# Authenticated encryption of saved and downloaded files, secure random numbers.
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# MD5 digests of the map service's request signature and of platform ids.
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
# Bundle archives (.pkg zip files) of the host layer.
pkg_check_modules(ARCHIVE REQUIRED IMPORTED_TARGET libarchive)
# The development server's HTTP side and the local HTTP servers of the tests.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
