/*
 * Checks that DeviceInterface reports what the phone and device hold, and that byte scrambling,
 * the device identifier and guest passwords keep their contracts. A test sets a fact on the
 * process-wide device or phone and reads it back through static calls. The base fixture resets
 * both before each test, so a test may leave them changed.
 */
#include "PlatformFixture.h"

#include "base/Errors.h"
#include "platform/DeviceInterface.h"
#include "platform/PasswordGenerater.h"

#include <set>

using engine::SystemLanguage;
using game::DeviceInterface;

namespace {

class DeviceInterfaceTest : public PlatformTest {};

TEST_F(DeviceInterfaceTest, CountryComesFromTheSimInLowerCase) {
    EXPECT_EQ(DeviceInterface::DevGetCountryName(), "cn");  // no phone service
    phone().setSimCountryIso("DE");
    EXPECT_EQ(DeviceInterface::DevGetCountryName(), "de");
    // Shows that the country was asked of the phone's telephony service.
    EXPECT_EQ(phone().callsOf("getSystemService").back().args, std::vector<std::string>{"phone"});
}

TEST_F(DeviceInterfaceTest, SystemLanguageMapsToTheGameLanguage) {
    // Chinese without a script counts as simplified. The codes are the game's own, for example jp
    // and kr where ISO has ja and ko, and a language without a code of its own falls back to en.
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::ChineseTraditional, "zh-Hant"},
        {SystemLanguage::Chinese, "zh-Hans"},
        {SystemLanguage::ChineseSimplified, "zh-Hans"},
        {SystemLanguage::Japanese, "jp"},
        {SystemLanguage::Korean, "kr"},
        {SystemLanguage::Greek, "gr"},
        {SystemLanguage::Swedish, "se"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::Norwegian, "en"},
        {SystemLanguage::Czech, "en"},
        {SystemLanguage::Hebrew, "en"},
        {SystemLanguage::Unknown, "en"},
    };
    for (const auto& [language, code] : cases) {
        engine::Device::main().setSystemLanguage(language);
        EXPECT_EQ(DeviceInterface::DevGetLanguage(), code) << engine::systemLanguageName(language);
    }
    // For Chinese the region decides the script: TW gives traditional, CN simplified. The C locale
    // names no language and gives Unknown, which the table above turns into en.
    EXPECT_EQ(engine::systemLanguageFromLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(engine::systemLanguageFromLocale("zh_CN.UTF-8"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(engine::systemLanguageFromLocale("nb_NO.UTF-8"), SystemLanguage::Norwegian);
    EXPECT_EQ(engine::systemLanguageFromLocale("C.UTF-8"), SystemLanguage::Unknown);
}

TEST_F(DeviceInterfaceTest, NetworkKindAndDeviceFacts) {
    auto& device = engine::Device::main();
    // The columns are the reachability, its name, whether there is internet and whether it is
    // wifi. A carrier connection counts as internet but not as wifi.
    const std::tuple<engine::NetworkReachability, const char*, bool, bool> cases[] = {
        {engine::NetworkReachability::ViaCarrier, "Carrier", true, false},
        {engine::NetworkReachability::ViaLocalArea, "Wifi", true, true},
        {engine::NetworkReachability::NotReachable, "None", false, false},
    };
    for (const auto& [reach, type, internet, wifi] : cases) {
        device.setInternetReachability(reach);
        EXPECT_EQ(DeviceInterface::DevGetInternetType(), type);
        EXPECT_EQ(DeviceInterface::DevHasInternet(), internet);
        EXPECT_EQ(DeviceInterface::DevUseWifi(), wifi);
    }
    device.setModel("Pad 9");
    device.setOperatingSystem("Linux 6.1");
    device.setGraphicsDevice("GPU X", 1, 2);
    engine::Application::setVersion("1.2.3");
    EXPECT_EQ(DeviceInterface::DevGetDevice(), "Pad 9");
    EXPECT_EQ(DeviceInterface::DevGetSystemVersion(), "Linux 6.1");
    EXPECT_EQ(DeviceInterface::DevGetHardwareInfo(), "GPU X");
    EXPECT_EQ(DeviceInterface::DevGetBunbleVersion(), "1.2.3");
    // The version travels through a phone call to this class, which the desktop answers with the
    // application's version set above.
    EXPECT_EQ(phone().callsOf("GetVersionName").back().className, "com.qv.client.AppControl");
    DeviceInterface::CopyStringToDevClipboard("INVITE42");
    EXPECT_EQ(phone().clipboard(), "INVITE42");
    DeviceInterface::DevSetFitQuality();
    EXPECT_EQ(device.qualityLevel(), 2);
}

TEST_F(DeviceInterfaceTest, DeviceIdentifierIsKeptInThePersistentFolder) {
    auto& device = engine::Device::main();
    const std::string id = device.uniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // Drops the facts held in memory, so an unchanged identifier afterwards must have come from
    // the folder.
    device.reset();
    EXPECT_EQ(device.uniqueIdentifier(), id);
    // Nothing is stored under the new path, so a different identifier is made there.
    engine::Application::setPersistentDataPath((folder / "other").string());
    EXPECT_NE(device.uniqueIdentifier(), id);
}

TEST_F(DeviceInterfaceTest, ScramblingRoundTripsAndReportsBadFiles) {
    // The zero byte in the middle catches code that treats the data as a C string and stops early.
    const std::vector<std::uint8_t> plain = {'a', 'c', 'c', 0, 255};
    auto scrambled = DeviceInterface::DevEncryptBytes(plain);
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(DeviceInterface::DevDecryptBytes(scrambled), plain);
    // One flipped bit in the last byte must be noticed, not decoded into different data. Empty
    // input is refused with the same error.
    scrambled.back() ^= 1;
    EXPECT_THROW(DeviceInterface::DevDecryptBytes(scrambled), game::MalformedInputError);
    EXPECT_THROW(DeviceInterface::DevDecryptBytes({}), game::MalformedInputError);
    // With no key, encrypting throws instead of handing back plain bytes. The key stays cleared
    // here; the next SetUp sets it again.
    qvDataClearKey();
    EXPECT_THROW(DeviceInterface::DevEncryptBytes(plain), game::InvalidOperationError);
    EXPECT_THROW(DeviceInterface::DevSetDataKey(""), game::ArgumentError);
}

TEST_F(DeviceInterfaceTest, GuestPasswordsComeFromTheAlphabet) {
    const std::string alphabet = game::PasswordGenerater::pwdKeyList;
    EXPECT_EQ(alphabet.size(), 62u);
    // Zero and negative lengths give an empty password rather than an error, and the default
    // length is ten.
    EXPECT_EQ(game::PasswordGenerater(0).Generater(), "");
    EXPECT_EQ(game::PasswordGenerater(-3).Generater(), "");
    EXPECT_EQ(game::PasswordGenerater().Generater().size(), 10u);
    std::set<std::string> seen;
    std::set<char> used;
    // Each pass builds a new generator, so generators that all began from the same seed would
    // repeat a password and fail the count of 50 below.
    for (int i = 0; i < 50; ++i) {
        const std::string pw = game::PasswordGenerater(20).Generater();
        ASSERT_EQ(pw.size(), 20u);
        EXPECT_EQ(pw.find_first_not_of(alphabet), std::string::npos) << pw;
        seen.insert(pw);
        used.insert(pw.begin(), pw.end());
    }
    EXPECT_EQ(seen.size(), 50u);
    // With even draws a given character is missed with chance (61/62)^1000, roughly one in eleven
    // million, so a threshold of 50 out of 62 leaves ample room.
    EXPECT_GT(used.size(), 50u);  // 1000 draws cover nearly the whole alphabet
}

}  // namespace
