// The desktop's link opener: it hands web links to the handler program as one argument of
// an argument vector (no shell reads it) and refuses every other kind of link.
#include "engine/services/app_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/fixture_assets.h"

namespace eng {
namespace {

// A handler program that writes the number of its arguments and each argument, one a line,
// to "handed.txt" beside itself.
class RecordingHandler {
public:
    RecordingHandler() {
        std::ofstream script(Program());
        script << "#!/bin/sh\n"
                  "out=\"$(dirname \"$0\")/handed.txt\"\n"
                  "printf '%s\\n' \"$#\" > \"$out\"\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n";
        script.close();
        std::filesystem::permissions(Program(), std::filesystem::perms::owner_all);
    }
    std::string Program() const { return (m_dir.Path() / "handler").string(); }
    bool Ran() const { return std::filesystem::exists(m_dir.Path() / "handed.txt"); }
    std::vector<std::string> Handed() const {
        std::ifstream in(m_dir.Path() / "handed.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Files in the folder besides the handler and its record.
    int OtherFiles() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            n += entry.path().filename() != "handler" && entry.path().filename() != "handed.txt";
        return n;
    }

private:
    testsupport::TempDir m_dir;
};

TEST(OpenUrlWithHandler, WebLinksGoOverAsOneArgumentOtherLinksAreRefused) {
    struct Case {
        const char* url;
        bool handedOver;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=jp.example.sansu1", true},
        {"http://example.com/page", true},
        // Shell syntax stays plain text inside the one argument.
        {"https://example.com/?q=a b;touch pwned&r=$(touch pwned2)`touch pwned3`'\"", true},
        {"market://details?id=jp.example.sansu1", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        RecordingHandler handler;
        LogCapture log;
        EXPECT_EQ(OpenUrlWithHandler(c.url, handler.Program()), c.handedOver);
        if (c.handedOver) {
            EXPECT_EQ(handler.Handed(), (std::vector<std::string>{"1", c.url}));
        } else {
            EXPECT_FALSE(handler.Ran()) << "the handler is not even started";
            EXPECT_TRUE(log.Contains("refusing to open"));
        }
        EXPECT_EQ(handler.OtherFiles(), 0);
    }
}

TEST(OpenUrlWithHandler, AHandlerThatCannotStartOrFailsIsReported) {
    LogCapture log;
    EXPECT_FALSE(OpenUrlWithHandler("https://example.com/", "/nonexistent/handler"));
    EXPECT_TRUE(log.Contains("cannot start"));
    EXPECT_FALSE(OpenUrlWithHandler("https://example.com/", "false"));
    EXPECT_TRUE(log.Contains("could not open"));
}

} // namespace
} // namespace eng
