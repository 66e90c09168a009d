/*
 * Plays sound effects and speaks numbers, using one audio source for each. Instance finds or
 * creates the player, and the sources and clips are bound once, on creation or at first use. A
 * number is spoken in parts: PlaySound plays the leading clip, stores the rest and sets a delayed
 * call that enters PlaySound again with that rest. Only one rest can be pending, so each new
 * number first cancels the one before.
 */
#include "shell/sound_maneger.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"

namespace sansu {

eng::Handle<CSoundManeger> CSoundManeger::m_SoundManager;

namespace {

constexpr float kClickVolumeScale = 0.3f;
constexpr float kHundredDelay = 0.5f;
// Pause before the unit digit, by the tens digit (index 1-9). The teens wait 0.62 s.
constexpr float kUnitDigitDelay[10] = {0.0f, 0.62f, 0.7f, 0.8f, 0.75f, 0.7f, 0.8f, 0.7f, 0.8f, 0.8f};

} // namespace

CSoundManeger::CSoundManeger() {
    RegisterMethod("DelayPlayNumberSound", [this] { DelayPlayNumberSound(); });
}

// Tries the remembered player, then one already in the scene, and creates one only when both fail,
// so that a player placed in a scene is not doubled.
CSoundManeger* CSoundManeger::Instance() {
    if (auto* live = m_SoundManager.Get()) return live;
    if (auto* found = eng::FindObjectOfType<CSoundManeger>()) {
        m_SoundManager = found->HandleAs<CSoundManeger>();
        return found; // binds its sources and clips on first use
    }
    eng::GameObject& object = eng::Current().CreateObject("SoundManager");
    // Both sources must exist before Init runs, because Init collects them from the object.
    for (int i = 0; i < 2; ++i) object.AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    auto* player = object.AddComponent<CSoundManeger>();
    m_SoundManager = player->HandleAs<CSoundManeger>();
    player->Init();
    // Keeps the created player across scene changes, so its clips are not loaded again for each
    // scene.
    eng::Current().MarkPersistent(object);
    return player;
}

void CSoundManeger::Init() {
    m_bInitDone = true;
    m_DelayTween = {};
    const auto sources = gameObject().GetComponents<eng::AudioSource>();
    // The order of the components decides their roles: the first source plays effects, the second
    // numbers. With a single source, effects still sound and numbers are silent.
    m_AS = sources.size() > 0 ? sources[0]->HandleAs<eng::AudioSource>() : eng::Handle<eng::AudioSource>();
    m_ASNumber = sources.size() > 1 ? sources[1]->HandleAs<eng::AudioSource>() : eng::Handle<eng::AudioSource>();
    if (sources.size() < 2)
        eng::LogError("CSoundManeger: '" + gameObject().name() +
                      "' needs two audio sources (effects, then numbers); the missing ones stay silent");

    auto& resources = runtime().resources();
    auto load = [&](const char* path) { return resources.LoadClip(path); };
    m_AC0 = load("Raw/0");
    m_AC1 = load("Raw/1");
    m_AC2 = load("Raw/2");
    m_AC3 = load("Raw/3");
    m_AC4 = load("Raw/4");
    m_AC5 = load("Raw/5");
    m_AC6 = load("Raw/6");
    m_AC7 = load("Raw/7");
    m_AC8 = load("Raw/8");
    m_AC9 = load("Raw/9");
    m_AC10 = load("Raw/10");
    m_AC10_1 = load("Raw/10_1");
    m_AC20 = load("Raw/20");
    m_AC20_1 = load("Raw/20_1");
    m_AC30 = load("Raw/30");
    m_AC40 = load("Raw/40");
    m_AC50 = load("Raw/50");
    m_AC50_1 = load("Raw/50_1");
    m_AC60 = load("Raw/60");
    m_AC60_1 = load("Raw/60_1");
    m_AC70 = load("Raw/70");
    m_AC80 = load("Raw/80");
    m_AC80_1 = load("Raw/80_1");
    m_AC90 = load("Raw/90");
    m_AC100 = load("Raw/100");
    m_Magical_1 = load("Raw/kira");
    m_OK = load("Raw/ok");
    m_Wrong_1 = load("Raw/wrong1");
    m_NextStage = load("Raw/next_stage");
    m_Click1 = load("Raw/click1");
    m_Click2 = load("Raw/click2");
    m_Click3 = load("Raw/click3");
    m_ChangeScreen = load("Raw/changescreen");
    m_Boing = load("Raw/boing");
    m_Warning = load("Raw/warning");
}

void CSoundManeger::EnsureInit() {
    if (!m_bInitDone) Init();
}

// The clip comes in by reference to a member. On the very first call that member is still empty,
// and EnsureInit fills it before it is played; passing by value would hand over the empty pointer.
void CSoundManeger::PlayEffect(const std::shared_ptr<eng::AudioClip>& clip, float volumeScale) {
    EnsureInit();
    if (auto* source = m_AS.Get()) source->PlayOneShot(clip, volumeScale);
}

// Needs no EnsureInit, since PlaySound has already gone through NumberIsPlay.
void CSoundManeger::PlayNumberClip(const std::shared_ptr<eng::AudioClip>& clip) {
    if (auto* source = m_ASNumber.Get()) source->PlayOneShot(clip, 1.0f);
}

void CSoundManeger::PlayOk() { PlayEffect(m_OK); }
void CSoundManeger::PlayWrong1() { PlayEffect(m_Wrong_1); }
void CSoundManeger::PlayKira1() { PlayEffect(m_Magical_1); }
void CSoundManeger::PlayNextStage() { PlayEffect(m_NextStage); }
void CSoundManeger::PlayChangeScreen() { PlayEffect(m_ChangeScreen); }
void CSoundManeger::PlayBoing() { PlayEffect(m_Boing); }
void CSoundManeger::PlayWarning() { PlayEffect(m_Warning); }

// Clicks play at 0.3 of the effect volume; numbers other than 1 to 3 make no sound.
void CSoundManeger::PlayClick(int nNumber) {
    switch (nNumber) {
    case 1: PlayEffect(m_Click1, kClickVolumeScale); break;
    case 2: PlayEffect(m_Click2, kClickVolumeScale); break;
    case 3: PlayEffect(m_Click3, kClickVolumeScale); break;
    default: break;
    }
}

// The digit must be 0-9 and is not checked here; PlaySound passes only that range.
const std::shared_ptr<eng::AudioClip>& CSoundManeger::DigitClip(int digit) const {
    const std::shared_ptr<eng::AudioClip>* digits[10] = {&m_AC0, &m_AC1, &m_AC2, &m_AC3, &m_AC4,
                                                         &m_AC5, &m_AC6, &m_AC7, &m_AC8, &m_AC9};
    return *digits[digit];
}

void CSoundManeger::NumberIsPlay() {
    EnsureInit();
    const auto* effects = m_AS.Get();
    if (effects && effects->isPlaying())
        if (auto* numbers = m_ASNumber.Get()) numbers->Stop();
    // Drops the unspoken rest of the previous number: if 5 is requested within 0.7 s of 23, the 3
    // of 23 is not spoken.
    if (m_DelayTween.IsActive()) m_DelayTween.Kill();
    m_DelayTween = {};
}

// For 123 this plays the hundred clip and 0.5 s later enters again with 23, which plays the
// joining form of twenty; 0.7 s after that it enters with 3 and ends.
void CSoundManeger::PlaySound(int nNumber) {
    NumberIsPlay();
    // A negative number speaks nothing, but the pending rest has already been cancelled above.
    if (nNumber < 0) return;
    if (nNumber <= 9) {
        PlayNumberClip(DigitClip(nNumber));
        return;
    }
    if (nNumber <= 99) {
        const int tens = nNumber / 10;
        const int unit = nNumber % 10;
        // Plain tens words, and the joining forms said before a unit digit.
        const std::shared_ptr<eng::AudioClip>* plain[10] = {nullptr, &m_AC10, &m_AC20, &m_AC30, &m_AC40,
                                                            &m_AC50, &m_AC60, &m_AC70, &m_AC80, &m_AC90};
        // 30, 40, 70 and 90 have no separate joining clip and use the plain one. Index 0 is never
        // read, because this branch starts at 10.
        const std::shared_ptr<eng::AudioClip>* joining[10] = {nullptr,  &m_AC10_1, &m_AC20_1, &m_AC30, &m_AC40,
                                                              &m_AC50_1, &m_AC60_1, &m_AC70,   &m_AC80_1, &m_AC90};
        if (unit == 0) {
            PlayNumberClip(*plain[tens]);
            return;
        }
        PlayNumberClip(*joining[tens]);
        SpeakLater(unit, kUnitDigitDelay[tens]);
        return;
    }
    PlayNumberClip(m_AC100);
    // Exactly 100 has no rest to speak, so no delayed call is set.
    if (nNumber > 100) SpeakLater(nNumber % 100, kHundredDelay);
}

// The delay runs from the start of the clip just played, not from its end, so the delay values
// have to suit the clip lengths.
void CSoundManeger::SpeakLater(int rest, float delay) {
    m_nPlayNumber = rest;
    m_DelayTween = eng::tween::DelayedCall(*this, delay, eng::Guard(this, [this] { DelayPlayNumberSound(); }));
}

// The chain ends by itself: a rest is below 100, and the rest of that is a single digit, which
// sets no further call.
void CSoundManeger::DelayPlayNumberSound() { PlaySound(m_nPlayNumber); }

} // namespace sansu
