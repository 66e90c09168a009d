/*
 * Tests the reader that turns JSON fields into typed C++ values. A read returns whether it filled
 * the variable; on a failure it leaves the variable alone and adds one message to the reader's
 * list, so errors pile up instead of being thrown. The reader also remembers which fields were
 * asked for, and whatever remains can be reported as unknown, which is how a misspelt name comes
 * to light. The tests go from good shapes to wrong ones, then to enums, event lists and sprites.
 */
#include "engine/scene/field_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/event_list.h"
#include "scene_fixture.h"

namespace {

using eng::Color;
using eng::FieldReader;
using eng::Vec2;
using eng::Vec3;
using nlohmann::json;

// The text becomes the start of the error messages. Resources are null because no test using this
// helper reads a sprite.
FieldReader ReaderFor(const json& fields) { return FieldReader(fields, nullptr, "component 'Test'"); }

// Reads every field of the object once, so the final check on unread fields can expect an empty
// list.
TEST(FieldReaderTest, ReadsEachShape) {
    // Some values test the looser rules: 4.0 may fill an int because it is whole, 2 may fill a
    // float, a three-part vector may leave out its last number, and a colour may leave out its
    // alpha.
    const json fields = json::parse(R"({
        "i": 3, "iFromFloat": 4.0, "negative": -7, "f": 2.5, "fFromInt": 2, "b": true, "s": "かず",
        "v2": [1, 2.5], "v3short": [1, 2], "v3": [1, 2, 3],
        "rgb": [1, 0.5, 0], "rgba": [0, 0, 1, 0.25], "hex": "#056963", "hexAlpha": "#FF000080",
        "ints": [1, 2], "floats": [0.5, 1], "strings": ["a", "b"], "points": [[0, 0], [1, 2]],
        "points3": [[0, 0], [1, 2, 3]], "paths": [[[0, 0], [1, 0], [0, 1]], []]
    })");
    FieldReader reader = ReaderFor(fields);
    int i = 0, iFromFloat = 0, negative = 0;
    float f = 0, fFromInt = 0;
    bool b = false;
    std::string s;
    Vec2 v2;
    // Starts at 9 so that the expected 0 for the missing z must have been written by the read, not
    // left over.
    Vec3 v3short{9, 9, 9}, v3;
    Color rgb, rgba, hex, hexAlpha;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> strings;
    std::vector<Vec2> points;
    std::vector<Vec3> points3;
    std::vector<std::vector<Vec2>> paths;
    EXPECT_TRUE(reader.Read("i", i) && reader.Read("iFromFloat", iFromFloat) && reader.Read("negative", negative));
    EXPECT_TRUE(reader.Read("f", f) && reader.Read("fFromInt", fFromInt) && reader.Read("b", b) && reader.Read("s", s));
    EXPECT_TRUE(reader.Read("v2", v2) && reader.Read("v3short", v3short) && reader.Read("v3", v3));
    EXPECT_TRUE(reader.Read("rgb", rgb) && reader.Read("rgba", rgba) && reader.Read("hex", hex) &&
                reader.Read("hexAlpha", hexAlpha));
    EXPECT_TRUE(reader.Read("ints", ints) && reader.Read("floats", floats) && reader.Read("strings", strings));
    EXPECT_TRUE(reader.Read("points", points) && reader.Read("points3", points3) && reader.Read("paths", paths));

