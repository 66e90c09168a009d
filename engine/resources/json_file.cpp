#include "engine/resources/json_file.h"

#include <fstream>
#include <iterator>

namespace eng {

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "file not found";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "file cannot be opened";
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        out = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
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

} // namespace eng
