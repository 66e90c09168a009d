/*
 * Turns parsed commands into calls on the headless app and stops at the first one that does not
 * pass. Run hands commands one at a time to Execute, whose returned string is the verdict: empty
 * for passed, otherwise the reason, to which Run adds the line number and source. The commands
 * share the app's state, so an expectation sees what the taps and waits before it left behind. An
 * ambiguous or covered target only logs a warning, and the run goes on.
 */
#include "engine/sdl/script_runner.h"

#include <climits>
#include <ostream>

#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "engine/headless/object_choice.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/text.h"

namespace eng::sdl {
namespace {

const Text* TextOf(GameObject& object) {
    // The object's own text wins over one found among its children.
    if (const Text* own = object.GetComponent<Text>()) return own;
    return object.GetComponentInChildren<Text>(); // a button's label
}

std::string NoObject(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) return "no object at the path '" + nameOrPath + "'";
    return "no object named '" + nameOrPath + "'";
}

// The object a text command reads; null with the reason in `failure`.
const Text* ChosenText(HeadlessApp& app, const ScriptCommand& c, std::string& failure) {
    const ObjectChoice choice = ChooseTextTarget(app, c.name);
    if (!choice.object) {
        failure = NoObject(c.name);
        return nullptr;
    }
    if (!choice.warning.empty()) LogWarning(c.source + ": " + choice.warning);
    const Text* text = TextOf(*choice.object);
    if (!text) failure = "'" + c.name + "' has no text";
    return text;
}

} // namespace

std::string StoredValueText(const PrefStore& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return "-";
    // The store is typed and a read of the other type gives the default: two different
    // defaults tell which type the key holds.
    const int low = prefs.GetInt(key, INT_MIN), high = prefs.GetInt(key, INT_MAX);
    // A key holding 42 reads 42 both times and gives "42"; a key holding a string reads INT_MIN,
    // then INT_MAX, and falls through to GetString. HasKey has to come first, since an absent key
    // would also give two different defaults.
    if (low == high) return std::to_string(low);
    return prefs.GetString(key);
}

// The app and both streams are kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(HeadlessApp& app, std::filesystem::path outDir, ShotWriter shots, std::ostream& out,
                           std::ostream& err)
    : m_app(app), m_outDir(std::move(outDir)), m_shots(std::move(shots)), m_out(out), m_err(err) {}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        const std::string failure = Execute(command);
        if (!failure.empty()) {
            m_err << "line " << command.line << ": " << command.source << ": " << failure << std::endl;
            return false;
        }
    }
    return true;
}

std::string ScriptRunner::Execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    Runtime& runtime = m_app.runtime();
    switch (c.kind) {
    case Kind::Wait: m_app.Wait(c.seconds); return "";
    case Kind::TapPoint: m_app.TapAt(c.from); return "";
    case Kind::TapObject: {
        const ObjectChoice choice = ChooseTapTarget(m_app, c.name);
        if (!choice.object) return NoObject(c.name);
        if (!choice.warning.empty()) LogWarning(c.source + ": " + choice.warning);
        // Only a missing object fails the command; a covered one still passes, so a script that
        // depends on the tap needs an expectation after it.
        if (!m_app.TapObject(*choice.object))
            LogWarning("tap " + c.name + ": the object is hidden or covered; the tap went to what lies on top");
        return "";
    }
    case Kind::Drag: m_app.Drag(c.from, c.to, c.seconds); return "";
    case Kind::Back: m_app.Back(); return "";
    case Kind::Shot: {
        std::string error;
        // An unset callback leaves `error` empty; the fallback text is needed because an empty
        // string would count as passed.
        if (!m_shots || !m_shots(m_outDir / c.name, error)) return error.empty() ? "cannot write the shot" : error;
        return "";
    }
    case Kind::ExpectScene:
        if (runtime.ActiveSceneName() != c.name) return "the active scene is '" + runtime.ActiveSceneName() + "'";
        return "";
    case Kind::ExpectText: {
        std::string failure;
        const Text* text = ChosenText(m_app, c, failure);
        if (!text) return failure;
        // The raw texts are compared; escaping is for the message alone, which keeps the failure
        // on one line.
        if (text->text() != c.value) return "the text is \"" + EscapeLineBreaks(text->text()) + "\"";
        return "";
    }
    case Kind::PrintText: {
        std::string failure;
        const Text* text = ChosenText(m_app, c, failure);
        if (!text) return failure;
        m_out << c.name << "=" << EscapeLineBreaks(text->text()) << std::endl;
        return "";
    }
    case Kind::ExpectPref: {
        const std::string stored = StoredValueText(runtime.prefs(), c.name);
        // Both sides are text: a stored integer 7 matches 7 but not 07, and an absent key matches
        // '-'.
        if (stored != c.value) return "the stored value is '" + stored + "'";
        return "";
    }
    case Kind::PrintPref: m_out << c.name << "=" << StoredValueText(runtime.prefs(), c.name) << std::endl; return "";
    }
    // Every case above returns, so only a kind without a case gets here, and it fails the run.
    return "unknown command";
}

} // namespace eng::sdl
