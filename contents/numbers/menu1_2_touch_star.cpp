/*
 * Drives the tracing with two counters, the current stroke and the checkpoint last reached in it,
 * and two flags, one that ignores the rest of a drag and one that blocks drags until the next
 * reset. The tracing mode calls LoadData, which builds the template and hands on to ResetData.
 * From then on OnDrag moves the star and CheckCrash advances the counters; finishing a stroke
 * leads to a delayed NextKaku, finishing the digit to a delayed ResetData. Start has to run before
 * LoadData, since it finds the mode that owns the template holder.
 */
#include "contents/numbers/menu1_2_touch_star.h"

#include <string>
#include <vector>

#include "contents/numbers/digit_template.h"
#include "contents/numbers/menu1_2_tracing_mode.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/event_script.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

namespace parts = digit_template;

constexpr std::string_view kModeObject = "EasyMode";
constexpr int kCheckpointClick = 3;
constexpr float kStarGrowSeconds = 0.2f;
constexpr float kStarShrinkSeconds = 0.1f;
constexpr float kMarkerSeconds = 0.2f;
constexpr float kMarkerStepSeconds = 0.05f;
constexpr float kInkOutSeconds = 0.1f;
constexpr float kInkOnBeginSeconds = 0.2f;
constexpr float kInkOnReachSeconds = 0.1f;
constexpr float kRestartDelaySeconds = 0.1f;

// Stops the marker's tween before zeroing the scale; a pop-in still running or waiting for its
// delay would otherwise bring the marker back.
void HideMarker(eng::GameObject& checkpoint) {
    if (eng::GameObject* marker = parts::Marker(checkpoint)) {
        eng::tween::Kill(*marker);
        marker->transform().SetLocalScale({0, 0, 0});
    }
}

// The markers ahead of the start pop in one after another.
void ShowMarker(eng::GameObject& checkpoint, int index) {
    if (eng::GameObject* marker = parts::Marker(checkpoint)) {
        eng::tween::Kill(*marker);
        // Checkpoint 1 waits 0.05 s and checkpoint 4 waits 0.2 s, so the markers appear in the
        // order in which the star has to visit them.
        eng::tween::Scale(*marker, eng::Vec3::One(), kMarkerSeconds).SetDelay(kMarkerStepSeconds * static_cast<float>(index));
    }
}

void ShrinkMarker(eng::GameObject& checkpoint) {
    if (eng::GameObject* marker = parts::Marker(checkpoint)) {
        eng::tween::Kill(*marker);
        eng::tween::Scale(*marker, eng::Vec3{0, 0, 0}, kMarkerSeconds);
    }
}

// A fade that replaces any fade of the same ink still running, so no stale one wins later.
void FadeInk(eng::GameObject& checkpoint, float alpha, float seconds) {
    for (eng::Image* ink : parts::Inks(checkpoint)) {
        eng::tween::Kill(*ink);
        eng::tween::Fade(*ink, alpha, seconds);
    }
}

// Every checkpoint of a stroke back to its state before tracing: ink gone, markers shown
// from checkpoint 1 on when `showMarkers`, else hidden.
void ResetStroke(eng::GameObject& stroke, bool showMarkers) {
    for (int c = 0; c < parts::CheckpointCount(stroke); ++c) {
        eng::GameObject* checkpoint = parts::Checkpoint(stroke, c);
        if (!checkpoint) continue;
        HideMarker(*checkpoint);
        // Checkpoint 0 gets no marker because the star itself is placed there. The others were
        // just set to scale zero, so they grow from nothing whatever their state was.
        if (showMarkers && c >= 1) ShowMarker(*checkpoint, c);
        FadeInk(*checkpoint, 0.0f, kInkOutSeconds);
    }
}

} // namespace

// Invoke finds its target by name, so these strings have to match the ones passed to it in
// CheckCrash and DigitFinished.
CMenu1_2ContentsSceneEasyModeButton::CMenu1_2ContentsSceneEasyModeButton() {
    RegisterMethod("ResetData", [this] { ResetData(); });
    RegisterMethod("NextKaku", [this] { NextKaku(); });
}

void CMenu1_2ContentsSceneEasyModeButton::DeclareContract(eng::SceneContract& contract) const {
    contract.Object(std::string(kModeObject));
    contract.Object("EventScript");
}

// A failed lookup leaves its handle empty. LoadData then sets up no digit, and DigitFinished skips
// the star check.
void CMenu1_2ContentsSceneEasyModeButton::Start() {
    if (eng::GameObject* object = eng::Find(kModeObject)) {
        if (auto* mode = object->GetComponent<CMenu1_2ContentsSceneEasyMode>())
            m_MenuModeScript = mode->HandleAs<CMenu1_2ContentsSceneEasyMode>();
        else
            eng::LogError(TypeName() + ": '" + std::string(kModeObject) + "' carries no digit tracing mode");
    } else {
        eng::LogError(TypeName() + ": no object '" + std::string(kModeObject) + "'");
    }
    m_MenuEventScript = CEventScript::FindHandle();
}

