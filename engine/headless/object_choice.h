#pragma once
// Which object a scripted run means when it names one (see object_paths.h for names and
// paths). Every level panel of an exercise scene has its own keys "1" to "9" and its own
// "KakuninnButton"; the one the child can see and press is the one meant.
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class HeadlessApp;

struct ObjectChoice {
    GameObject* object = nullptr; // null: the name or path means no object
    std::string warning;          // set when no object, or more than one, fitted the rule
};

// For a tap: the object that is shown and that a tap at its centre reaches
// (HeadlessApp::IsShown, TapReaches). A name or path that means one object gives that
// object as it is. When none of several fits, or several fit, the first of them is taken
// and the warning says so, naming them.
ObjectChoice ChooseTapTarget(HeadlessApp& app, std::string_view nameOrPath);

// For reading a text: the same rule with shown objects only (a text need not take taps).
ObjectChoice ChooseTextTarget(HeadlessApp& app, std::string_view nameOrPath);

} // namespace eng
