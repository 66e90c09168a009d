/*
 * Keeps one music player within reach through a cached handle and fades its audio source with
 * volume tweens. SetClip chooses the track, PlayFadeIn starts it and stores its target volume, and
 * VolumeFadeOut falls from that stored volume and then stops the source. Each of these runs
 * EnsureSetUp first, so a player found in a scene is bound before it is used. Without an audio
 * source they do nothing more than that.
 */
#include "shell/bgm_maneger.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"

namespace sansu {

eng::Handle<CBGMManeger> CBGMManeger::m_BGMManager;

namespace {
constexpr int kMenuMusic = 1;
}

CBGMManeger::CBGMManeger() {
    RegisterMethod("VolumeFadeOutComplete", [this] { VolumeFadeOutComplete(); });
}

CBGMManeger* CBGMManeger::Instance() {
    if (auto* live = m_BGMManager.Get()) return live;
    if (auto* found = eng::FindObjectOfType<CBGMManeger>()) {
        m_BGMManager = found->HandleAs<CBGMManeger>();
        return found; // sets itself up on first use
    }
    eng::GameObject& object = eng::Current().CreateObject("BGMManager");
    // The source has to be on the object before SetUp runs, because SetUp looks for it there.
    auto* source = object.AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    auto* player = object.AddComponent<CBGMManeger>();
    player->SetUp();
    eng::Current().MarkPersistent(object);
    m_BGMManager = player->HandleAs<CBGMManeger>();
    return player;
}

void CBGMManeger::SetUp() {
    // Set first, and also when the source turns out to be missing, so the clips are loaded and the
    // error is logged only once.
    m_bSetUpDone = true;
    auto* source = gameObject().GetComponent<eng::AudioSource>();
    if (source) m_AS = source->HandleAs<eng::AudioSource>();
    else eng::LogError("CBGMManeger: '" + gameObject().name() + "' has no audio source; the music stays silent");
    m_BGM1 = runtime().resources().LoadClip("Raw/bgm1");
    m_BGM2 = runtime().resources().LoadClip("Raw/bgm2");
    m_Volume = 0.0f;
}

void CBGMManeger::EnsureSetUp() {
    if (!m_bSetUpDone) SetUp();
}

void CBGMManeger::SetClip(int nNumber) {
    EnsureSetUp();
    if (auto* source = m_AS.Get()) source->SetClip(nNumber == kMenuMusic ? m_BGM1 : m_BGM2);
}

void CBGMManeger::PlayFadeIn(float fVolume, float fTime) {
    EnsureSetUp();
    auto* source = m_AS.Get();
    if (!source) return;
    source->SetVolume(0.0f);
    source->Play();
    m_Volume = fVolume;
    eng::tween::Volume(*source, fVolume, fTime).SetEase(eng::Ease::InQuad);
}

void CBGMManeger::VolumeFadeOut(float fTime) {
    EnsureSetUp();
    auto* source = m_AS.Get();
    if (!source) return;
    source->SetVolume(m_Volume);
    eng::tween::Volume(*source, 0.0f, fTime).OnComplete(eng::Guard(this, [this] { VolumeFadeOutComplete(); }));
}

void CBGMManeger::VolumeFadeOutComplete() {
    // The handle is read again here, since the source may have gone while the fade was running.
    if (auto* source = m_AS.Get()) source->Stop();
}

} // namespace sansu
