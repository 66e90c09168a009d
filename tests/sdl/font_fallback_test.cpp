// Characters the chosen font lacks are drawn with an installed font that has them. The
// chosen fonts here are Droid Sans Fallback (Japanese without digits or Latin letters,
// Debian fonts-droid-fallback) and DejaVu Sans (no Japanese, fonts-dejavu-core).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/utf8.h"
#include "sdl/process_support.h"
#include "sdl/render_fixture.h"

namespace {

using eng::sdl::FontCache;
using eng::sdl::FontFile;
using eng::sdl::FontSetFromFile;

constexpr const char* kNoDigitsFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kLatinOnlyFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char32_t kInNoFont = 0xF0000; // private use, plane 15: no installed font draws it

bool FileHasGlyph(const FontFile& file, char32_t codePoint) {
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), 20, file.faceIndex);
    if (!font) return false;
    const bool has = TTF_GlyphIsProvided32(font, codePoint) != 0;
    TTF_CloseFont(font);
    return has;
}

std::string Utf8(char32_t codePoint) {
    std::string out;
    eng::sdl::AppendUtf8(out, codePoint);
    return out;
}

struct FallbackCase {
    const char* label;
    const char* font;
    std::u32string fromOtherFonts; // characters the font lacks
    std::u32string fromTheFont;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.label; }

class FontFallbackTest : public ::testing::TestWithParam<FallbackCase> {
protected:
    void SetUp() override {
        session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone);
        ASSERT_TRUE(session);
        ASSERT_TRUE(std::filesystem::exists(GetParam().font)) << GetParam().font << " is missing (tools/setup.sh)";
    }
    std::unique_ptr<eng::sdl::SdlSession> session;
};

