#pragma once
// The modes of "Menu3_1ContentsScene", splitting 5 to 10 into two parts (the whole and the
// parts as counter rows of one picture drawn per question, then of the scene's images,
// then as numbers only), and their button classes.
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/numbers/number_split_mode.h"

namespace sansu {

class CMenu3_1ContentsSceneEasyMode final : public CNumberSplitMode {
public:
    CMenu3_1ContentsSceneEasyMode() : CNumberSplitMode(ModeLevel::Easy, true) {}

    // The pictures a question draws from, built by every StartMode.
    std::vector<std::string> strImageName;

protected:
    void BuildTables() override;
    void DropTables() override { strImageName.clear(); }
    std::string DrawPicture() override;
};

class CMenu3_1ContentsSceneEasyModeButton final : public CModeButton<CMenu3_1ContentsSceneEasyModeButton> {
public:
    CMenu3_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu3_1ContentsSceneNomalMode final : public CNumberSplitMode {
public:
    CMenu3_1ContentsSceneNomalMode() : CNumberSplitMode(ModeLevel::Nomal, true) {}
};

class CMenu3_1ContentsSceneNomalModeButton final : public CModeButton<CMenu3_1ContentsSceneNomalModeButton> {
public:
    CMenu3_1ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu3_1ContentsSceneDifficultMode final : public CNumberSplitMode {
public:
    CMenu3_1ContentsSceneDifficultMode() : CNumberSplitMode(ModeLevel::Difficult, false) {}
};

class CMenu3_1ContentsSceneDifficultModeButton final : public CModeButton<CMenu3_1ContentsSceneDifficultModeButton> {
public:
    CMenu3_1ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