// OnDrag can get here through Digit on each pointer move, so one message has to do until LoadData
// clears the flag.
void CMenu1_2ContentsSceneEasyModeButton::LogOnce(const std::string& message) {
    if (m_bLogged) return;
    m_bLogged = true;
    eng::LogError(TypeName() + ": " + message);
}

// --- the digit -------------------------------------------------------------------------

eng::GameObject* CMenu1_2ContentsSceneEasyModeButton::Digit() {
    eng::GameObject* digit = m_WritePracticeObj.Get();
    if (!digit) LogOnce("no digit template to trace");
    return digit;
}

// Between DigitFinished and the reset m_nKakusuu stands one past the last stroke; m_bCleared keeps
// OnBeginDrag and OnDrag away from here during that time.
eng::GameObject* CMenu1_2ContentsSceneEasyModeButton::CurrentStroke() {
    eng::GameObject* digit = Digit();
    return digit ? parts::Stroke(*digit, m_nKakusuu) : nullptr;
}

void CMenu1_2ContentsSceneEasyModeButton::LoadData() {
    CMenu1_2ContentsSceneEasyMode* mode = m_MenuModeScript.Get();
    eng::GameObject* holder = mode ? mode->TemplateHolder() : nullptr;
    // Tested before anything is cancelled or destroyed, so a failed call leaves the present digit
    // and its counters as they were.
    if (!holder) {
        LogOnce("no mode or template holder; no digit is set up");
        return;
    }
    // A restart still pending from the previous digit would act on the new one.
    CancelInvoke();
    const auto previous = holder->Children(); // a copy: destroying may change the list at once
    for (const auto& old : previous) eng::Destroy(*old);
    const std::string path = parts::TemplatePath(mode->PracticeDigit());
    eng::GameObject* digit = eng::Instantiate(path, *holder, true);
    // On failure the handle is emptied too, so no method goes on working with the digit just
    // destroyed.
    m_WritePracticeObj = digit ? digit->SelfHandle() : eng::Handle<eng::GameObject>();
    if (!digit) eng::LogError(TypeName() + ": no template '" + path + "'; the digit cannot be traced");
    m_bLogged = false;
    ResetData();
}

// The Kill ends the shrink that DigitFinished started, or an earlier grow, which would otherwise
// compete with the new one.
void CMenu1_2ContentsSceneEasyModeButton::PlaceStarOn(eng::GameObject& checkpoint) {
    eng::tween::Kill(gameObject());
    transform().SetLocalScale({0, 0, 0});
    const eng::Vec3 target = checkpoint.transform().position();
    transform().SetPosition({target.x, target.y, 0});
    eng::tween::Scale(gameObject(), eng::Vec3::One(), kStarGrowSeconds);
}

// Leaves m_IsbCancel alone on purpose of the callers' flow: the drag that finished a digit stays
// ignored after the delayed reset, while a drag that caused the reset in OnBeginDrag goes on.
void CMenu1_2ContentsSceneEasyModeButton::ResetData() {
    m_nClearedCount = 0;
    m_nKakusuu = 0;
    m_bCleared = false;
    eng::GameObject* digit = Digit();
    if (!digit) return;
    eng::GameObject* first = parts::Stroke(*digit, 0);
    eng::GameObject* start = first ? parts::Checkpoint(*first, 0) : nullptr;
    if (start)
        PlaceStarOn(*start);
    else
        LogOnce("the digit template has no first checkpoint");
    // Only stroke 0 shows its markers; in a digit of two strokes those of stroke 1 stay hidden
    // until NextKaku reaches it.
    for (int s = 0; s < parts::StrokeCount(*digit); ++s)
        if (eng::GameObject* stroke = parts::Stroke(*digit, s)) ResetStroke(*stroke, s == 0);
}

// Serves two cases. After a finished stroke m_nKakusuu has already moved on, after a mistake it
// has not, so the same code opens the next stroke or repeats the present one.
void CMenu1_2ContentsSceneEasyModeButton::NextKaku() {
    m_nClearedCount = 0;
    eng::GameObject* stroke = CurrentStroke();
    if (!stroke) return;
    if (eng::GameObject* start = parts::Checkpoint(*stroke, 0)) PlaceStarOn(*start);
    // Only this stroke: the strokes already finished keep their ink.
    ResetStroke(*stroke, true);
}

// --- dragging --------------------------------------------------------------------------

eng::Vec2 CMenu1_2ContentsSceneEasyModeButton::PointerPoint(const eng::PointerEvent& e) const {
    // The conversion needs the match value of the canvas at the top of the star's hierarchy, hence
    // the climb to the root; without a canvas there the camera's match is used.
    const eng::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    const auto* canvas = root->GetComponent<eng::Canvas>();
    const float match = canvas ? canvas->Match() : runtime().screen().CameraMatch();
    return runtime().screen().PixelToCanvas(e.position, match);
}

eng::Vec2 CMenu1_2ContentsSceneEasyModeButton::StarPoint() const {
    const eng::Vec3 p = transform().position();
    return {p.x, p.y};
}