    EXPECT_EQ(i, 3);
    EXPECT_EQ(iFromFloat, 4);
    EXPECT_EQ(negative, -7);
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_FLOAT_EQ(fFromInt, 2.0f);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "かず");
    EXPECT_EQ(v2, Vec2(1, 2.5f));
    EXPECT_EQ(v3short, Vec3(1, 2, 0));
    EXPECT_EQ(v3, Vec3(1, 2, 3));
    // Alpha was not given and becomes 1, fully opaque.
    EXPECT_EQ(rgb, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(rgba, Color(0, 0, 1, 0.25f));
    // The hex pairs are bytes: 05 is 5, 69 is 105 and 63 is 99. In the next check the fourth pair,
    // 80, gives an alpha of 128.
    EXPECT_EQ(hex, Color::FromBytes(5, 105, 99));
    EXPECT_EQ(hexAlpha, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(ints, (std::vector<int>{1, 2}));
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(points, (std::vector<Vec2>{{0, 0}, {1, 2}}));
    EXPECT_EQ(points3, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].size(), 3u);
    // An empty inner list is a valid path with no points, not an error.
    EXPECT_TRUE(paths[1].empty());
    EXPECT_TRUE(reader.Errors().empty()) << scenetest::Joined(reader.Errors());
    EXPECT_TRUE(reader.UnreadFields().empty());
}

// A field of the wrong shape is an error that names the field and leaves the value as it
// was; nothing throws.
struct WrongValue {
    // Selects the branch in ReadAs, and with it the C++ type to read into.
    const char* kind;
    // JSON source text, pasted unquoted into the document, so a JSON string needs its own escaped
    // quotes here.
    const char* value;
};

class FieldReaderWrongType : public ::testing::TestWithParam<WrongValue> {};

// Returns true only when the read was refused and the variable still has its starting value. The
// starting values differ from what the bad inputs would give if converted, so a careless write
// would show. An unknown kind matches no branch and returns false, which makes a typo in the table
// fail the test.
bool ReadAs(FieldReader& reader, const std::string& kind) {
    int i = 11;
    float f = 11;
    bool b = false;
    std::string s = "keep";
    Vec2 v2{11, 11};
    Vec3 v3{11, 11, 11};
    Color c{0.1f, 0.1f, 0.1f, 0.1f};
    std::vector<int> ints{11};
    std::vector<std::string> strings{"keep"};
    std::vector<Vec2> points{{11, 11}};
    std::vector<std::vector<Vec2>> paths{{{11, 11}}};
    bool read = false, unchanged = false;
    if (kind == "int") { read = reader.Read("x", i); unchanged = i == 11; }
    if (kind == "float") { read = reader.Read("x", f); unchanged = f == 11; }
    if (kind == "bool") { read = reader.Read("x", b); unchanged = !b; }
    if (kind == "string") { read = reader.Read("x", s); unchanged = s == "keep"; }
    if (kind == "vec2") { read = reader.Read("x", v2); unchanged = v2 == Vec2(11, 11); }
    if (kind == "vec3") { read = reader.Read("x", v3); unchanged = v3 == Vec3(11, 11, 11); }
    if (kind == "color") { read = reader.Read("x", c); unchanged = c == Color(0.1f, 0.1f, 0.1f, 0.1f); }
    // The bad input [1, "2"] begins well. The list must still hold just 11, so a half-read list
    // must not reach the caller.
    if (kind == "ints") { read = reader.Read("x", ints); unchanged = ints == std::vector<int>{11}; }
    if (kind == "strings") { read = reader.Read("x", strings); unchanged = strings == std::vector<std::string>{"keep"}; }
    if (kind == "points") { read = reader.Read("x", points); unchanged = points.size() == 1 && points[0] == Vec2(11, 11); }
    if (kind == "paths") { read = reader.Read("x", paths); unchanged = paths.size() == 1 && paths[0].size() == 1; }
    return !read && unchanged;
}

// Wraps the value as the field "x" and expects exactly one error that starts with the reader's
// context and names the field.
TEST_P(FieldReaderWrongType, IsAnErrorNamingTheField) {
    const json fields = json::parse(std::string(R"({"x": )") + GetParam().value + "}");
    FieldReader reader = ReaderFor(fields);
    EXPECT_TRUE(ReadAs(reader, GetParam().kind));
    ASSERT_EQ(reader.Errors().size(), 1u);
    EXPECT_NE(reader.Errors()[0].find("component 'Test': field 'x' must be"), std::string::npos) << reader.Errors()[0];
    EXPECT_TRUE(reader.UnreadFields().empty()); // a wrong field is reported once, as wrong
}

