/*
 * Feeds literal JSON text to the compactor and to the comment-tolerant parser. The tests hold both
 * to the same reading of blanks and comments, and hold parse errors to positions in the text as
 * written.
 */
#include "engine/resources/json_file.h"

#include <gtest/gtest.h>

#include "engine/resources/json_compact.h"

namespace {

TEST(SceneJsonText, CompactFormDropsBlanksAndCommentsOutsideStrings) {
    const std::string text = "{\n  \"a b\": [1, /* one */ 2.5e3, -3],  // note\r\n  \"s\": \"x  // y /* z */ \\\" q\"\n}\n";
    const auto compact = eng::CompactJson(text);
    ASSERT_TRUE(compact.has_value());
    EXPECT_EQ(*compact, R"({"a b":[1,2.5e3,-3],"s":"x  // y /* z */ \" q"})");
    EXPECT_EQ(nlohmann::json::parse(*compact), nlohmann::json::parse(text, nullptr, true, true));
}

TEST(SceneJsonText, InvalidTextStaysInvalidAndIsReportedWhereItIs) {
    // Joining tokens across a removed blank or comment would turn [1 2] into the valid [12], so
    // such pairs must still fail.
    for (const char* text : {"[1 2]", "[true false]", "[1 /* c */ 2]", "[1 // c\n 2]", "{\"a\": 1 \"b\": 2}",
                             "[\"open]", "[1] /* open", "[1,]", "{\"a\" 1}", "[- 1]", "[1\f]"}) {
        SCOPED_TRACE(text);
        nlohmann::json out;
        std::string error;
        EXPECT_FALSE(eng::ParseJsonText(text, out, error));
        EXPECT_NE(error.find("parse error at line "), std::string::npos) << error;
    }
    nlohmann::json out;
    std::string error;
    EXPECT_FALSE(eng::ParseJsonText("{\n\n  \"a\": [1,\n    2,,\n  ]\n}", out, error));
    EXPECT_NE(error.find("line 4, column 7"), std::string::npos) << error;
}

TEST(SceneJsonText, ValidTextParsesWithComments) {
    nlohmann::json out;
    std::string error;
    ASSERT_TRUE(eng::ParseJsonText("// header\n{\"n\": [1, 2] /* two */, \"t\": \"あ\\nい\"}", out, error)) << error;
    EXPECT_EQ(out["n"], nlohmann::json::array({1, 2}));
    EXPECT_EQ(out["t"], "あ\nい");
}

} // namespace
