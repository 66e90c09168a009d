/*
 * Runs the resource cache against a temporary assets folder holding tiny hand-written files. Each
 * test writes its files first, then asks for a resource by path and checks the returned pointer,
 * the file it maps to and the captured log. Repeated requests must give the same pointer, and a
 * repeated failure must not log again. The last test calls the PNG header reader directly, without
 * a cache.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "scene_fixture.h"

namespace {

class ResourcesTest : public scenetest::SceneFixture {
protected:
    std::shared_ptr<eng::RecordingAudioBackend> audio = std::make_shared<eng::RecordingAudioBackend>();
    eng::Resources& resources() {
        // Created on the first call and kept, so later calls in a test meet the entries that
        // earlier ones loaded. The audio member keeps the backend alive for the whole test.
        if (!m_resources) m_resources = std::make_unique<eng::Resources>(AssetsDir(), audio);
        return *m_resources;
    }

private:
    std::unique_ptr<eng::Resources> m_resources;
};

TEST_F(ResourcesTest, SpriteHasItsPngSizeAndIsLoadedOnce) {
    WritePng("Object/apple", 120, 80);
    const auto sprite = resources().LoadSprite("Object/apple");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 120);
    EXPECT_EQ(sprite->height, 80);
    EXPECT_EQ(sprite->resourcePath, "Object/apple");
    EXPECT_EQ(sprite->file, AssetsDir() / "sprites/Object/apple.png");
    // This compares pointers, not contents: the second request has to return the same shared
    // sprite.
    EXPECT_EQ(resources().LoadSprite("Object/apple"), sprite);
    EXPECT_EQ(resources().LoadedSprites().size(), 1u);
}

TEST_F(ResourcesTest, MissingOrBrokenResourceLogsOneLinePerPathAndGivesNull) {
    WriteFile("sprites/UI/fake.png", "GIF89a not a png at all");
    eng::LogCapture log;
    // Three rounds over four bad paths make twelve failing calls but only four log lines, so a
    // failure has to be remembered for its path.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(resources().LoadSprite("UI/none"), nullptr);
        EXPECT_EQ(resources().LoadSprite("UI/fake"), nullptr);
        EXPECT_EQ(resources().LoadClip("Raw/none"), nullptr);
        EXPECT_EQ(resources().LoadTemplateData("Prefabs/none"), nullptr);
    }
    EXPECT_EQ(log.Count("missing sprite 'UI/none'"), 1);
    EXPECT_EQ(log.Count("sprite 'UI/fake' is not a PNG file"), 1);
    EXPECT_EQ(log.Count("missing sound 'Raw/none'"), 1);
    EXPECT_EQ(log.Count("missing template 'Prefabs/none'"), 1);
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRefused) {
    WritePng("inside", 4, 4);
    WriteFile("templates/ok.json", R"({"root": {"name": "ok"}})");
    eng::LogCapture log;
    // Followed literally, this path leads back to the sprite just written. The null therefore
    // comes from refusing the path, not from a missing file; the plain name loads below.
    EXPECT_EQ(resources().LoadSprite("../sprites/inside"), nullptr);
    EXPECT_EQ(resources().LoadSprite("/etc/passwd"), nullptr);
    EXPECT_EQ(resources().LoadClip("Raw/../../secret"), nullptr);
    EXPECT_EQ(resources().LoadTemplateData("Prefabs/../templates/ok"), nullptr);
    EXPECT_EQ(resources().LoadTemplateData("ok"), nullptr); // not "Prefabs/NAME"
    EXPECT_EQ(log.Lines().size(), 5u) << scenetest::Joined(log.Lines());
    EXPECT_NE(resources().LoadSprite("inside"), nullptr);
}

TEST_F(ResourcesTest, ClipComesFromTheAudioBackendOggFirstThenWav) {
    WriteFile("sounds/Raw/ok.wav", "RIFF");
    WriteFile("sounds/Raw/both.ogg", "OggS");
    WriteFile("sounds/Raw/both.wav", "RIFF");
    const auto wav = resources().LoadClip("Raw/ok");
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->resourcePath, "Raw/ok");
    EXPECT_EQ(wav->file, (AssetsDir() / "sounds/Raw/ok.wav").string());
    EXPECT_EQ(resources().LoadClip("Raw/ok"), wav);
    // Both formats exist under this name, so the result shows which one is preferred.
    const auto both = resources().LoadClip("Raw/both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->file, (AssetsDir() / "sounds/Raw/both.ogg").string());
}

TEST_F(ResourcesTest, ClipWithoutAudioBackendIsNullWithALogLine) {
    WriteFile("sounds/Raw/ok.ogg", "OggS");
    // An empty weak_ptr locks to null. The clip's file does exist, which leaves the absent backend
    // as the only reason for failure.
    eng::Resources orphan(AssetsDir(), std::weak_ptr<eng::AudioBackend>());
    eng::LogCapture log;
    EXPECT_EQ(orphan.LoadClip("Raw/ok"), nullptr);
    EXPECT_EQ(log.Count("no audio backend"), 1);
}

TEST_F(ResourcesTest, TemplateDataIsParsedOnceAndShared) {
    WriteTemplate("StarRow", R"({"root": {"name": "StarRow"}})");
    const auto first = resources().LoadTemplateData("Prefabs/StarRow");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["root"]["name"], "StarRow");
    EXPECT_EQ(resources().LoadTemplateData("Prefabs/StarRow"), first);
    EXPECT_EQ(resources().TemplateFile("Prefabs/StarRow"), AssetsDir() / "templates/StarRow.json");
    EXPECT_EQ(resources().SceneFile("StartScene"), AssetsDir() / "scenes/StartScene.json");
}

TEST_F(ResourcesTest, BrokenTemplateNamesFileAndLine) {
    WriteTemplate("Broken", "{\n  \"root\": {\"name\": \"x\",}\n}");
    std::string error;
    eng::LogCapture log;
    EXPECT_EQ(resources().LoadTemplateData("Prefabs/Broken", &error), nullptr);
    EXPECT_TRUE(log.Lines().empty()); // the caller reports it
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find("byte"), std::string::npos) << error;
    // Without an error string the failure goes to the log, even though the same path has already
    // failed quietly above.
    EXPECT_EQ(resources().LoadTemplateData("Prefabs/Broken"), nullptr);
    EXPECT_EQ(log.Count("Broken.json"), 1);
}

TEST(ResourcesPng, ReadsTheHeaderAndRefusesOtherFiles) {
    testsupport::TempDir dir;
    // The temporary stream is destroyed at the end of its statement, so the bytes are flushed and
    // the file closed before its path is returned.
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir.Path() / name, std::ios::binary) << bytes;
        return dir.Path() / name;
    };
    // Eight signature bytes, then chunk length, IHDR, width and height at four bytes each: 24 in
    // all. The numbers are big-endian, so 02 EE is 750 and 05 36 is 1334. The explicit length 16
    // keeps the zero bytes, at which a plain literal would end.
    std::string png = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\x02\xee\0\0\x05\x36", 16);
    int w = 0, h = 0;
    EXPECT_TRUE(eng::ReadPngSize(write("a.png", png), w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    // Twenty bytes end right after the width, so the height is missing.
    EXPECT_FALSE(eng::ReadPngSize(write("short.png", png.substr(0, 20)), w, h));
    EXPECT_FALSE(eng::ReadPngSize(write("jpeg.png", "\xff\xd8\xff\xe0" + std::string(30, '\0')), w, h));
    std::string zero = png;
    // Bytes 16 to 19 hold the width; a size of zero is refused although the rest of the header is
    // intact.
    zero.replace(16, 4, std::string(4, '\0'));
    EXPECT_FALSE(eng::ReadPngSize(write("zero.png", zero), w, h));
    EXPECT_FALSE(eng::ReadPngSize(dir.Path() / "absent.png", w, h));
}

} // namespace
