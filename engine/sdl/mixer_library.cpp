#include "engine/sdl/mixer_library.h"

#include <dlfcn.h>

#include <mutex>

namespace eng::sdl {
namespace {

// The library's run-time name, the one a program linked against it would load.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    MixerLibrary library;
    std::string error;
    bool ok = false;
};

template <typename F>
bool Bind(void* handle, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    if (!function && error.empty()) error = std::string(kLibraryName) + " has no " + name;
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = why ? why : std::string("cannot load ") + kLibraryName;
        return loaded;
    }
    MixerLibrary& m = loaded.library;
    std::string& e = loaded.error;
    // Every function is looked up, so the first one missing is the one named.
    loaded.ok = Bind(handle, "Mix_Init", m.Init, e) & Bind(handle, "Mix_Quit", m.Quit, e) &
                Bind(handle, "Mix_OpenAudio", m.OpenAudio, e) & Bind(handle, "Mix_CloseAudio", m.CloseAudio, e) &
                Bind(handle, "Mix_QuerySpec", m.QuerySpec, e) &
                Bind(handle, "Mix_AllocateChannels", m.AllocateChannels, e) & Bind(handle, "Mix_Volume", m.Volume, e) &
                Bind(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed, e) &
                Bind(handle, "Mix_HaltChannel", m.HaltChannel, e) & Bind(handle, "Mix_Playing", m.Playing, e) &
                Bind(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW, e) & Bind(handle, "Mix_FreeChunk", m.FreeChunk, e);
    return loaded; // the handle stays open for the life of the process
}

} // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    static const Loaded loaded = Load(); // thread-safe, once
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

} // namespace eng::sdl
