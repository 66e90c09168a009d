// The font cache keeps one open font per file, set to the size and weight of each use,
// and can find and open the chosen fonts on a thread of its own.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/sdl_session.h"

namespace {

using eng::sdl::FontCache;
using eng::sdl::FontSet;
using eng::sdl::FontSetFromFile;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone);
        ASSERT_TRUE(session);
    }
    std::unique_ptr<eng::sdl::SdlSession> session;
};

TEST_F(FontCacheTest, SizesAndWeightsShareOneOpenFontPerFile) {
    FontCache cache(FontSetFromFile(kFont));
    const int small = TTF_FontHeight(cache.Get(20, false));
    const int large = TTF_FontHeight(cache.Get(60, false));
    EXPECT_GT(large, 2 * small);
    // Bold in a file without a bold face: the same font, emboldened.
    TTF_Font* bold = cache.Get(60, true);
    EXPECT_EQ(TTF_GetFontStyle(bold), TTF_STYLE_BOLD);
    EXPECT_EQ(cache.OpenFontCount(), 1u);
    // Back to the first use: its size and weight again.
    TTF_Font* again = cache.Get(20, false);
    EXPECT_EQ(TTF_FontHeight(again), small);
    EXPECT_EQ(TTF_GetFontStyle(again), TTF_STYLE_NORMAL);
}

TEST_F(FontCacheTest, FontsFoundOnAnotherThreadAreOpenWhenFirstAskedFor) {
    eng::LogCapture log;
    const std::thread::id main = std::this_thread::get_id();
    bool foundElsewhere = false;
    FontCache cache(
        [&] {
            foundElsewhere = std::this_thread::get_id() != main;
            eng::LogInfo("looked up");
            return FontSetFromFile(kFont);
        },
        8);
    ASSERT_TRUE(cache.HasFont());
    EXPECT_TRUE(foundElsewhere);
    EXPECT_EQ(cache.OpenFontCount(), 1u); // opened by the lookup
    EXPECT_NE(cache.Get(40, false), nullptr);
    EXPECT_EQ(cache.OpenFontCount(), 1u);
    // The lookup's log lines are written by the thread that asked, through its sink.
    EXPECT_EQ(log.Count("looked up"), 1);
}

TEST_F(FontCacheTest, ALookupThatFindsNothingDrawsNoText) {
    FontCache cache([] { return FontSet{}; }, 8);
    EXPECT_FALSE(cache.HasFont());
    EXPECT_EQ(cache.Get(40, false), nullptr);
}

} // namespace
