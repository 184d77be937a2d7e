/*
 * Checks how RoomInfo and SceneInfo read themselves from JSON rows, and how a scene searches its
 * fly points. The helpers supply a complete row, a test changes the member it is about, and
 * rowFrom runs the constructor, which either yields the object or throws DataLoadError. Positions
 * are tried both as nested JSON and as text that holds JSON.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/JsonRow.h"
#include "data/RoomInfo.h"
#include "data/SceneInfo.h"

using namespace game;
namespace json = boost::json;

namespace {

// An object passed in becomes a temporary JSON value, which lives until the full expression around
// the call ends, long enough for the constructor to read it.
template <class Row>
Row rowFrom(const json::value& v) {
    return Row(JsonRow("t", "k", v));
}

json::object roomRow() {
    return json::parse(
               R"({"id":"r","name":"n","desp":"d","type":"team","battletype":"TeamFight","random":1,"idx":2,
        "istimer":0,"showtime":" 10:00 ","showduration":"x","openduration":5,"costtype":"power","cost":5,"time":300,
        "scenes":"[\"s1\",\"s2\"]","isLocalRoom":1,"overCondition":10,"modicon":"m","limittype":"userlv",
        "reborntime":" 5000 ","invite":1,"isnew":0,"lv":3,"rulecontent":"rc","ruletitle":"rt"})")
        .as_object();
}

// The positions argument is itself JSON text. With outer quotes, as in R"("...")", it parses to a
// string member that holds JSON; without them it parses to a nested object or list.
json::object sceneRow(std::string_view positions) {
    json::object row = json::parse(R"({"id":"s","name":"n","asset":"map","desp":"d","people":10,"thumb":"t",
        "loadingicon":"l","userlv":1,"mapnum":2})")
                           .as_object();
    row["positions"] = json::parse(positions);
    return row;
}

}  // namespace

TEST(SceneInfoTest, RoomRowForms) {
    auto room = rowFrom<RoomInfo>(roomRow());
    // The spaces around 5000 are ignored for the number, while the show time keeps its spaces as
    // text. A duration that is no number, here x, reads as 0.
    EXPECT_EQ(room.reborntime, 5000);
    EXPECT_EQ(room.RoomShowTime, " 10:00 ");
    EXPECT_EQ(room.RoomShowDiration, 0);
    EXPECT_TRUE(room.isLocalRoom);
    EXPECT_EQ(room.overCondition->as_int64(), 10);

    // Being nonzero is not enough: 2 gives false, while 1 gives true both as a number and as text.
    const std::pair<const char*, bool> local[] = {
        {"2", false}, {"0", false}, {"\"x\"", false}, {"\"1\"", true}};
    for (const auto& [value, expected] : local) {
        auto row = roomRow();
        row["isLocalRoom"] = json::parse(value);
        EXPECT_EQ(rowFrom<RoomInfo>(row).isLocalRoom, expected) << value;
    }
    // Fields differ in how strict they are: a bad reborntime falls back to 0, but a bad cost or a
    // missing member refuses the row.
    auto lenient = roomRow();
    lenient["reborntime"] = "soon";
    EXPECT_EQ(rowFrom<RoomInfo>(lenient).reborntime, 0);
    auto strict = roomRow();
    strict["cost"] = "five";
    EXPECT_THROW(rowFrom<RoomInfo>(strict), DataLoadError);
    auto missing = roomRow();
    missing.erase("ruletitle");
    EXPECT_THROW(rowFrom<RoomInfo>(missing), DataLoadError);
}

TEST(SceneInfoTest, PositionsOfTeamBattles) {
    auto scene = rowFrom<SceneInfo>(sceneRow(
        R"("{\"teambattle\":[{\"redpoints\":[[1,2,3,0,90,0]]},{\"bluepoints\":[[4,5,6,0,270,0]]}]}")"));
    ASSERT_EQ(scene.redpoint.size(), 1u);
    // Six numbers make one point: the first three are the position, the last three the rotation.
    // Red and blue points arrive in separate entries of the list and end up in separate members.
    EXPECT_EQ(scene.redpoint[0][0].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(scene.redpoint[0][0].rotation, glm::vec3(0, 90, 0));
    ASSERT_EQ(scene.bluepoint.size(), 1u);
    EXPECT_EQ(scene.bluepoint[0][0].rotation, glm::vec3(0, 270, 0));
    EXPECT_FALSE(scene.freepoint);
    EXPECT_EQ(scene.redflag, glm::vec3(0.0f));
    EXPECT_TRUE(scene.capturepoints.empty());
    // Starts at a value other than zero to show that a failed search still overwrites the output
    // with zero.
    glm::vec3 point(9.0f);
    EXPECT_FALSE(scene.getCloseFlyPoint({0, 0, 0}, point));
    EXPECT_EQ(point, glm::vec3(0.0f));
    EXPECT_FALSE(scene.getSmallAngleFlyPoint({0, 0, 1}, {0, 0, 0}, point));

    auto capture = rowFrom<SceneInfo>(sceneRow(
        R"({"redflag":[1,2,3],"capturepoints":[[{"id":"c1","point":[1,2]},{"id":"c2","point":"[4,5,6]"}]]})"));
    EXPECT_EQ(capture.redflag, glm::vec3(1, 2, 3));
    ASSERT_EQ(capture.capturepoints.size(), 1u);
    // A capture point with two coordinates becomes the zero vector instead of refusing the row,
    // unlike the five-number free point below.
    EXPECT_EQ(capture.capturepoints[0][0].second, glm::vec3(0.0f));
    EXPECT_EQ(capture.capturepoints[0][1].second, glm::vec3(4, 5, 6));

    EXPECT_THROW(rowFrom<SceneInfo>(sceneRow(R"({"freepoints":[[1,2,3,4,5]]})")), DataLoadError);
    EXPECT_THROW(rowFrom<SceneInfo>(sceneRow(R"({"redflag":[1,"x",3]})")), DataLoadError);
}

TEST(SceneInfoTest, FlyPointSearches) {
    auto row = sceneRow("{}");
    row["fly_positions"] = json::parse("[[10,5,0],[0,50,3],[-3,0,0],[0,0,-3]]");
    auto scene = rowFrom<SceneInfo>(row);
    glm::vec3 point;
    // Without heights the distances from the origin are 10, 3, 3 and 3, so the second point is the
    // nearest. With its height of 50 it would have been the furthest.
    ASSERT_TRUE(scene.getCloseFlyPoint({0, 0, 0}, point));
    EXPECT_EQ(point, glm::vec3(0, 50, 3));  // heights are ignored; the earlier of equal distances wins
    ASSERT_TRUE(scene.getFurthestFlyPoint({0, 0, 0}, point));
    EXPECT_EQ(point, glm::vec3(10, 5, 0));
    // The last point lies exactly along the direction (0,0,-1), at an angle of 0; the others are
    // at 90 degrees or more.
    ASSERT_TRUE(scene.getSmallAngleFlyPoint({0, 0, -1}, {0, 0, 0}, point));
    EXPECT_EQ(point, glm::vec3(0, 0, -3));
}

TEST(SceneInfoTest, PositionsHeldAsObjectOrAsText) {
    const char* positions = R"({"redflag":[1,2.5,3],"blueflag":[4,5,6],"freepoints":[[1,2,3,0,0.25,0]],)"
                            R"("teambattle":[{"redpoints":[[7,8,9,0,90,0]]}]})";
    const auto inPlace = rowFrom<SceneInfo>(sceneRow(positions));
    // Serializing the text as a JSON value adds quotes and escapes, so sceneRow parses it back to
    // a string member and both scenes start from the same content.
    const auto fromText = rowFrom<SceneInfo>(sceneRow(json::serialize(json::value(positions))));
    for (const auto* scene : {&inPlace, &fromText}) {
        EXPECT_EQ(scene->redflag, glm::vec3(1, 2.5f, 3));
        EXPECT_EQ(scene->blueflag, glm::vec3(4, 5, 6));
        ASSERT_TRUE(scene->freepoint);
        EXPECT_EQ(scene->freepoint->at(0).rotation, glm::vec3(0, 0.25f, 0));
        ASSERT_EQ(scene->redpoint.size(), 1u);
        EXPECT_EQ(scene->redpoint[0][0].position, glm::vec3(7, 8, 9));
    }
    EXPECT_THROW(rowFrom<SceneInfo>(sceneRow("[1,2,3]")), DataLoadError);
    EXPECT_THROW(rowFrom<SceneInfo>(sceneRow(R"("[1,2,3]")")), DataLoadError);
    EXPECT_THROW(rowFrom<SceneInfo>(sceneRow(R"("")")), DataLoadError);
}
