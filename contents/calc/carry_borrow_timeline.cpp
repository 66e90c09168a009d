/*
 * Builds the animation steps shared by two explanation pages. Most steps are queued at once, with
 * start times counted from the same `after`. RelabelNumber and ShowResult instead chain further
 * steps from completion callbacks, which run after the function has returned and so carry their
 * own copy of the timeline.
 */
#include "contents/calc/carry_borrow_timeline.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr const char* kWordsAfterCalculation = "を ブロックで みると";
constexpr float kHeadingStepSeconds = 1;
constexpr float kBlockStaggerSeconds = 0.05f;
constexpr float kBlockGrowSeconds = 0.2f;
constexpr float kNumberFadeSeconds = 1;
constexpr float kRelabelSeconds = 0.2f;
constexpr float kResultPopSeconds = 0.5f;
constexpr float kSentenceSeconds = 3;
constexpr float kButtonDelaySeconds = 0.3f;
constexpr float kButtonPopSeconds = 0.4f;

// Without a sound manager the number is simply not spoken and the animation goes on.
void Say(int number) {
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(number);
}

} // namespace

void PlayHeading(ExplanationTimeline& page, const std::string& title, float after) {
    page.TypeIn("#0/#0", title, after, kHeadingStepSeconds);
    page.FadeGroup("#0/#1", 1, after + 1.5f, kHeadingStepSeconds);
    page.TypeIn("#0/#2", kWordsAfterCalculation, after + 2.5f, kHeadingStepSeconds);
}

void GrowBlocksOneByOne(ExplanationTimeline& page, const std::string& rowPath, float after) {
    eng::GameObject* row = page.Object(rowPath);
    if (!row) return;
    // Ten blocks start between 0 and 0.45 s, and the last is full size at 0.65 s.
    for (int e = 0; e < row->childCount(); ++e)
        page.Grow(rowPath + "/#" + std::to_string(e), after + kBlockStaggerSeconds * e, kBlockGrowSeconds);
}

void FadeInNumber(ExplanationTimeline& page, const std::string& path, int spoken, float after) {
    page.FadeText(path, 1, after, kNumberFadeSeconds).SetEase(eng::Ease::Linear).OnStart([spoken] { Say(spoken); });
}

void RelabelNumber(const ExplanationTimeline& page, const std::string& path, int number, float after) {
    ExplanationTimeline timeline = page;
    timeline.Shrink(path, after, kRelabelSeconds, eng::Ease::InBack).OnComplete([timeline, path, number]() mutable {
        // The text is changed between shrinking and popping in, so the old number is not seen to
        // switch.
        eng::GameObject* object = timeline.Object(path);
        if (auto* text = object ? object->GetComponent<eng::Text>() : nullptr) text->SetText(std::to_string(number));
        timeline.PopIn(path, 0, kRelabelSeconds).OnStart([number] { Say(number); });
    });
}

// Two shifts queued together both start from the present x: at 2, two shifts by 1 both aim for 3,
// not 4.
void ShiftWorldX(ExplanationTimeline& page, const std::string& path, float dx, float after, float over) {
    if (eng::GameObject* object = page.Object(path))
        page.MoveX(path, object->transform().position().x + dx, after, over);
}

void ShowResult(const ExplanationTimeline& page, std::string sentence, float after,
                std::function<void()> atButtonStart) {
    ExplanationTimeline timeline = page;
    // From 0, the box is there at 0.5 s, the sentence at 3.5 s, and the button pops in from 3.8 to
    // 4.2 s.
    timeline.PopIn("#2", after, kResultPopSeconds)
        .OnComplete([timeline, sentence = std::move(sentence), atButtonStart = std::move(atButtonStart)]() mutable {
            timeline.TypeIn("#2/#0", sentence, 0, kSentenceSeconds)
                .OnComplete([timeline, atButtonStart = std::move(atButtonStart)]() mutable {
                    eng::TweenHandle button = timeline.PopIn("#4", kButtonDelaySeconds, kButtonPopSeconds);
                    // Calling an empty std::function throws, so an empty one is not attached.
                    if (atButtonStart) button.OnStart(std::move(atButtonStart));
                });
        });
}

} // namespace sansu
