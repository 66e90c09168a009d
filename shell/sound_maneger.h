#pragma once
// Short sounds: effects (clicks, right and wrong answers, sparkle, fanfare, swish, boing,
// warning) on one source and spoken numbers on another. Lives on the persistent object
// "SoundManager", made by the first Instance() call.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace eng {
class AudioSource;
struct AudioClip;
} // namespace eng

namespace sansu {

class CSoundManeger : public eng::Component {
public:
    CSoundManeger();

    // The live player: cached, else found among the loaded objects, else created with
    // its effects source and number-voice source (persistent).
    static CSoundManeger* Instance();

    // Binds the two audio sources and loads every clip. Runs when the player is made;
    // a player found in a scene runs it on first use.
    void Init();

    void PlayOk();
    void PlayWrong1();
    void PlayKira1();
    void PlayNextStage();
    void PlayChangeScreen();
    void PlayBoing();
    void PlayWarning();
    // 1, 2 or 3: the three click sounds at volume 0.3; any other number plays nothing.
    void PlayClick(int nNumber);

    // Speaks a number; the unit digit of a two-part number follows by itself later, and
    // a new number drops a unit digit still waiting.
    void PlaySound(int nNumber);
    // The preparation step of PlaySound: cuts the number voice while an effect sounds and
    // drops the pending unit digit.
    void NumberIsPlay();
    // Target of the pending delayed call: speaks m_nPlayNumber.
    void DelayPlayNumberSound();

private:
    void EnsureInit();
    void PlayEffect(const std::shared_ptr<eng::AudioClip>& clip, float volumeScale = 1.0f);
    void PlayNumberClip(const std::shared_ptr<eng::AudioClip>& clip);
    // Speaks `rest` after `delay` seconds (replacing m_DelayTween).
    void SpeakLater(int rest, float delay);
    const std::shared_ptr<eng::AudioClip>& DigitClip(int digit) const;

    static eng::Handle<CSoundManeger> m_SoundManager;

    eng::Handle<eng::AudioSource> m_AS;        // effects
    eng::Handle<eng::AudioSource> m_ASNumber;  // spoken numbers
    std::shared_ptr<eng::AudioClip> m_AC0, m_AC1, m_AC2, m_AC3, m_AC4, m_AC5, m_AC6, m_AC7, m_AC8, m_AC9;
    std::shared_ptr<eng::AudioClip> m_AC10, m_AC10_1, m_AC20, m_AC20_1, m_AC30, m_AC40, m_AC50, m_AC50_1;
    std::shared_ptr<eng::AudioClip> m_AC60, m_AC60_1, m_AC70, m_AC80, m_AC80_1, m_AC90, m_AC100;
    std::shared_ptr<eng::AudioClip> m_Magical_1, m_OK, m_Wrong_1, m_NextStage;
    std::shared_ptr<eng::AudioClip> m_Click1, m_Click2, m_Click3;
    std::shared_ptr<eng::AudioClip> m_ChangeScreen, m_Boing, m_Warning;
    int m_nPlayNumber = 0;
    eng::TweenHandle m_DelayTween;
    bool m_bInitDone = false;
};

} // namespace sansu
