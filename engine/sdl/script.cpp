/*
 * Reads a test script, one command per line, into a list of commands and a list of errors.
 * ReadScript loads the file within a size limit and hands its text to ParseScript, which splits it
 * into lines and gives each one that is neither blank nor a comment to a LineParser. A line ends
 * up either as one command or as one error, and parsing goes on after an error, so a single run
 * reports all the bad lines.
 */
#include "engine/sdl/script.h"

#include <cmath>
#include <fstream>
#include <system_error>

namespace eng::sdl {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A '#' starts a comment just after a blank, so "a#b" stays whole while "tap Start # first"
// becomes "tap Start". The search begins at 1 because lines starting with '#' never get here.
std::string_view StripComment(std::string_view s) {
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i] == '#' && IsBlank(s[i - 1])) return Trim(s.substr(0, i));
    return s;
}

// The words are views into `s` and stay valid only as long as its characters do.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// Accepts a number only if it fills the whole text: "12px" stops before the end and fails. On
// failure `out` is left alone.
bool ParseNumber(std::string_view text, float& out) {
    const std::string copy(text);
    std::istringstream in(copy);
    // The classic locale makes '.' the decimal point whatever the program's locale is.
    in.imbue(std::locale::classic());
    float value = 0;
    if (!(in >> value) || !in.eof() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// After the command word and the blanks that follow it.
std::string_view RestAfter(std::string_view line, std::string_view word) {
    // The line must begin with `word`; nothing here checks it.
    std::string_view rest = line.substr(word.size());
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    return rest;
}

bool IsPlainPngName(std::string_view name) {
    // The length test also refuses a bare ".png", which has no name before the ending.
    if (name.size() <= 4 || name.substr(name.size() - 4) != ".png") return false;
    if (name.front() == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Meant for one line each: Parse moves the command out, so an instance must not be used twice.
class LineParser {
public:
    LineParser(int number, std::string_view line, Script& script) : m_line(line), m_script(script) {
        m_command.line = number;
    }

    void Parse() {
        // Needs at least one word in the line; ParseScript makes sure of that by skipping blank
        // lines.
        const std::string_view word = Words(m_line).front();
        // These two compare against free text, in which " #" may be part of the value:
        // "expect-text Title Round #2" keeps its "#2".
        const bool freeText = word == "expect-text" || word == "expect-pref";
        const std::string_view line = freeText ? m_line : StripComment(m_line);
        m_command.source = std::string(line);
        const auto words = Words(line);
        const std::vector<std::string_view> args(words.begin() + 1, words.end());
        using Kind = ScriptCommand::Kind;

        if (word == "wait") {
            m_command.kind = Kind::Wait;
            if (args.size() != 1 || !Seconds(args[0], m_command.seconds)) return Fail("wait needs seconds: wait S");
        } else if (word == "tap") {
            if (args.empty()) return Fail("tap needs an object name or canvas coordinates: tap NAME | tap X Y");
            // Two numbers mean a point, anything else a name: "tap 120 340" is a point, "tap 3
            // apples" the object "3 apples".
            if (args.size() == 2 && ParseNumber(args[0], m_command.from.x) && ParseNumber(args[1], m_command.from.y)) {
                m_command.kind = Kind::TapPoint;
            } else {
                m_command.kind = Kind::TapObject;
                // Taken from the line rather than from the words, so that blanks inside an
                // object's name survive.
                m_command.name = std::string(RestAfter(line, word));
            }
        } else if (word == "drag") {
            m_command.kind = Kind::Drag;
            Vec2& a = m_command.from;
            Vec2& b = m_command.to;
            if (args.size() != 5 || !ParseNumber(args[0], a.x) || !ParseNumber(args[1], a.y) ||
                !ParseNumber(args[2], b.x) || !ParseNumber(args[3], b.y) || !Seconds(args[4], m_command.seconds))
                return Fail("drag needs four coordinates and seconds: drag X1 Y1 X2 Y2 S");
        } else if (word == "back") {
            m_command.kind = Kind::Back;
            if (!args.empty()) return Fail("back takes nothing");
        } else if (word == "shot") {
            m_command.kind = Kind::Shot;
            if (args.size() != 1 || !IsPlainPngName(args[0]))
                return Fail("shot needs a file name ending in .png, without folders: shot NAME.png");
            m_command.name = std::string(args[0]);
        } else if (word == "expect-scene") {
            m_command.kind = Kind::ExpectScene;
            if (args.size() != 1) return Fail("expect-scene needs a scene name");
            m_command.name = std::string(args[0]);
        } else if (word == "expect-text") {
            m_command.kind = Kind::ExpectText;
            if (args.empty()) return Fail("expect-text needs an object name and a text: expect-text NAME TEXT");
            m_command.name = std::string(args[0]);
            // Exactly one blank is dropped after the name, so further ones belong to the expected
            // text. With no text at all the value is empty, which expects an empty text.
            std::string_view rest = RestAfter(line, word).substr(args[0].size());
            if (!rest.empty()) rest.remove_prefix(1); // the blank after the name
            m_command.value = UnescapeLineBreaks(rest);
        } else if (word == "expect-pref") {
            m_command.kind = Kind::ExpectPref;
            if (args.size() < 2) return Fail("expect-pref needs a key and a value ('-' for absent)");
            m_command.name = std::string(args[0]);
            // Unlike a text, a preference value loses the blanks at both ends; those inside it
            // stay.
            m_command.value = std::string(Trim(RestAfter(line, word).substr(args[0].size())));
        } else if (word == "print-pref") {
            m_command.kind = Kind::PrintPref;
            if (args.size() != 1) return Fail("print-pref needs a key");
            m_command.name = std::string(args[0]);
        } else {
            return Fail("unknown command '" + std::string(word) + "'");
        }
        // Every failure has returned before this, so the list holds complete commands alone.
        m_script.commands.push_back(std::move(m_command));
    }

private:
    bool Seconds(std::string_view text, float& out) {
        // A value out of range is still written to `out`, but the caller then drops the whole
        // command.
        return ParseNumber(text, out) && out >= 0 && out <= kMaxScriptSeconds;
    }
    void Fail(const std::string& why) {
        m_script.errors.push_back("line " + std::to_string(m_command.line) + ": " + std::string(Trim(m_line)) + ": " +
                                  why);
    }

    std::string_view m_line;
    Script& m_script;
    ScriptCommand m_command;
};

} // namespace

std::string UnescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The four-character pair is tested before the single "\n" escape. Adding 3 here and 1 in
        // the loop steps over all four. A lone "\r" escape is copied as it stands.
        if (text.compare(i, 4, "\\r\\n") == 0) {
            out += "\r\n";
            i += 3;
        } else if (text.compare(i, 2, "\\n") == 0) {
            out += '\n';
            i += 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A real carriage return and line feed become four visible characters, which UnescapeLineBreaks
// turns back into the pair.
std::string EscapeLineBreaks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

Script ParseScript(std::string_view text) {
    Script script;
    int number = 0;
    size_t start = 0;
    // Allowing `start` to equal the size covers an empty script and one ending in a line break;
    // both just give an empty last line.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Skipped lines are counted too, so the numbers in error messages match the file.
        ++number;
        // The value of expect-text keeps its inner blanks; only the line's ends are trimmed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        const std::string_view trimmed = Trim(line);
        if (!trimmed.empty() && trimmed.front() != '#') LineParser(number, line, script).Parse();
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return script;
}

Script ReadScript(const std::filesystem::path& file) {
    Script script;
    std::error_code ec;
    // Checked first because on some systems a folder can be opened as a stream and fails only when
    // read. If the check itself fails, the opening below reports the problem.
    if (std::filesystem::is_directory(file, ec)) {
        script.errors.push_back("cannot read the script " + file.string() + ": it is a folder");
        return script;
    }
    // Binary mode keeps the bytes as stored, so the limit counts the file's real size; ParseScript
    // removes the carriage returns.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        script.errors.push_back("cannot read the script " + file.string());
        return script;
    }
    // Reads one byte past the limit to tell a script of exactly the limit from a longer one.
    std::string text(kMaxScriptBytes + 1, '\0');
    // A script shorter than the buffer ends the read early and sets the fail bit, which is normal
    // here. That is why bad() is tested and gcount() gives the length.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        script.errors.push_back("cannot read the script " + file.string());
        return script;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        script.errors.push_back("the script " + file.string() + " is longer than " + std::to_string(kMaxScriptBytes) +
                                " bytes");
        return script;
    }
    return ParseScript(text);
}

} // namespace eng::sdl
