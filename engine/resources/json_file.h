#pragma once
// Reads and parses a JSON data file (scenes, templates) without throwing. Comments
// (// and /* */) are allowed so that data files can explain themselves.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

// False when the file cannot be read or does not parse; `error` then says why, with the
// line, column and byte offset of a syntax error.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
// The same for text in memory.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error);

} // namespace eng