void CMenu1_2ContentsSceneEasyModeButton::OnBeginDrag(eng::PointerEvent& e) {
    if (m_bCleared) return;
    m_IsbCancel = false;
    eng::GameObject* stroke = CurrentStroke();
    if (!stroke) return;
    // Lifting the finger midway loses nothing: with checkpoint 2 reached, a new drag that begins
    // on checkpoint 2 resumes there.
    eng::GameObject* resume = parts::Checkpoint(*stroke, m_nClearedCount);
    if (resume && parts::HitAreaHolds(*resume, PointerPoint(e))) {
        ShrinkMarker(*resume);
        FadeInk(*resume, 1.0f, kInkOnBeginSeconds);
        return;
    }
    // Anywhere else the whole digit starts over, and the same drag goes on from there: a
    // press beside the start point (the star is larger than its checkpoint) still traces.
    ResetData();
    if (auto* sound = CSoundManeger::Instance()) sound->PlayWrong1();
}

void CMenu1_2ContentsSceneEasyModeButton::OnDrag(eng::PointerEvent& e) {
    if (m_IsbCancel || m_bCleared) return;
    eng::GameObject* stroke = CurrentStroke();
    if (!stroke) return;
    const eng::Vec2 point = PointerPoint(e);
    // Off the stroke the star waits where it is; that costs nothing.
    if (parts::HitAreaHolds(*stroke, point)) transform().SetPosition({point.x, point.y, 0});
    // Judges the star's position and not the pointer's, so a pointer off the stroke does not
    // itself hit a checkpoint.
    CheckCrash();
}

void CMenu1_2ContentsSceneEasyModeButton::OnEndDrag(eng::PointerEvent& /*e*/) {
    // After a finished digit the flag stays up; the next OnBeginDrag lowers it once ResetData has
    // cleared m_bCleared.
    if (!m_bCleared) m_IsbCancel = false;
}

// Take a stroke with checkpoints 0 to 3 and m_nClearedCount at 1: touching 2 advances, touching 0
// or 3 restarts the stroke, and staying on 1 does nothing. Reaching 3, which is count - 1,
// completes the stroke.
void CMenu1_2ContentsSceneEasyModeButton::CheckCrash() {
    eng::GameObject* stroke = CurrentStroke();
    if (!stroke) return;
    const eng::Vec2 star = StarPoint();
    const int count = parts::CheckpointCount(*stroke);
    const int next = m_nClearedCount + 1;
    eng::GameObject* target = next < count ? parts::Checkpoint(*stroke, next) : nullptr;
    // The next checkpoint is tested before the others, so where hit areas overlap, progress wins
    // over a mistake.
    if (target && parts::HitAreaHolds(*target, star)) {
        ShrinkMarker(*target);
        FadeInk(*target, 1.0f, kInkOnReachSeconds);
        if (auto* sound = CSoundManeger::Instance()) sound->PlayClick(kCheckpointClick);
        m_nClearedCount = next;
        if (next < count - 1) return;
        // The stroke is finished.
        ++m_nKakusuu;
        eng::GameObject* digit = Digit();
        if (digit && m_nKakusuu >= parts::StrokeCount(*digit)) {
            DigitFinished();
            return;
        }
        Invoke("NextKaku", kRestartDelaySeconds);
        if (auto* sound = CSoundManeger::Instance()) sound->PlayOk();
        // Set now and not left to the delayed NextKaku, so a drag begun within that 0.1 s is
        // measured against checkpoint 0 of the new stroke.
        m_nClearedCount = 0;
        m_IsbCancel = true; // the next stroke begins with a new drag on its start point
        return;
    }
    for (int c = 0; c < count; ++c) {
        // The checkpoint last reached is exempt because the star may still stand on it for several
        // moves.
        if (c == m_nClearedCount || c == next) continue;
        eng::GameObject* other = parts::Checkpoint(*stroke, c);
        if (other && parts::HitAreaHolds(*other, star)) {
            // Skipped ahead or went back: this stroke starts over.
            Invoke("NextKaku", kRestartDelaySeconds);
            if (auto* sound = CSoundManeger::Instance()) sound->PlayWrong1();
            m_IsbCancel = true;
            return;
        }
    }
}

// Both flags go up before the star check, and OnDrag stops at them, so further moves of the same
// drag cannot count the digit twice.
void CMenu1_2ContentsSceneEasyModeButton::DigitFinished() {
    eng::tween::Kill(gameObject());
    eng::tween::Scale(gameObject(), eng::Vec3{0, 0, 0}, kStarShrinkSeconds);
    m_IsbCancel = true;
    m_bCleared = true;
    CMenu1_2ContentsSceneEasyMode* mode = m_MenuModeScript.Get();
    auto* sound = CSoundManeger::Instance();
    if (sound && mode) sound->PlaySound(mode->PracticeDigit());
    if (CEventScript* frame = m_MenuEventScript.Get(); frame && mode)
        frame->UnlockCheck(mode->DialogText());
    else
        eng::LogError(TypeName() + ": no scene controller or mode; the traced digit earns no star");
    Invoke("ResetData", kRestartDelaySeconds);
    if (sound) sound->PlayOk();
}

} // namespace sansu
