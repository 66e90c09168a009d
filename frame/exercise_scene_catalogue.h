#pragma once
// The per-scene values of the exercise-scene frame: one fixed row for each exercise scene
// (topic N, content k), looked up by the scene's class names. How many levels a scene has
// is not kept here: it comes from the shell's level catalogue (shell/level_catalogue.h),
// and each row lists exactly that many levels (a test ties the two tables).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

// Which form of the frame runs a scene.
enum class FrameVariant {
    Standard,    // three levels on "EasyMode", "NomalMode", "DifficultMode"
    TwoLevel,    // levels 1 and 2 only
    FourLevel,   // a fourth level on "Difficult1Mode"
    TenLevel,    // ten levels served by the one mode on "EasyMode", started with the level
    Explanation, // no level-select menu: the single mode starts when the reveal ends
};

inline constexpr std::string_view kNextPracticeText = "次の練習ができるようになりました。";
inline constexpr std::string_view kAllClearedText = "すべてクリアーしました。";

struct LevelEntry {
    std::string_view caption;    // written into "ModeNameText" when the level starts
    std::string_view modeObject; // the object whose mode component runs the level
};

struct ExerciseSceneRow {
    int topic;
    int content;
    FrameVariant variant;
    bool singleContentExit;        // leaving goes straight back to the main menu
    // The cover titles. They are the frame's own texts, distinct from the sub menu's labels
    // (shell/sub_menu_topics.cpp) and in places different from them on purpose.
    std::string_view entryTitle;
    int entryTitleSize;
    std::string_view exitTitle;
    std::span<const LevelEntry> levels; // level 1 first; as many as the level catalogue says
    bool cleanUpOnReturn;          // the return to the menu calls DestoryObject on the modes

    // The level catalogue's count for this content; 0 when it has no row for it.
    int LevelCount() const;
    // Level L (1-based); null outside 1 to LevelCount() or past the listed levels.
    const LevelEntry* Level(int level) const;
    // What the mode of level L passes to the star rule: the all-cleared text on the
    // content's last level, the next-practice text on the others.
    std::string_view StarRuleText(int level) const;
    // "Menu4_2ContentsScene".
    std::string SceneName() const;
    // "CMenu4_2ContentsScene": the class names of the scene are this plus a role.
    std::string ClassPrefix() const;
    // The scene loaded after leaving.
    std::string_view NextScene() const;
    // The screen mode while level L runs.
    int ScreenModeOfLevel(int level) const;
    // The distinct mode objects, in level order.
    std::vector<std::string_view> ModeObjects() const;
    // The mode objects whose DestoryObject the return to the menu calls, in level order.
    std::vector<std::string_view> ModesCleanedUpOnReturn() const;
};

inline constexpr int kExitTitleSize = 66;
inline constexpr std::string_view kSubMenuScene = "SubMenuScene";
inline constexpr std::string_view kMainMenuScene = "MainMenuScene";

// Every row, in topic and content order.
std::span<const ExerciseSceneRow> ExerciseSceneCatalogue();
// The row of topic N, content k; null when there is none.
const ExerciseSceneRow* FindExerciseScene(int topic, int content);
// The row named by a class name of the form "CMenu" + N + "_" + k + "ContentsScene" + role
// (N and k in decimal without leading zeros); null when the name has another form or
// names no exercise scene.
const ExerciseSceneRow* FindExerciseSceneByClassName(std::string_view className, std::string_view role);
// The row of a scene name "Menu" + N + "_" + k + "ContentsScene"; null otherwise.
const ExerciseSceneRow* FindExerciseSceneBySceneName(std::string_view sceneName);

// The names of the frame's four roles.
inline constexpr std::string_view kEventScriptRole = "EventScript";
inline constexpr std::string_view kKeyManagerRole = "KeyManeger";
inline constexpr std::string_view kLevelSelectMenuRole = "LevelSelectMenu";
inline constexpr std::string_view kLevelSelectMenuButtonsRole = "LevelSelectMenuButtons";

} // namespace sansu
