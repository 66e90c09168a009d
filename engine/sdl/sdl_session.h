#pragma once
// Starts and stops SDL and its image and font libraries. Sessions may overlap (tests);
// the libraries are shut down when the last one ends.
#include <cstdint>
#include <memory>
#include <string>

namespace eng::sdl {

class SdlSession {
public:
    enum Subsystem : uint32_t { kNone = 0, kVideo = 1, kAudio = 2, kEvents = 4 };

    // Null, with the reason in `error`, when SDL or a library cannot start.
    static std::unique_ptr<SdlSession> Start(uint32_t subsystems, std::string* error = nullptr);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool HasVideo() const { return m_sdlFlags != 0 && (m_subsystems & kVideo); }

private:
    SdlSession() = default;
    uint32_t m_subsystems = 0;
    uint32_t m_sdlFlags = 0;
};

} // namespace eng::sdl
