/*
 * Brings SDL up and down around a count of sessions. SDL_Init and IMG_Init run when no session is
 * counted, and IMG_Quit and SDL_Quit when the count returns to zero, while subsystems and SDL_ttf
 * keep their own counts of starts and stops. The count is a plain int, so start and end sessions
 * on one thread.
 */
#include "engine/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace eng::sdl {
namespace {
int g_sessions = 0;
} // namespace

std::unique_ptr<SdlSession> SdlSession::Start(uint32_t subsystems, std::string* error) {
    std::unique_ptr<SdlSession> session(new SdlSession());
    session->m_subsystems = subsystems;
    uint32_t flags = 0;
    if (subsystems & kVideo) flags |= SDL_INIT_VIDEO;
    if (subsystems & kEvents) flags |= SDL_INIT_EVENTS;
    // Audio is started by the audio backend, which may fall back to silence.
    if (g_sessions == 0 && SDL_Init(0) != 0) {
        if (error) *error = std::string("SDL_Init: ") + SDL_GetError();
        return nullptr;
    }
    if (flags && SDL_InitSubSystem(flags) != 0) {
        if (error) *error = std::string("SDL_InitSubSystem: ") + SDL_GetError();
        if (g_sessions == 0) SDL_Quit();
        return nullptr;
    }
    // Holds what SDL was asked for, not what the caller passed: kAudio adds no flag here. The
    // destructor hands back exactly these.
    session->m_sdlFlags = flags;
    if (TTF_Init() != 0) {
        if (error) *error = std::string("TTF_Init: ") + TTF_GetError();
        if (flags) SDL_QuitSubSystem(flags);
        if (g_sessions == 0) SDL_Quit();
        return nullptr;
    }
    if (g_sessions == 0) IMG_Init(IMG_INIT_PNG); // PNG support is built in; this only preloads it
    ++g_sessions;
    return session;
}

SdlSession::~SdlSession() {
    TTF_Quit();
    if (m_sdlFlags) SDL_QuitSubSystem(m_sdlFlags);
    if (--g_sessions == 0) {
        IMG_Quit();
        SDL_Quit();
    }
}

} // namespace eng::sdl
