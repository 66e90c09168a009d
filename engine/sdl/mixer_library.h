#pragma once
// SDL_mixer's functions, loaded when the first sound device opens rather than with the
// program: the library and its codecs pull in some twenty more shared libraries, which
// every start would pay for, and scripted runs never play a sound.
#include <SDL_mixer.h>

#include <string>

namespace eng::sdl {

struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;

    // The process's copy, loaded on first use (from any thread) and never unloaded; null
    // when the library or one of its functions cannot be found, with the reason in `error`.
    static const MixerLibrary* Get(std::string* error = nullptr);
};

} // namespace eng::sdl
