/*
 * Holds the fixed table of exercise scenes and turns class and scene names into its rows. Both
 * name lookups strip their own head and pass the rest to ParseSceneBody, which reads topic and
 * content, checks the tail and then searches the table by number. The row methods work out level
 * entries, names, screen modes and mode objects from the stored fields, but ask LevelCatalogue for
 * the level count on each call. The table has static storage, so the row pointers handed out stay
 * valid while the program runs.
 */
#include "frame/exercise_scene_catalogue.h"

#include <charconv>

#include "shell/level_catalogue.h"

namespace sansu {
namespace {

// Rows store only a span over these arrays, which therefore need static storage as well. The
// position gives the level: index 0 is level 1.
constexpr LevelEntry kThreeLevels[] = {
    {"かんたん", "EasyMode"}, {"ふつう", "NomalMode"}, {"むずかしい", "DifficultMode"}};
// Differs from kThreeLevels only in the caption of level 3.
constexpr LevelEntry kThreeLevelsHard1[] = {
    {"かんたん", "EasyMode"}, {"ふつう", "NomalMode"}, {"むずかしい1", "DifficultMode"}};
constexpr LevelEntry kOrdinalLevels[] = {
    {"なんばんめ1", "EasyMode"}, {"なんばんめ2", "NomalMode"}, {"なんばんめ3", "DifficultMode"}};
constexpr LevelEntry kTwoLevels[] = {{"かんたん", "EasyMode"}, {"ふつう", "NomalMode"}};
// The two four-level lists use the same mode objects in the same order; only the captions of
// levels 3 and 4 differ.
constexpr LevelEntry kFourLevelsWordProblem[] = {{"かんたん", "EasyMode"},
                                                 {"ふつう", "NomalMode"},
                                                 {"むずかしい", "DifficultMode"},
                                                 {"ぶんしょう", "Difficult1Mode"}};
constexpr LevelEntry kFourLevelsHard12[] = {{"かんたん", "EasyMode"},
                                            {"ふつう", "NomalMode"},
                                            {"むずかしい1", "DifficultMode"},
                                            {"むずかしい2", "Difficult1Mode"}};
constexpr std::string_view kDigitCaption = "かきかた れんしゅう";
// All ten entries are alike, so an entry does not tell which level was chosen; the level number
// has to reach the mode separately.
constexpr LevelEntry kDigitWritingLevels[] = {
    {kDigitCaption, "EasyMode"}, {kDigitCaption, "EasyMode"}, {kDigitCaption, "EasyMode"},
    {kDigitCaption, "EasyMode"}, {kDigitCaption, "EasyMode"}, {kDigitCaption, "EasyMode"},
    {kDigitCaption, "EasyMode"}, {kDigitCaption, "EasyMode"}, {kDigitCaption, "EasyMode"},
    {kDigitCaption, "EasyMode"}};
// An explanation clears its single level itself and has no caption.
constexpr LevelEntry kExplanationLevel[] = {{"", "EasyMode"}};

using V = FrameVariant;

// Entry and exit titles are the covers' texts; the sub menu labels its items with texts of
// its own (shell/sub_menu_topics.cpp), which differ from these in places by design.
constexpr ExerciseSceneRow kRows[] = {
    {1, 1, V::Explanation, false, "せつめい", 66, "かず の きまり", kExplanationLevel, false},
    {1, 2, V::TenLevel, false, "すうじ の れんしゅう", 66, "かず の きまり", kDigitWritingLevels, true},
    {1, 3, V::Standard, false, "かずの かぞえかた\r\nれんしゅう", 66, "かず の きまり", kThreeLevels, true},
    {1, 4, V::Standard, false, "すうじ の あなうめ", 66, "かず の きまり", kThreeLevels, true},
    {2, 1, V::Explanation, false, "せつめい", 66, "なんばんめ", kExplanationLevel, false},
    {2, 2, V::Standard, false, "なんばんめ", 66, "なんばんめ", kOrdinalLevels, true},
    {3, 1, V::Standard, true, "いくつ と いくつ", 66, "いくつといくつ", kThreeLevels, false},
    {4, 1, V::Explanation, false, "せつめい", 66, "たしざん１－１", kExplanationLevel, false},
    {4, 2, V::Standard, false, "あわせて いくつ", 66, "たしざん１－１", kThreeLevels, true},
    {4, 3, V::TwoLevel, false, "ふえると いくつ", 66, "たしざん１－１", kTwoLevels, true},
    {5, 1, V::Standard, false, "１けた の たしざん", 66, "たしざん１－２", kThreeLevels, true},
    {5, 2, V::Standard, false, "１けた の むしくい\r\nたしざん", 66, "たしざん１－２", kThreeLevels, true},
    {6, 1, V::Explanation, false, "せつめい", 66, "ひきざん１－１", kExplanationLevel, false},
    {6, 2, V::Standard, false, "のこりは いくつ", 66, "ひきざん１－１", kThreeLevels, true},
    {6, 3, V::Standard, false, "ちがいは いくつ", 66, "ひきざん１－１", kThreeLevels, true},
    {7, 1, V::Standard, false, "１けた の ひきざん", 66, "ひきざん１－２", kThreeLevels, true},
    {7, 2, V::Standard, false, "１けた の むしくい\r\nひきざん", 66, "ひきざん１－２", kThreeLevels, true},
    {8, 1, V::Explanation, false, "せつめい", 66, "20まで の かず", kExplanationLevel, false},
    {8, 2, V::Standard, false, "20まで の たしざん", 66, "20まで の かず", kThreeLevels, true},
    {8, 3, V::Standard, false, "20まで の ひきざん", 66, "20まで の かず", kThreeLevels, true},
    {9, 1, V::Explanation, false, "せつめい", 66, "なんじなんぷん", kExplanationLevel, false},
    {9, 2, V::Standard, false, "とけい の よみかた", 66, "なんじ なんぷん", kThreeLevels, true},
    {9, 3, V::Standard, false, "じこく の あらわしかた", 60, "なんじ なんぷん", kThreeLevels, true},
    {10, 1, V::FourLevel, false, "3つ の かず の\r\nたしざん", 66, "3つ の かず の\r\nけいさん", kFourLevelsWordProblem, true},
    {10, 2, V::FourLevel, false, "3つ の かず の\r\nひきざん", 66, "3つ の かず の\r\nけいさん", kFourLevelsWordProblem, true},
    {10, 3, V::FourLevel, false, "3つ の かず の\r\nけいさん", 66, "3つ の かず の\r\nけいさん", kFourLevelsWordProblem, true},
    {11, 1, V::Explanation, false, "せつめい", 66, "たしざん２", kExplanationLevel, false},
    {11, 2, V::Standard, false, "くりあがり\r\nたしざん", 66, "たしざん２", kThreeLevels, true},
    {11, 3, V::Standard, false, "さくらんぼ\r\nけいさん", 66, "たしざん２", kThreeLevels, true},
    {12, 1, V::Explanation, false, "せつめい", 66, "ひきざん２", kExplanationLevel, false},
    {12, 2, V::Standard, false, "くりさがりひきざん\r\n減加法", 66, "ひきざん２", kThreeLevels, true},
    {12, 3, V::Standard, false, "くりさがりひきざん\r\n減々法", 66, "ひきざん２", kThreeLevels, true},
    {13, 1, V::Standard, false, "ながさ くらべ", 66, "おおきさ くらべ", kThreeLevels, true},
    {13, 2, V::Standard, false, "かさ くらべ", 66, "おおきさ くらべ", kThreeLevels, true},
    {13, 3, V::Standard, false, "ひろさ くらべ", 66, "おおきさ くらべ", kThreeLevels, true},
    {14, 1, V::Standard, true, "もの と ひと の かず", 66, "もの と ひと の かず", kThreeLevels, true},
    {15, 1, V::FourLevel, false, "かぞえ かた", 66, "20よりおおきいかず", kFourLevelsHard12, true},
    {15, 2, V::FourLevel, false, "あなうめ", 66, "20よりおおきいかず", kFourLevelsHard12, true},
    {15, 3, V::FourLevel, false, "すう ちょく せん", 66, "20よりおおきいかず", kFourLevelsHard12, true},
    {16, 1, V::Standard, false, "100までの\r\nたしざん", 66, "100までの\r\nけいさん", kThreeLevelsHard1, true},
    {16, 2, V::Standard, false, "100までの\r\nひきざん", 66, "100までの\r\nけいさん", kThreeLevels, true},
};

constexpr std::string_view kClassHead = "CMenu";
constexpr std::string_view kSceneTail = "ContentsScene";

// A decimal number without sign or leading zero at the front of `text`; advances `text`.
bool TakeNumber(std::string_view& text, int& out) {
    // Demanding 1 to 9 in front turns away empty text, signs and leading zeros in one test.
    if (text.empty() || text.front() < '1' || text.front() > '9') return false;
    size_t digits = 0;
    while (digits < text.size() && digits < 3 && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // The count above stops at three digits, so a fourth means the number is too long: "1234" is
    // refused, not read as 123. The largest value accepted is 999, well inside an int.
    if (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') return false;
    const auto result = std::from_chars(text.data(), text.data() + digits, out);
    if (result.ec != std::errc()) return false;
    // Reached only on success; a refused number leaves the caller's text as it was.
    text.remove_prefix(digits);
    return true;
}

// "N_kContentsScene" + tail, where tail must equal `expectedTail`.
const ExerciseSceneRow* ParseSceneBody(std::string_view text, std::string_view expectedTail) {
    // For "4_2ContentsSceneNomalMode" the steps take 4, "_", 2 and "ContentsScene", which leaves
    // "NomalMode" to compare with the expected tail.
    int topic = 0, content = 0;
    if (!TakeNumber(text, topic)) return nullptr;
    if (text.empty() || text.front() != '_') return nullptr;
    text.remove_prefix(1);
    if (!TakeNumber(text, content)) return nullptr;
    // substr shortens the count when the text is too short, so a cut-off name simply compares
    // unequal.
    if (text.substr(0, kSceneTail.size()) != kSceneTail) return nullptr;
    text.remove_prefix(kSceneTail.size());
    // The whole remainder must match, not just its beginning. Otherwise "LevelSelectMenuButtons"
    // would also pass for the role "LevelSelectMenu".
    if (text != expectedTail) return nullptr;
    // A well-formed name can still give null here, as "CMenu99_1ContentsScene" plus a role does,
    // because no row has topic 99.
    return FindExerciseScene(topic, content);
}

} // namespace

int ExerciseSceneRow::LevelCount() const { return LevelCatalogue::LevelCount(topic, content); }

const LevelEntry* ExerciseSceneRow::Level(int level) const {
    // The count comes from another table than the list, so both bounds are needed: with a count of
    // 4 and three listed entries, level 4 gives null instead of reading past the end.
    if (level < 1 || level > LevelCount() || level > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(level - 1)];
}

std::string_view ExerciseSceneRow::StarRuleText(int level) const {
    // With a count of 3, levels 1 and 2 get the next-practice text and level 3 the all-cleared
    // text. A level above the count also gets the all-cleared text.
    return level >= LevelCount() ? kAllClearedText : kNextPracticeText;
}

std::string ExerciseSceneRow::SceneName() const {
    return "Menu" + std::to_string(topic) + "_" + std::to_string(content) + std::string(kSceneTail);
}

std::string ExerciseSceneRow::ClassPrefix() const { return "C" + SceneName(); }

std::string_view ExerciseSceneRow::NextScene() const { return singleContentExit ? kMainMenuScene : kSubMenuScene; }

int ExerciseSceneRow::ScreenModeOfLevel(int level) const {
    // Levels 1 to 3 of a standard scene give modes 2 to 4, whereas level 7 of the digit-writing
    // scene still gives 2. The mode number alone does not identify the level there.
    if (variant == FrameVariant::TenLevel || variant == FrameVariant::Explanation) return 2;
    return level + 1;
}

std::vector<std::string_view> ExerciseSceneRow::ModeObjects() const {
    std::vector<std::string_view> names;
    for (const LevelEntry& level : levels) {
        bool seen = false;
        // A linear search keeps the names in level order, and the list is short. Ten entries on
        // "EasyMode" come out as one name.
        for (std::string_view name : names) seen = seen || name == level.modeObject;
        if (!seen) names.push_back(level.modeObject);
    }
    return names;
}

std::vector<std::string_view> ExerciseSceneRow::ModesCleanedUpOnReturn() const {
    // The explanation rows and topic 3, content 1 have the flag off, so a return calls
    // DestoryObject on none of their modes.
    if (!cleanUpOnReturn) return {};
    return ModeObjects();
}

std::span<const ExerciseSceneRow> ExerciseSceneCatalogue() { return kRows; }

const ExerciseSceneRow* FindExerciseScene(int topic, int content) {
    // Each topic and content pair occurs once in the table, so the first match is the only one.
    for (const ExerciseSceneRow& row : kRows)
        if (row.topic == topic && row.content == content) return &row;
    return nullptr;
}

const ExerciseSceneRow* FindExerciseSceneByClassName(std::string_view className, std::string_view role) {
    // The prefix must match in upper and lower case too; what follows it is left to
    // ParseSceneBody.
    if (className.substr(0, kClassHead.size()) != kClassHead) return nullptr;
    return ParseSceneBody(className.substr(kClassHead.size()), role);
}

const ExerciseSceneRow* FindExerciseSceneBySceneName(std::string_view sceneName) {
    constexpr std::string_view kHead = "Menu";
    // A class name is refused here because of its leading "C": its first four characters are
    // "CMen".
    if (sceneName.substr(0, kHead.size()) != kHead) return nullptr;
    return ParseSceneBody(sceneName.substr(kHead.size()), "");
}

} // namespace sansu
