/*
 * Loads JSON from a file or from memory and turns parse failures into an error string instead of
 * an exception. ReadJsonFile reads the bytes and passes them to ParseJsonText, which tries a
 * compacted copy first and the text as written second.
 */
#include "engine/resources/json_file.h"

#include <cstdio>
#include <memory>

#include "engine/resources/json_compact.h"

namespace eng {
namespace {

bool Parse(std::string_view text, nlohmann::json& out, std::string& error) {
    try {
        // out is assigned only once parsing has returned, so text that does not parse leaves it as
        // it was.
        out = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line L, column C: ...".
        std::string message = e.what();
        if (const auto end = message.find("] "); message.rfind("[json.exception", 0) == 0 && end != std::string::npos)
            message.erase(0, end + 2);
        error = message + " (byte " + std::to_string(e.byte) + ")";
        return false;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("cannot be parsed: ") + e.what();
        return false;
    }
    return true;
}

} // namespace

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error) {
    // The compact form parses faster; errors are reported against the text as written.
    if (const std::optional<std::string> compact = CompactJson(text)) {
        // Discarded because its positions refer to the compact copy.
        std::string ignored;
        if (Parse(*compact, out, ignored)) return true;
    }
    return Parse(text, out, error);
}

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "file not found";
        return false;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // A failed size query leaves size meaningless, so the file is not opened then and the
    // allocation below is not reached.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(ec ? nullptr : std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        error = "file cannot be opened";
        return false;
    }
    std::string text(static_cast<size_t>(size), '\0');
    // Cut to the bytes read, in case the file shrank since its size was taken.
    text.resize(std::fread(text.data(), 1, text.size(), in.get()));
    if (std::ferror(in.get())) {
        error = "file cannot be read";
        return false;
    }
    return ParseJsonText(text, out, error);
}

} // namespace eng
