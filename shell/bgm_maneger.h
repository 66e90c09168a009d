#pragma once
// The looping music: "Raw/bgm1" in the main menu, "Raw/bgm2" in the exercise scenes, with
// fade-in and fade-out. Lives on the persistent object "BGMManager", made on first use.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class AudioSource;
struct AudioClip;
} // namespace eng

namespace sansu {

class CBGMManeger : public eng::Component {
public:
    CBGMManeger();

    // The live player: cached, else found among the loaded objects, else created with its
    // looping source (persistent).
    static CBGMManeger* Instance();

    // 1 selects the menu music; any other number the exercise music. Does not play.
    void SetClip(int nNumber);
    // Plays the selected clip from its start, rising from 0 to fVolume over fTime (in-quad).
    void PlayFadeIn(float fVolume, float fTime);
    // Falls from the last fade-in's volume to 0 over fTime, then stops.
    void VolumeFadeOut(float fTime);
    void VolumeFadeOutComplete();

    // The target volume of the last fade-in (0 after set-up).
    float m_Volume = 0.0f;

private:
    // Binds the source and loads both tracks. Runs when the player is made; a player found
    // in a scene runs it on first use.
    void SetUp();
    void EnsureSetUp();

    static eng::Handle<CBGMManeger> m_BGMManager;

    eng::Handle<eng::AudioSource> m_AS;
    std::shared_ptr<eng::AudioClip> m_BGM1;
    std::shared_ptr<eng::AudioClip> m_BGM2;
    bool m_bSetUpDone = false;
};

} // namespace sansu
