/*
 * Covers the general helpers: splitting and hashing text, resource paths, angles, map merging,
 * number trimming and the choice of interface language. The first tests call pure functions and
 * need no world; the later ones use a fixture, because they read the loaded configuration, the
 * stored preferences or a loader object.
 */
#include "HelperWorld.h"

#include "base/Errors.h"
#include "engine/PlayerPrefs.h"
#include "resources/TankLoader.h"

namespace game {
namespace {

using H = HelperUtils;

TEST(HelperStringsTest, SplitHashWidthAndLanguages) {
    std::string a, b, c;
    // The third output takes the fourth part: the "c" is skipped, and a fifth part is ignored.
    H::StrSplit("a_b_c_d", a, b, c);
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple("a", "b", "d"));
    H::StrSplit("a_b_c_d_e", a, b, c);
    EXPECT_EQ(c, "d");
    try {
        H::StrSplit("vip_1_x", a, b, c);
        FAIL() << "three parts are too few";
    } catch (const MalformedInputError& e) {
        EXPECT_NE(std::string(e.what()).find("vip_1_x"), std::string::npos);
    }

    EXPECT_EQ(H::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(H::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(H::Md5Sum("\xe4\xb8\xad"), H::Md5Sum("?"));  // one character outside ASCII: one '?'

    // The result is a display width and not a byte count: the Han character has three bytes and
    // gives 2, the accented letter has two bytes and gives 1.
    EXPECT_EQ(H::IsHanZi("\xe4\xb8\xad"), 2);
    EXPECT_EQ(H::IsHanZi("a"), 1);
    EXPECT_EQ(H::IsHanZi("\xc3\xa4"), 1);

    EXPECT_EQ(H::hlpGetTranslateLanguage(std::string("jp")), "ja");
    EXPECT_EQ(H::hlpGetTranslateLanguage(std::string("fr")), "fr");
    EXPECT_EQ(H::hlpGetTranslateLanguage(std::nullopt), std::nullopt);
}

TEST(HelperPathsTest, ResourceNamesAndAngles) {
    EXPECT_EQ(H::hlpPathFormatResourcesFromAssertFull("Assets/Resources/UI/Icon/a.png"), "UI/Icon/a");
    EXPECT_EQ(H::hlpPathFormatResourcesFromAssertFull("Assets/Art/b.png"), "Assets/Art/b");
    EXPECT_EQ(H::hlpPathFormatResourcesFromAssertFull("Assets/Resources/c"), "c");
    EXPECT_EQ(H::hlpPathFormatResourcesFromAssertFull("noext"), "noext");
    // The only dot stands before the Resources folder, so cutting the extension there would leave
    // a negative length.
    EXPECT_THROW(H::hlpPathFormatResourcesFromAssertFull("x.y/Resources/z"), ArgumentError);
    EXPECT_EQ(H::hlpGetUIPanelPath("LoginPanel"), "Prefab/UI/Panel/LoginPanel");
    // The correction works from one side: 190 becomes 190 - 360 = -170, while 180 itself and
    // angles below -180 stay as they are.
    EXPECT_FLOAT_EQ(H::hlpRemedyAngle(190.0f), -170.0f);
    EXPECT_FLOAT_EQ(H::hlpRemedyAngle(180.0f), 180.0f);
    EXPECT_FLOAT_EQ(H::hlpRemedyAngle(-200.0f), -200.0f);
    EXPECT_FLOAT_EQ(H::hlpGet2DPointDistance(0, 0, 3, 4), 5.0f);
}

TEST(HelperMergeTest, TheFirstMapKeepsItsValuesUnlessAMergeIsGiven) {
    std::map<std::string, int> first{{"a", 1}}, second{{"a", 5}, {"b", 2}};
    auto kept = first;
    H::DictionaryMerge(&kept, &second);
    EXPECT_EQ(kept, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    auto summed = first;
    // The template arguments are spelled out because neither a lambda nor a null pointer lets them
    // be deduced. With the merge function, "a" becomes 1 + 5 = 6.
    H::DictionaryMerge<std::string, int>(&summed, &second, [](const int& x, const int& y) { return x + y; });
    EXPECT_EQ(summed, (std::map<std::string, int>{{"a", 6}, {"b", 2}}));
    // A null target is accepted and nothing is merged.
    H::DictionaryMerge<std::string, int>(nullptr, &second);
}

class HelperNumbersTest : public HelperWorld {};

TEST_F(HelperNumbersTest, NumbersFromTheThresholdOnAreCutToWholeOnes) {
    loadWithConfig({{"number.reset.count", "1000"}});
    EXPECT_FLOAT_EQ(H::NumberReset(999.9f), 999.9f);
    EXPECT_FLOAT_EQ(H::NumberReset(1234.56f), 1234.0f);
    loadWithConfig({},
                   [](boost::json::object& data) { data["config"].as_object().erase("number.reset.count"); });
    // Even 1.0 fails without the key, so the threshold is looked up before the number is judged.
    EXPECT_THROW(H::NumberReset(1.0f), KeyNotFoundError);
}

TEST_F(HelperNumbersTest, TheUiLanguageIsTheStoredOneWhileTheServerOffersIt) {
    engine::PlayerPrefs::SetString("Lang", "de");
    // No loader exists yet, and the stored language is taken as it is.
    EXPECT_EQ(H::hlpGetUILanguage(), "de");
    auto* loader = world->createObject("TankLoader")->AddComponent<TankLoader>();
    loader->ptConfig.emplace();
    EXPECT_EQ(H::hlpGetUILanguage(), "de");  // no list: any language
    loader->ptConfig->langs = {"en", "fr"};
    // "de" is not on offer, so the first language of the list is used.
    EXPECT_EQ(H::hlpGetUILanguage(), "en");
    loader->ptConfig->langs = {"de"};
    EXPECT_EQ(H::hlpGetUILanguage(), "de");
    EXPECT_EQ(Services::current().get<HelperService>().uiLanguage(), "de");
    // Preferences are reached through static calls, so the stored language is removed lest it
    // carry over into other tests.
    engine::PlayerPrefs::DeleteKey("Lang");
}

}  // namespace
}  // namespace game
