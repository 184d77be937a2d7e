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
# The UI toolkit draws with Cairo (which also reads and writes PNG) and shapes text with FreeType.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
# The share picture is saved as a JPEG file (libjpeg-turbo).
find_package(JPEG REQUIRED)
# The native library's transport.
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
# MD5 digests of the map service's request signature and of platform ids.
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
# Physics of the host layer (single precision, as Debian builds it).
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# Navigation meshes: the package ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(recast::recast INTERFACE IMPORTED)
target_include_directories(recast::recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast::recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
# The script machine (Lua 5.4) and the native modules its scripts require; Debian ships cjson, lpeg and
# bitop as Lua 5.4 modules, linked here so that the manager opens them without loading code at run time.
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
find_library(LUA_CJSON_LIBRARY NAMES lua5.4-cjson liblua5.4-cjson.so.0 REQUIRED)
find_library(LUA_LPEG_LIBRARY NAMES lua5.4-lpeg liblua5.4-lpeg.so.2 REQUIRED)
find_library(LUA_BITOP_LIBRARY NAMES lua5.4-bitop liblua5.4-bitop.so.0 REQUIRED)
# Bundle archives (.pkg zip files) of the host layer.
pkg_check_modules(ARCHIVE REQUIRED IMPORTED_TARGET libarchive)
# The development server's HTTP side and the local HTTP servers of the tests.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