// The less obvious cases: 2.5 has a fraction and 1e12 exceeds the int range, so neither fits an
// int; a bool does not count as a number, nor 1 as a bool; colour parts stop at 1, so 2 is
// refused; "#12345" has five digits and "#GG0000" is not hex. Some lists are wrong only in their
// last element, and the "paths" case is one level of nesting short.
INSTANTIATE_TEST_SUITE_P(FieldReader, FieldReaderWrongType,
                         ::testing::Values(WrongValue{"int", "\"3\""}, WrongValue{"int", "2.5"},
                                           WrongValue{"int", "1e12"}, WrongValue{"int", "true"},
                                           WrongValue{"float", "\"1\""}, WrongValue{"float", "null"},
                                           WrongValue{"bool", "1"}, WrongValue{"string", "5"},
                                           WrongValue{"string", "[\"a\"]"}, WrongValue{"vec2", "[1]"},
                                           WrongValue{"vec2", "[1, \"2\"]"}, WrongValue{"vec3", "[1, 2, 3, 4]"},
                                           WrongValue{"vec3", "{\"x\": 1}"}, WrongValue{"color", "[2, 0, 0]"},
                                           WrongValue{"color", "[1, 1]"}, WrongValue{"color", "\"#12345\""},
                                           WrongValue{"color", "\"#GG0000\""}, WrongValue{"color", "\"red\""},
                                           WrongValue{"ints", "[1, \"2\"]"}, WrongValue{"ints", "3"},
                                           WrongValue{"strings", "[\"a\", 1]"}, WrongValue{"points", "[[1, 2], [3]]"},
                                           WrongValue{"paths", "[[1, 2]]"}));

