#pragma once
// Scripted runs of the real menu scenes: a headless game app on the real assets with a
// store prepared before the first scene loads, and helpers to tap objects by path and to
// read what the menus show and store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/headless/headless_app.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/services/date_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/common_dialgo_box.h"
#include "shell/level_catalogue.h"
#include "support/fixture_assets.h"
#include "support/game_app.h"

namespace menutest {

using Prefs = std::map<std::string, int>;

// The main menu's counter: `cleared` out of every content of the level catalogue ("4/41").
inline std::string ClearedCounterText(int cleared) {
    return std::to_string(cleared) + "/" + std::to_string(sansu::LevelCatalogue::TotalContentCount());
}

class MenuTest : public ::testing::Test {
protected:
    // Starts the app on `scene` with the integer keys of `prefs` (and the string keys of
    // `strings`) in its store.
    void Open(const std::string& scene, const Prefs& prefs = {},
              const std::map<std::string, std::string>& strings = {}, int64_t startUtcTicks = 0) {
        eng::HeadlessOptions options;
        // Only the three menu scenes: every exercise scene is missing here, whichever are
        // built, so the tests of a failed scene change stay true.
        if (!m_assets) {
            m_assets = std::make_unique<testsupport::FixtureAssets>();
            for (const char* menu : {"StartScene", "MainMenuScene", "SubMenuScene"}) m_assets->CopyRealScene(menu);
        }
        options.assetsDir = m_assets->Dir();
        auto store = eng::PrefStore::InMemory();
        for (const auto& [key, value] : prefs) store->SetInt(key, value);
        for (const auto& [key, value] : strings) store->SetString(key, value);
        options.prefs = std::move(store);
        options.startUtcTicks = startUtcTicks;
        options.screenPixels = m_screenPixels;
        m_app = std::make_unique<eng::HeadlessApp>(testsupport::GameOptions(std::move(options)));
        ASSERT_TRUE(m_app->LoadScene(scene)) << "cannot load " << scene;
        m_app->Frame();
    }

    eng::HeadlessApp& app() { return *m_app; }
    eng::Runtime& rt() { return m_app->runtime(); }
    eng::PrefStore& prefs() { return m_app->prefs(); }
    std::string Scene() { return rt().ActiveSceneName(); }

    // "Name" or "Name/child/path" (the first object of that name, then a child path).
    eng::GameObject* Obj(std::string_view path) {
        const size_t slash = path.find('/');
        eng::GameObject* first = rt().Find(path.substr(0, slash));
        if (!first || slash == std::string_view::npos) return first;
        return first->ResolvePath(path.substr(slash + 1));
    }

    // Taps the centre of the object at `path`; false (and no tap) when it is missing, false
    // (after the tap) when something else is hit there: it is hidden or covered.
    bool TapPath(std::string_view path) {
        eng::GameObject* object = Obj(path);
        if (!object) {
            ADD_FAILURE() << "no object at " << path;
            return false;
        }
        const eng::Vec2 centre = m_app->CentreOf(*object);
        eng::GameObject* hit = rt().input().HitTest(m_app->ToPixel(centre));
        bool reached = false;
        for (eng::GameObject* o = hit; o && !reached; o = o->parent()) reached = o == object;
        for (eng::GameObject* o = object; o && !reached; o = o->parent()) reached = o == hit;
        m_app->TapAt(centre);
        return reached;
    }

    // Taps and waits for the 0.2 s press animation to end.
    bool Press(std::string_view path) {
        const bool reached = TapPath(path);
        m_app->Wait(0.25f);
        return reached;
    }

    // The whole screen's taps go to the message box's buttons.
    void Answer(bool yes) {
        ASSERT_TRUE(TapPath(yes ? "MessageBox/Window/Buttons/Pair/YesButton" : "MessageBox/Window/Buttons/Pair/NoButton"));
        m_app->Wait(0.5f);
    }

    std::string TextAt(std::string_view path) {
        eng::GameObject* object = Obj(path);
        auto* text = object ? object->GetComponentInChildren<eng::Text>() : nullptr;
        return text ? text->text() : std::string("<no text at ") + std::string(path) + ">";
    }

    eng::Vec3 Scale(std::string_view path) {
        eng::GameObject* object = Obj(path);
        return object ? object->transform().localScale() : eng::Vec3{-1, -1, -1};
    }
    bool Shown(std::string_view path) {
        const eng::Vec3 s = Scale(path);
        return s.x != 0 && s.y != 0 && s.x > 0;
    }
    eng::Vec3 Pos(std::string_view path) {
        eng::GameObject* object = Obj(path);
        return object ? object->transform().position() : eng::Vec3{-9999, -9999, -9999};
    }

    bool BoxOpen() {
        auto* box = rt().FindObjectOfType<sansu::CCommonDialgoBox>();
        return box && box->m_nDialogType != 0;
    }
    std::string BoxTitle() { return TextAt("MessageBox/Window/Title"); }
    std::string BoxMessage() { return TextAt("MessageBox/Window/Message"); }

    // Clips played since the app started (or since the last ClearSounds).
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& e : m_app->audio().Plays()) clips.push_back(e.clip);
        return clips;
    }
    int CountSound(const std::string& clip) {
        int n = 0;
        for (const auto& c : Sounds()) n += c == clip;
        return n;
    }
    void ClearSounds() { m_app->audio().ClearEvents(); }

    int Pref(const std::string& key, int absent = -12345) { return prefs().GetInt(key, absent); }

    int Loads(const std::string& scene) {
        int n = 0;
        for (const auto& s : rt().SceneLoadHistory()) n += s == scene;
        return n;
    }

    std::unique_ptr<testsupport::FixtureAssets> m_assets;
    std::unique_ptr<eng::HeadlessApp> m_app;
    eng::Vec2 m_screenPixels = eng::kReferenceResolution; // the window's size for the next Open
};

// Ticks of a local date and time in Japan (UTC+9, the headless default offset).
inline int64_t JapanTicks(int year, int month, int day, int hour = 0, int minute = 0) {
    return eng::TicksFromCivil(year, month, day, hour, minute) - int64_t{9} * 3600 * eng::kTicksPerSecond;
}

} // namespace menutest
