// The windowed app: window sizing, input translation, a real run on SDL's dummy video
// and audio drivers (no display needed) that quits cleanly, and a clear failure when
// there is no display at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/sdl/input_bridge.h"
#include "engine/sdl/window_app.h"
#include "sdl/process_support.h"
#include "support/fixture_assets.h"

namespace {

using eng::Vec2;
using eng::sdl::InputBridge;

// Covers each limit in turn: no limit, height, width, a display size that is not known (0 x 0,
// which must still give a window with some area), and the minimum size, which wins over the fitted
// one.
TEST(WindowSizeTest, PortraitWindowFitsTheDisplay) {
    const auto large = eng::sdl::FitWindowToDisplay(3840, 2160); // room to spare: the reference size
    EXPECT_EQ(large.width, 750);
    EXPECT_EQ(large.height, 1334);
    const auto small = eng::sdl::FitWindowToDisplay(1366, 768);
    EXPECT_LE(small.height, 768);
    // The cast matters: in integers, width / height of a portrait window would be 0. The tolerance
    // leaves room for rounding to whole pixels; at a height near 700 one pixel of width moves the
    // ratio by about 0.0014.
    EXPECT_NEAR(static_cast<float>(small.width) / small.height, 750.0f / 1334.0f, 0.005f);
    const auto narrow = eng::sdl::FitWindowToDisplay(400, 2000);
    EXPECT_LE(narrow.width, 400);
    const auto unknown = eng::sdl::FitWindowToDisplay(0, 0);
    EXPECT_GT(unknown.width, 0);
    EXPECT_GT(unknown.height, 0);
    const auto tiny = eng::sdl::FitWindowToDisplay(320, 480); // never below the smallest usable window
    EXPECT_EQ(tiny.width, eng::sdl::kMinimumWindowSize.width);
    EXPECT_EQ(tiny.height, eng::sdl::kMinimumWindowSize.height);
}

// Remembers whether the back key was seen in an update.
class BackWatcher : public eng::Component {
public:
    // The key is asked for during an update and the answer is latched, so a test can look at it
    // after Step has returned. It stays true until the test clears it.
    void Update() override { seen = seen || runtime().input().BackKeyWentDown(); }
    bool seen = false;
};

class InputBridgeTest : public ::testing::Test {
protected:
    // The runtime has to exist before input() or Send is used, and the sizes must be set before an
    // event is translated. They make two pixels to the point in both directions.
    void SetUp() override {
        eng::RuntimeOptions options;
        options.screenPixels = {750, 1334};
        runtime = std::make_unique<eng::Runtime>(std::move(options));
        // A high-DPI window: 375 x 667 points, 750 x 1334 pixels.
        bridge.SetSizes({375, 667}, {750, 1334});
    }
    eng::Input& input() { return runtime->input(); }
    // Tests follow this with a Step before they read the pointer or the back key; the outcome is
    // available at once.
    InputBridge::Outcome Send(SDL_Event e) { return bridge.Handle(e, input()); }
    // SDL_Event is a union, so the fields filled in must be those that belong to the type: motion
    // for a move, button for a press or release. `which` names the device; SDL_TOUCH_MOUSEID there
    // marks a mouse event that SDL made from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in points, so the
    // two-to-one scale of the mouse does not apply to them.
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.fingerId = id;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }

    std::unique_ptr<eng::Runtime> runtime;
    InputBridge bridge;
};

// With two pixels to the point, (100, 200) becomes (200, 400) and the move to (150, 210) becomes
// (300, 420).
TEST_F(InputBridgeTest, MousePointsBecomeDrawablePixels) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    runtime->Step(1.0f / 60);
    EXPECT_TRUE(input().PointerHeld());
    EXPECT_EQ(input().PointerPosition(), (Vec2{200, 400}));
    Send(Mouse(SDL_MOUSEMOTION, 150, 210));
    runtime->Step(1.0f / 60);
    EXPECT_EQ(input().PointerPosition(), (Vec2{300, 420}));
    Send(Mouse(SDL_MOUSEBUTTONUP, 150, 210));
    runtime->Step(1.0f / 60);
    EXPECT_FALSE(input().PointerHeld());
}