// Absence is normal: the variable keeps its default of 5, and the false result is the only sign.
// This lets callers set defaults first and read over them.
TEST(FieldReaderTest, AbsentFieldIsNeitherReadNorAnError) {
    const json fields = json::object();
    FieldReader reader = ReaderFor(fields);
    int value = 5;
    EXPECT_FALSE(reader.Read("missing", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(reader.Errors().empty());
}

// "colour" and "sprite" were never asked for, so both are listed, and a null value does not excuse
// a field. Ignore marks "type" as known without reading it.
TEST(FieldReaderTest, ReportsFieldsNoReadAskedForAndHonoursIgnore) {
    const json fields = json::parse(R"({"type": "Image", "colour": [1, 1, 1], "sprite": null, "alpha": 1})");
    FieldReader reader = ReaderFor(fields);
    reader.Ignore("type");
    float alpha = 0;
    reader.Read("alpha", alpha);
    reader.Read("alpha", alpha); // reading twice counts once
    EXPECT_EQ(reader.UnreadFields(), (std::vector<std::string>{"colour", "sprite"}));
}

// A name outside the list and a value that is not a string are both errors, and either way the
// variable keeps the Right it got from the good read.
TEST(FieldReaderTest, EnumAcceptsOnlyListedNames) {
    enum class Side { Left, Right };
    const json fields = json::parse(R"({"good": "Right", "bad": "Middle", "wrongType": 1})");
    FieldReader reader = ReaderFor(fields);
    Side side = Side::Left;
    EXPECT_TRUE(reader.ReadEnum("good", side, {{"Left", Side::Left}, {"Right", Side::Right}}));
    EXPECT_EQ(side, Side::Right);
    EXPECT_FALSE(reader.ReadEnum("bad", side, {{"Left", Side::Left}, {"Right", Side::Right}}));
    EXPECT_FALSE(reader.ReadEnum("wrongType", side, {{"Left", Side::Left}, {"Right", Side::Right}}));
    EXPECT_EQ(side, Side::Right);
    ASSERT_EQ(reader.Errors().size(), 2u);
    EXPECT_NE(reader.Errors()[0].find("field 'bad' has unknown value 'Middle'"), std::string::npos);
}

// Both fields are read into the same list. The second read must drop "Old", leaving two calls and
// not three.
TEST(FieldReaderTest, EventIsAListOfBoundCallsThatReplacesEarlierOnes) {
    const json fields = json::parse(R"({
        "first": [{"method": "Old"}],
        "onClick": [{"method": "Open"}, {"object": "Canvas/Panel/#2", "method": "Close"}]
    })");
    FieldReader reader = ReaderFor(fields);
    eng::EventList list;
    EXPECT_TRUE(reader.ReadEvent("first", list));
    EXPECT_TRUE(reader.ReadEvent("onClick", list));
    ASSERT_EQ(list.BoundCalls().size(), 2u);
    // A call without "object" has an empty path; the trigger test for engine components shows that
    // such a call runs on the component's own object.
    EXPECT_EQ(list.BoundCalls()[0].objectPath, "");
    EXPECT_EQ(list.BoundCalls()[0].method, "Open");
    EXPECT_EQ(list.BoundCalls()[1].objectPath, "Canvas/Panel/#2");
    EXPECT_EQ(list.BoundCalls()[1].method, "Close");
    EXPECT_TRUE(reader.Errors().empty());
}

// In order: an object where a list is due, a call without a method, an empty method name, an
// unknown extra key, a method that is not text, and an entry that is not an object.
TEST(FieldReaderTest, MalformedEventIsAnErrorAndKeepsTheList) {
    for (const char* value : {R"({"method": "A"})", R"([{"object": "X"}])", R"([{"method": ""}])",
                              R"([{"method": "A", "target": "X"}])", R"([{"method": 3}])", R"(["A"])"}) {
        SCOPED_TRACE(value);
        const json fields = json::parse(std::string(R"({"onClick": )") + value + "}");
        FieldReader reader = ReaderFor(fields);
        eng::EventList list;
        // Put in beforehand so that a reader which cleared the list before checking the new value
        // would be caught.
        list.AddBoundCall({"", "Kept"});
        EXPECT_FALSE(reader.ReadEvent("onClick", list));
        ASSERT_EQ(list.BoundCalls().size(), 1u);
        EXPECT_EQ(list.BoundCalls()[0].method, "Kept");
        ASSERT_EQ(reader.Errors().size(), 1u);
        EXPECT_NE(reader.Errors()[0].find("field 'onClick' must be a list of calls"), std::string::npos);
    }
}

// Separates three outcomes. Null is a valid way to say "no sprite"; a path without a picture still
// counts as read but gives null and a log line; a value of the wrong type is a real field error.
TEST(FieldReaderTest, SpritePathLoadsThroughTheResourceCache) {
    testsupport::TempDir dir;
    eng::Resources resources(dir.Path(), {});
    const json fields = json::parse(R"({"none": null, "missing": "UI/nothing", "wrong": 5})");
    // With an empty context, the message compared at the end starts directly with "field".
    FieldReader reader(fields, &resources, "");
    // Starts as a real object so that the null after reading "none" is visibly the work of the
    // read.
    std::shared_ptr<eng::Sprite> sprite = std::make_shared<eng::Sprite>();
    EXPECT_TRUE(reader.ReadSprite("none", sprite));
    EXPECT_EQ(sprite, nullptr);
    {
        eng::LogCapture log;
        EXPECT_TRUE(reader.ReadSprite("missing", sprite)); // a missing picture is logged, not a load error
        EXPECT_EQ(sprite, nullptr);
        EXPECT_TRUE(log.Contains("UI/nothing"));
    }
    EXPECT_FALSE(reader.ReadSprite("wrong", sprite));
    // One error in total, so the missing picture added none.
    ASSERT_EQ(reader.Errors().size(), 1u);
    EXPECT_EQ(reader.Errors()[0], "field 'wrong' must be a sprite path or null (got integer)");
}

} // namespace
