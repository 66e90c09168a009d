#pragma once
// A temporary assets folder that a test fills with scene, template and sprite files, a
// runtime over it with a few test components registered, and small helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_loader.h"
#include "support/fixture_assets.h"

namespace scenetest {

// Reads a number and a label, and notes what it saw when it woke.
class Probe : public eng::Component {
public:
    void ReadFields(eng::FieldReader& reader) override {
        reader.Read("number", number);
        reader.Read("label", label);
        reader.Read("watch", watch);
    }
    void Awake() override {
        ++awakeCount;
        parentAtAwake = gameObject().parent() ? gameObject().parent()->name() : "";
        watchedFoundAtAwake = !watch.empty() && runtime().Find(watch) != nullptr;
    }
    int number = 0;
    std::string label;
    std::string watch; // an object name looked up in Awake
    int awakeCount = 0;
    std::string parentAtAwake;
    bool watchedFoundAtAwake = false;
};

// Declares the objects and child paths given in its fields.
class NeedsObjects : public eng::Component {
public:
    void ReadFields(eng::FieldReader& reader) override {
        reader.Read("objects", objects);
        reader.Read("childPaths", childPaths);
    }
    void DeclareContract(eng::SceneContract& contract) const override {
        for (const auto& name : objects) contract.Object(name);
        for (const auto& path : childPaths) contract.ChildPath(path);
    }
    std::vector<std::string> objects, childPaths;
};

// A component whose field reading throws (a faulty ReadFields must not crash a load).
class Throws : public eng::Component {
public:
    void ReadFields(eng::FieldReader&) override { throw std::runtime_error("bad value"); }
};

inline std::shared_ptr<eng::ComponentRegistry> TestRegistry() {
    auto registry = eng::ComponentRegistry::WithEngineComponents();
    registry->Register<Probe>("Probe");
    registry->Register<NeedsObjects>("NeedsObjects");
    registry->Register<Throws>("Throws");
    // One class under a scene-family name, as the app's families register theirs.
    registry->Register<Probe>("CMenu4_2ContentsSceneEventScript");
    return registry;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

class SceneFixture : public ::testing::Test {
protected:
    void WriteFile(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path file = m_dir.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    void WriteScene(const std::string& name, const std::string& json) { WriteFile("scenes/" + name + ".json", json); }
    void WriteTemplate(const std::string& name, const std::string& json) {
        WriteFile("templates/" + name + ".json", json);
    }
    // A PNG header of the given size (all that the resource cache reads).
    void WritePng(const std::string& resourcePath, int width, int height) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
        for (int value : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
        bytes += std::string("\x08\x06\0\0\0", 5);
        WriteFile("sprites/" + resourcePath + ".png", bytes);
    }

    const std::filesystem::path& AssetsDir() const { return m_dir.Path(); }

    eng::Runtime& runtime() {
        if (!m_runtime) {
            eng::RuntimeOptions options;
            options.assetsDir = m_dir.Path();
            options.clock = eng::Clock::Manual(0);
            options.registry = TestRegistry();
            m_runtime = std::make_unique<eng::Runtime>(std::move(options));
        }
        return *m_runtime;
    }
    eng::SceneLoader& loader() { return runtime().sceneLoader(); }

    // Builds a scene (not awake) into `roots`, expecting success.
    std::vector<std::shared_ptr<eng::GameObject>> BuildOk(const std::string& sceneName) {
        std::vector<std::shared_ptr<eng::GameObject>> roots;
        const eng::LoadResult result = loader().BuildScene(sceneName, roots);
        EXPECT_TRUE(result.ok) << Joined(result.errors);
        return roots;
    }
    // The errors of a scene that must fail to build.
    std::vector<std::string> BuildErrors(const std::string& sceneName) {
        std::vector<std::shared_ptr<eng::GameObject>> roots;
        const eng::LoadResult result = loader().BuildScene(sceneName, roots);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(roots.empty());
        EXPECT_FALSE(result.errors.empty());
        return result.errors;
    }

private:
    testsupport::TempDir m_dir;
    std::unique_ptr<eng::Runtime> m_runtime;
};

} // namespace scenetest