// Finger 7 stays the pointer until it lifts: 0.5 x 750 = 375 and 0.25 x 1334 = 333.5. The mouse
// copy at (187, 166) would give (374, 332), so the exact comparison also shows that it did not
// move the pointer. Finger 8 is ignored both going down and coming up, so its release does not end
// the press of finger 7.
TEST_F(InputBridgeTest, FirstFingerPointsAndTouchMouseCopiesAreIgnored) {
    EXPECT_EQ(Send(Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 7)), InputBridge::Outcome::Handled);
    EXPECT_EQ(Send(Mouse(SDL_MOUSEBUTTONDOWN, 187, 166, SDL_TOUCH_MOUSEID)), InputBridge::Outcome::Ignored);
    EXPECT_EQ(Send(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 8)), InputBridge::Outcome::Ignored); // a second finger
    runtime->Step(1.0f / 60);
    EXPECT_TRUE(input().PointerHeld());
    EXPECT_EQ(input().PointerPosition(), (Vec2{375, 333.5f}));
    EXPECT_EQ(Send(Finger(SDL_FINGERUP, 0.9f, 0.9f, 8)), InputBridge::Outcome::Ignored);
    EXPECT_EQ(Send(Finger(SDL_FINGERUP, 0.5f, 0.5f, 7)), InputBridge::Outcome::Handled);
    runtime->Step(1.0f / 60);
    EXPECT_FALSE(input().PointerHeld());
}

TEST_F(InputBridgeTest, EscapeAndAndroidBackAreTheBackKey) {
    auto* watcher = runtime->CreateObject("Watcher").AddComponent<BackWatcher>();
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        // The flag is latched, so without this reset the second key would pass on the strength of
        // the first.
        watcher->seen = false;
        EXPECT_EQ(Send(Key(key)), InputBridge::Outcome::Handled);
        runtime->Step(1.0f / 60);
        EXPECT_TRUE(watcher->seen) << key;
    }
    watcher->seen = false;
    EXPECT_EQ(Send(Key(SDLK_SPACE)), InputBridge::Outcome::Ignored);
    runtime->Step(1.0f / 60);
    EXPECT_FALSE(watcher->seen);
}

// No button-up is sent: the focus event alone has to end the press, since the release may happen
// over another window and not be reported to this one.
TEST_F(InputBridgeTest, LosingFocusReleasesAHeldPointer) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    runtime->Step(1.0f / 60);
    EXPECT_FALSE(input().PointerHeld());
}

// A quit event and the close button of the window both end in Quit; a change of size is a separate
// outcome, which lets the caller react to it.
TEST_F(InputBridgeTest, WindowCloseQuitsAndResizeIsReported) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_EQ(Send(e), InputBridge::Outcome::Quit);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(Send(e), InputBridge::Outcome::Quit);
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(Send(e), InputBridge::Outcome::Resized);
}

TEST(WindowRunTest, OpensTheTestSceneAndQuitsCleanly) {
    const auto binary = sdltest::SansuBinary();
    // Stops here if the app is not built, so that the failure names the cause instead of showing
    // up as a bad exit code.
    ASSERT_TRUE(std::filesystem::exists(binary)) << "build the app first: " << binary;
    testsupport::TempDir dir;
    const auto r = sdltest::RunThenInterrupt(
        binary, {"--scene", "FrontEndTestScene", "--data-dir", (dir.Path() / "data").string()}, dir.Path(),
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, "renderer: ", 500);
    // The run is ended by an interrupt, which the app must treat as a normal quit and return 0.
    // The checks after it read the error output: the renderer line shows that start-up got that
    // far, and the search for "error" is case-sensitive and matches anywhere in the text.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("renderer: "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("no icon"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data")); // the progress store's folder
}

TEST(WindowRunTest, WithoutADisplayItSaysSoAndExits) {
    testsupport::TempDir dir;
    // Wayland clients look for their socket in XDG_RUNTIME_DIR, so pointing it at a new, empty
    // folder keeps the app from finding the session of the machine that runs the test.
    const auto runtimeDir = dir.Path() / "runtime"; // no display server's socket in it
    std::filesystem::create_directories(runtimeDir);
    const auto r = sdltest::RunThenInterrupt(
        sdltest::SansuBinary(), {"--scene", "FrontEndTestScene", "--data-dir", (dir.Path() / "data").string()},
        dir.Path(),
        {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR=" + runtimeDir.string(),
         "SDL_AUDIODRIVER=dummy"},
        "renderer: ", 200); // a window that opens anyway is interrupted: exit 0
    // Code 1 separates giving up from a window that did open, which would be interrupted and
    // return 0. The dummy audio driver keeps a machine without sound from being a second cause of
    // failure.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("no usable display"), std::string::npos) << r.err;
}

} // namespace
