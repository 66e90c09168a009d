/*
 * Schedules a timed explanation of the two clock hands in two stages. StartAnimation1 queues the
 * hour part, and the end of its last typed sentence calls StartMinutes, which queues the rest with
 * times counted anew from that moment. Callbacks on the hand turns keep the counters in step with
 * what is seen: the hours count finished turns in m_nCount, while the minutes are read from the
 * long hand's angle. The start of the leave button's pop-in reports the first-view clear.
 */
#include "contents/clock_size/menu9_1_modes.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr const char* kHourSentence = "みじかいはりは<color=#ff0000>「なんじ」</color>を";
constexpr const char* kMinuteSentence = "ながいはりは <color=#0000ff>「なんぶん」</color>をあらわす";

constexpr int kHours = 12;
constexpr int kMinuteMarks = 12;
// Used for the hour numbers and the short hand while the long hand is explained; StartMinutes
// brings both back to 1.
constexpr float kDimmedAlpha = 0.3f;

// Paths below the page.
constexpr const char* kHourSentencePath = "#0/#0";
constexpr const char* kHourCounterPath = "#0/#1";
constexpr const char* kHourCountPath = "#0/#1/#0";
constexpr const char* kMinuteCounterPath = "#0/#2";
constexpr const char* kMinuteCountPath = "#0/#2/#0";
constexpr const char* kMinuteSentencePath = "#0/#3";
constexpr const char* kLongHandPath = "#1/#2";
constexpr const char* kShortHandPath = "#1/#3";
constexpr const char* kLeaveButtonPath = "#2";

// The index counts from 0, so index 0 is the number 1 and index 11 the number 12.
std::string HourNumberPath(int index) { return "#1/#0/#" + std::to_string(index); }
std::string MinuteMarkPath(int index) { return "#1/#1/#" + std::to_string(index); }

// One page; "NextButton1" leaves. No demonstrations, no number tiles, and the buttons never
// call the mode.
constexpr ExplanationButtonRules kRules{1, {}, false, false};

} // namespace

// At z = 300 this is 299.6 / -6 + 60 = 10.07, shown as 10. The 0.4 shift lets the counter reach 60
// shortly before the turn ends: at z = 0.2 the result is 60.03, where without the shift it would
// be 59.97 and show 59.
int MinutesShownAt(float z) { return static_cast<int>((z - 0.4f) / -6.0f + 60.0f); }

CMenu9_1ContentsSceneEasyMode::CMenu9_1ContentsSceneEasyMode() : CExplanationMode(1, ExplanationBackground::Sliding) {}

CMenu9_1ContentsSceneEasyModeButton::CMenu9_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}

void CMenu9_1ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CExplanationMode::DeclareContract(contract);
    // The path constants start below the page, hence the added "#0/". The two counters are covered
    // by the longer paths of their count texts.
    for (const char* path : {kHourSentencePath, kHourCountPath, kMinuteCountPath, kMinuteSentencePath, kLongHandPath,
                             kShortHandPath, kLeaveButtonPath})
        contract.ChildPath(std::string("#0/") + path);
    // Children are addressed by index, so the last one being there means the earlier ones are too.
    contract.ChildPath("#0/" + HourNumberPath(kHours - 1));
    contract.ChildPath("#0/" + MinuteMarkPath(kMinuteMarks - 1));
}

// --- the hours: 0 s to 19 s of the page ------------------------------------------------------

void CMenu9_1ContentsSceneEasyMode::StartAnimation1() {
    ExplanationTimeline page = PageTimeline(1);
    page.TypeIn(kHourSentencePath, kHourSentence, 0, 2);
    page.PopIn(kHourCounterPath, 2.5f, 0.3f);
    for (int i = 0; i < kHours; ++i) page.Grow(HourNumberPath(i), 3 + 0.05f * i, 0.3f);
    // One hour a second, each step on from where the last one ended: 1, 2, ... 12.
    for (int i = 0; i < kHours; ++i)
        page.TurnTo(kShortHandPath, 330.0f - 30.0f * i, 4.0f + i, 0.3f, eng::RotateMode::FastBeyond360)
            .SetEase(eng::Ease::OutBack)
            .OnComplete(eng::Guard(this, [this] { HourCountStep(); }));
    // The last hour turn starts at 15 s and ends at 15.3 s, so the dimming at 16 s does not cut
    // into the counting.
    for (int i = 0; i < kHours; ++i) page.FadeText(HourNumberPath(i), kDimmedAlpha, 16, 0.3f);
    page.FadeImage(kShortHandPath, kDimmedAlpha, 16, 0.3f);
    page.TypeIn(kMinuteSentencePath, kMinuteSentence, 17, 2).OnComplete(eng::Guard(this, [this] { StartMinutes(); }));
}

void CMenu9_1ContentsSceneEasyMode::HourCountStep() {
    ExplanationTimeline page = PageTimeline(1);
    // The count before the increment is the index of the number just reached: on the first call
    // child 0, the number 1, shakes and the counter then shows 1. This relies on m_nCount being 0
    // when the page starts.
    if (eng::GameObject* number = page.Object(HourNumberPath(m_nCount)))
        eng::tween::ShakeScale(*number, 0.4f, 0.5f, 20, 90, true);
    m_nCount += 1;
    if (eng::GameObject* count = page.Object(kHourCountPath))
        if (auto* text = count->GetComponent<eng::Text>()) text->SetText(std::to_string(m_nCount));
}

// --- the minutes: from 19 s, when the minute sentence has been typed ----------------------------

void CMenu9_1ContentsSceneEasyMode::StartMinutes() {
    ExplanationTimeline page = PageTimeline(1);
    page.PopIn(kMinuteCounterPath, 0.5f, 0.3f);
    page.FadeImage(kLongHandPath, 1, 1.5f, 0.3f);
    for (int i = 0; i < kMinuteMarks; ++i) page.Grow(MinuteMarkPath(i), 1.5f + 0.05f * i, 0.3f);
    // One full clockwise turn from just under 360.
    page.TurnTo(kLongHandPath, 0, 3.5f, 12, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .OnUpdate(eng::Guard(this, [this] { MinuteDisplayStep(); }));
    // The long hand turns from 3.5 s to 15.5 s of this stage, so the hours come back only after
    // the full turn.
    for (int i = 0; i < kHours; ++i) page.FadeText(HourNumberPath(i), 1, 16, 0.3f);
    page.FadeImage(kShortHandPath, 1, 16, 0.3f);
    // The page's last element: its start is the first-view clear.
    page.PopIn(kLeaveButtonPath, 17, 0.4f).OnStart(eng::Guard(this, [this] { FirstViewClear(); }));
}

void CMenu9_1ContentsSceneEasyMode::MinuteDisplayStep() {
    ExplanationTimeline page = PageTimeline(1);
    eng::GameObject* hand = page.Object(kLongHandPath);
    eng::GameObject* count = page.Object(kMinuteCountPath);
    // Without the hand or the counter the update is skipped, and the turn itself goes on.
    if (!hand || !count) return;
    if (auto* text = count->GetComponent<eng::Text>())
        text->SetText(std::to_string(MinutesShownAt(hand->transform().localRotationZ())));
}

} // namespace sansu
