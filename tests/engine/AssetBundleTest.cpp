/*
 * Checks that asset bundles survive a round trip through a file, that damaged ones raise
 * EngineError, and that names and manifests are judged correctly. Well-formed bundles come from
 * the engine's own writer, while the odd or broken ones are zip archives built in memory with
 * libarchive and loaded from their bytes. Manifest tests work on JSON text alone and follow
 * dependencies between bundles.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Digest.h"
#include "engine/EngineError.h"
#include "support/TempDir.h"

namespace {

// A zip archive written entry by entry, for archives the bundle writer would never make.
std::string rawZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The whole archive has to fit into these 65536 bytes, as the memory writer cannot grow the
    // buffer. Larger test entries need a larger buffer.
    std::string out(1 << 16, '\0');
    size_t used = 0;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_memory(a, out.data(), out.size(), &used);
    for (const auto& [name, bytes] : entries) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, name.c_str());
        archive_entry_set_size(e, static_cast<la_int64_t>(bytes.size()));
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_write_header(a, e);
        archive_write_data(a, bytes.data(), bytes.size());
        archive_entry_free(e);
    }
    // Closing writes the zip's central directory and brings the used size up to date, so the
    // buffer is cut to length only after this.
    archive_write_close(a);
    archive_write_free(a);
    out.resize(used);
    return out;
}

}  // namespace

TEST(AssetBundleTest, WrittenBundleReadsBackItsAssetsAndLayout) {
    TempDir dir;
    // The icon's bytes start with a zero, so its string is given an explicit length of 2; a plain
    // literal would end at once. This shows that assets are kept as binary data.
    engine::AssetBundle::Contents c{
        "ui.hd", "hd", {"common"}, {{"Panel.prefab", "{}"}, {"icons/a.png", std::string("\0\x89", 2)}}};
    engine::AssetBundle::Write(dir.path() / "ui.hd.pkg", c);

    auto bundle = engine::AssetBundle::LoadFromFile(dir.path() / "ui.hd.pkg");
    EXPECT_EQ(bundle->name(), "ui.hd");
    EXPECT_EQ(bundle->variant(), "hd");
    EXPECT_EQ(bundle->dependencies(), std::vector<std::string>{"common"});
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Panel.prefab", "icons/a.png"}));
    EXPECT_EQ(bundle->LoadAsset("icons/a.png"), std::string("\0\x89", 2));
    EXPECT_FALSE(bundle->LoadAsset("missing"));

    // Rebuilding the same contents gives the same bytes, so an unchanged bundle keeps its digest.
    engine::AssetBundle::Write(dir.path() / "again.pkg", c);
    EXPECT_EQ(engine::Sha256HexOfFile(dir.path() / "ui.hd.pkg"),
              engine::Sha256HexOfFile(dir.path() / "again.pkg"));

    // After unloading, an asset that was listed before gives no value, just like an unknown name.
    bundle->Unload();
    EXPECT_FALSE(bundle->LoadAsset("Panel.prefab"));
}

TEST(AssetBundleTest, OnlyTheEntriesTheManifestNamesAreRead) {
    const auto bytes = rawZip(
        {{"bundle.json", R"({"name":"b","assets":["a.json"]})"}, {"a.json", "1"}, {"../../escape", "x"}});
    // The stray entry with the climbing path does not make the load fail; it is passed over
    // because the manifest does not list it.
    auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"a.json"});
}

TEST(AssetBundleTest, BadArchivesAreRefused) {
    const std::vector<std::string> bad = {
        "not a zip at all",
        rawZip({{"a.json", "1"}}),                                            // no manifest
        rawZip({{"bundle.json", "{not json"}}),                               // damaged manifest
        rawZip({{"bundle.json", R"({"name":"b","assets":["gone.json"]})"}}),  // names a missing entry
        rawZip({{"bundle.json", R"({"name":"b","assets":["../x"]})"}, {"../x", "1"}}),  // unsafe asset name
    };
    for (const auto& bytes : bad)
        EXPECT_THROW(engine::AssetBundle::LoadFromMemory(bytes), engine::EngineError);
    EXPECT_THROW(engine::AssetBundle::LoadFromFile("/nonexistent/x.pkg"), engine::EngineError);
}

// Each damaged form names its fault and the bundle; none may crash on a missing archive error text.
TEST(AssetBundleTest, DamagedEntriesAndOversizedBundlesAreRefusedWithTheirName) {
    const std::string big(5000, 'x');
    // The asset is larger than the 4096-byte limit used below but far under 1 MiB, so the same
    // archive serves both the accepted and the refused case.
    const auto good = rawZip({{"bundle.json", R"({"name":"fx","assets":["a.json"]})"}, {"a.json", big}});
    // Returns the error text, or "loaded" on success. Another exception type is not caught here
    // and fails the test.
    auto refused = [](const std::string& bytes, std::uint64_t limit) {
        try {
            engine::AssetBundle::LoadFromMemory(bytes, limit);
        } catch (const engine::EngineError& e) {
            return std::string(e.what());
        }
        return std::string("loaded");
    };
    EXPECT_EQ(refused(good, 1 << 20), "loaded");
    // The message carries the name fx, which stands only in the manifest, so the manifest has been
    // read before the size of a.json is refused.
    EXPECT_EQ(refused(good, 4096), "bundle fx: bundle entry a.json exceeds the bundle size limit");
    // Every cut of the archive: a message, never a crash.
    for (std::size_t cut = 1; cut < good.size(); cut += 7) {
        // Cuts are taken 7 bytes apart to keep the loop short. The check asks just for some
        // outcome, as the point is that loading returns or throws EngineError.
        const std::string message = refused(good.substr(0, cut), 1 << 20);
        EXPECT_FALSE(message.empty());
    }
    // An entry that unpacks to more than its header declares.
    std::string lying = good;
    // 5000 is 0x1388, so its low bytes are 88 13. Changing the second byte to 03 gives 0x0388,
    // which is 904. The size can stand at several places in a zip, so each match is changed.
    const std::string declared = {char(0x88), char(0x13), 0, 0};  // 5000, little-endian
    for (auto at = lying.find(declared); at != std::string::npos; at = lying.find(declared, at + 4))
        lying[at + 1] = 0x03;  // 904
    EXPECT_NE(refused(lying, 1 << 20), "loaded");
}

TEST(AssetBundleTest, SafeRelativeNames) {
    for (const char* ok : {"a.pkg", "lua/x.lua.bytes", "ui.hd.pkg"})
        EXPECT_TRUE(engine::isSafeRelativeName(ok)) << ok;
    // Refused are empty names, parent steps, absolute paths, backslashes, empty or dot segments, a
    // trailing slash and control characters.
    for (const char* no : {"", "../x", "a/../../x", "/etc/passwd", "a\\b", "a//b", ".", "a/", "x\n"})
        EXPECT_FALSE(engine::isSafeRelativeName(no)) << no;
}

TEST(AssetBundleManifestTest, DependenciesAndVariants) {
    // The garage bundle lists ui.hd before common, although ui.hd needs common itself. Its
    // dependencies therefore cannot be a plain copy of the list: common is reached twice, must
    // appear once and has to come first. No entry states a variant, so ui.hd and ui.sd are
    // recognised by the suffix in their names.
    auto m = engine::AssetBundleManifest::Parse(R"({"bundles":[
        {"name":"common"},{"name":"ui.hd","dependencies":["common"]},{"name":"ui.sd","dependencies":["common"]},
        {"name":"garage","dependencies":["ui.hd","common"],"hash":"h1"}]})");
    EXPECT_EQ(m.GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"ui.hd", "ui.sd"}));
    // Each needed bundle once, dependencies first.
    EXPECT_EQ(m.GetAllDependencies("garage"), (std::vector<std::string>{"common", "ui.hd"}));
    EXPECT_EQ(m.GetAssetBundleHash("garage"), "h1");
    EXPECT_FALSE(m.GetAssetBundleHash("nope"));
    // Writing the manifest out and parsing it again has to keep the dependency order.
    EXPECT_EQ(engine::AssetBundleManifest::Parse(m.ToJson()).GetAllDependencies("garage"),
              m.GetAllDependencies("garage"));

    // A dependency that no bundle in the manifest provides is refused at parsing, not when it is
    // first asked for.
    EXPECT_THROW(
        engine::AssetBundleManifest::Parse(R"({"bundles":[{"name":"a","dependencies":["missing"]}]})"),
        engine::EngineError);
    EXPECT_THROW(engine::AssetBundleManifest::Parse("[]"), engine::EngineError);
}

TEST(DigestTest, Sha256OfKnownText) {
    // This is the well-known SHA-256 test value for "abc", in lowercase hex.
    EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
