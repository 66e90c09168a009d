#pragma once
// The typed difference of the size comparisons (13_2 and 13_3 level 3): two figures and a
// question sentence that names the larger one first; the child types by how much it is
// larger with one-press number keys and checks it ("KakuninnButton", the check step of
// every answer mode: empty entry wrong sound only; right: right sound, a star outside the
// hint, the next question; wrong: wrong sound, the hint at the third wrong check, else
// the entry emptied).
//
// Mode object: child 1.0 the figure area, child 2.0 the answer box (text in 2.0.0), child
// 2.1.0 the question text, child 2.2 the keypad, child 3 the "DifficultNextButton", and
// with a result image child 4 (13_3).
//
//     SetQuestion   scene lock on, scratch pad cleared, CrateQuestion(), the question
//                   text, ShowFigures(), the keypad in over 0.2 s after 0.1 s and the lock
//                   off then; next button (and result image) hidden, answer box emptied
//     ShowHint      scene lock on, the difference into the answer box, keypad out over
//                   0.05 s, (the result image in over 0.3 s after 0.1 s,) the next button
//                   in over 0.2 s after 0.3 s and the lock off then
#include <memory>
#include <string>
#include <string_view>

#include "contents/common/answer_mode.h"

namespace eng { struct Sprite; }

namespace sansu {

class CTypedDifferenceMode : public CAnswerMode {
public:
    int m_nSelectNumber = 0;
    // The result pictures, loaded by StartMode only with a result image.
    std::shared_ptr<eng::Sprite> m_sprCircle;
    std::shared_ptr<eng::Sprite> m_sprCross;

    // The common check of the answer box against the difference; with a result image
    // it also puts the circle or the cross there (shown only by the hint).
    bool CheckAnswer() override;

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    // `resultImage`: the level shows the cross with its hint (and loads the pictures).
    CTypedDifferenceMode(ModeLevel level, bool resultImage);

    // The question sentence for the drawn numbers.
    virtual std::string QuestionText() const = 0;
    // The family's figures of the new question.
    virtual void ShowFigures() = 0;
    // What the hint reveals beside the answer (13_3's area labels).
    virtual void ShowHintFigures() {}
    virtual void BuildFigureTables() {}
    virtual void DropFigureTables() {}

    eng::GameObject* Figure(std::string_view pathInArea);

private:
    void BuildTables() final;
    void DropTables() final;
    void ShowQuestion() final;
    void ShowHintAnswer() final;
    eng::Text* EntryText() final;
    // Keypad and next button have their own timings (above).
    eng::GameObject* Keypad() final { return nullptr; }
    eng::GameObject* NextButton() final { return nullptr; }

    bool m_bResultImage;
};

} // namespace sansu