TEST_P(FontFallbackTest, EachCharacterIsDrawnByAFontThatHasIt) {
    const FallbackCase& c = GetParam();
    eng::LogCapture log;
    FontCache cache(FontSetFromFile(c.font));
    for (const bool bold : {false, true}) {
        const int chosen = FontCache::ChosenFace(bold);
        for (const char32_t ch : c.fromOtherFonts) {
            const int face = cache.FaceFor(ch, 40, bold);
            EXPECT_NE(face, chosen) << Utf8(ch) << (bold ? " bold" : "");
            ASSERT_NE(cache.FaceFile(face), nullptr);
            EXPECT_TRUE(FileHasGlyph(*cache.FaceFile(face), ch)) << Utf8(ch) << " from " << cache.FaceFile(face)->path;
            EXPECT_NE(cache.Get(face, 40, bold), nullptr) << Utf8(ch);
        }
        for (const char32_t ch : c.fromTheFont) EXPECT_EQ(cache.FaceFor(ch, 40, bold), chosen) << Utf8(ch);
    }
    cache.LogMissingCharacters();
    EXPECT_EQ(log.Count("no installed font has"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontFallbackTest,
    ::testing::Values(FallbackCase{"a font without digits", kNoDigitsFont, U"0123456789+=-ABCxyz", U"あいうアイウ一二三。"},
                      FallbackCase{"a Latin-only font", kLatinOnlyFont, U"あいうアイウ一二三。、「」ー", U"0123456789+=ABC"}),
    [](const auto& info) { return std::string(info.index == 0 ? "NoDigits" : "LatinOnly"); });

TEST(FontFallbackLogTest, CharactersNoFontHasAreNamedOnce) {
    auto session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone);
    ASSERT_TRUE(session);
    eng::LogCapture log;
    FontCache cache(FontSetFromFile(kLatinOnlyFont));
    EXPECT_EQ(cache.FaceFor(kInNoFont, 40, false), FontCache::ChosenFace(false));
    EXPECT_EQ(cache.FaceFor(kInNoFont + 1, 40, false), FontCache::ChosenFace(false));
    cache.LogMissingCharacters();
    ASSERT_EQ(log.Count("no installed font has"), 1);
    EXPECT_TRUE(log.Contains("U+F0000")) << log.Lines().back();
    EXPECT_TRUE(log.Contains("U+F0001")) << log.Lines().back();

    // The same characters again, in the other weight and another size: nothing new to say.
    cache.FaceFor(kInNoFont, 20, true);
    cache.LogMissingCharacters();
    EXPECT_EQ(log.Count("no installed font has"), 1);
}

// Drawn through the scene renderer: two characters the chosen font lacks must not come
// out as the same box.
class FallbackDrawTest : public sdltest::RenderFixture {
protected:
    void UseFont(const char* file) {
        renderer.reset();
        fonts = std::make_shared<FontCache>(FontSetFromFile(file));
        renderer = std::make_unique<eng::sdl::SceneRenderer>(target->renderer(), fonts, target->surface());
    }
    // Draws `a` and `b` white on black in two 120 x 120 squares and counts the pixels
    // that are inked in each and that differ between them.
    struct Inks {
        int a = 0, b = 0, different = 0;
    };
    Inks DrawPair(const std::string& a, const std::string& b) {
        eng::GameObject& canvas = Canvas();
        AddText(Object("A", canvas, {-100, 0}, {120, 120}), a, 80).SetColor(eng::Color::White());
        AddText(Object("B", canvas, {100, 0}, {120, 120}), b, 80).SetColor(eng::Color::White());
        Draw();
        Inks inks;
        for (int y = 667 - 60; y < 667 + 60; ++y)
            for (int x = 0; x < 120; ++x) {
                const uint32_t pa = Pixel(375 - 160 + x, y) & 0xFFFFFF, pb = Pixel(375 + 40 + x, y) & 0xFFFFFF;
                inks.a += pa != 0;
                inks.b += pb != 0;
                inks.different += pa != pb;
            }
        return inks;
    }
};

TEST_F(FallbackDrawTest, DigitsOfAFontWithoutThemAreRealDigits) {
    UseFont(kNoDigitsFont);
    const Inks inks = DrawPair("1", "8");
    EXPECT_GT(inks.a, 50);
    EXPECT_GT(inks.b, inks.a); // an 8 carries more ink than a 1; two boxes carry the same
    EXPECT_GT(inks.different, 100);
}

TEST_F(FallbackDrawTest, JapaneseWithALatinOnlyFontIsRealJapanese) {
    UseFont(kLatinOnlyFont);
    const Inks inks = DrawPair("あ", "一");
    EXPECT_GT(inks.b, 50);
    EXPECT_GT(inks.a, inks.b);
    EXPECT_GT(inks.different, 100);
}

// The app itself, on a system whose only Japanese font is Droid Sans Fallback (a
// fontconfig setup with only it and DejaVu), and with a Latin-only --font.
class FallbackRunTest : public ::testing::Test {
protected:
    sdltest::ProcessResult Run(std::vector<std::string> extraArgs, std::vector<std::string> env = {}) {
        const auto script = dir.Path() / "script.txt";
        std::ofstream(script) << "shot first.png\n";
        std::vector<std::string> args{"--headless", "--script", script.string(), "--out", (dir.Path() / "out").string(),
                                      "--scene", "FrontEndTestScene"}; // its texts hold kana, kanji and digits
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return sdltest::RunProcess(sdltest::SansuBinary(), args, dir.Path(), env);
    }
    testsupport::TempDir dir;
};

TEST_F(FallbackRunTest, DroidSansFallbackAsTheOnlyJapaneseFontGetsItsDigitsElsewhere) {
    const auto config = dir.Path() / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                          << "  <dir>" << std::filesystem::path(kNoDigitsFont).parent_path().string() << "</dir>\n"
                          << "  <dir>" << std::filesystem::path(kLatinOnlyFont).parent_path().string() << "</dir>\n"
                          << "  <cachedir>" << (dir.Path() / "cache").string() << "</cachedir>\n"
                          << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    const auto r = Run({}, {"FONTCONFIG_FILE=" + config.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("using 'Droid Sans Fallback'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("first '1' (U+0031), are drawn with '/usr/share/fonts/truetype/dejavu/"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("no installed font has"), std::string::npos) << r.err;
}

TEST_F(FallbackRunTest, ALatinOnlyFontGetsItsJapaneseElsewhere) {
    const auto r = Run({"--font", kLatinOnlyFont});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("are drawn with '"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("no installed font has"), std::string::npos) << r.err;
}

} // namespace
