/*
 * Maps each level to its fixed object names, which must match the scene's spelling exactly,
 * "Nomal" included.
 */
#include "contents/common/mode_level.h"

namespace sansu {
namespace {

std::string_view LevelWord(ModeLevel level) {
    switch (level) {
    case ModeLevel::Easy: return "Easy";
    case ModeLevel::Nomal: return "Nomal";
    case ModeLevel::Difficult: return "Difficult";
    case ModeLevel::Difficult1: return "Difficult1";
    }
    // Reached only by a value outside the enum, such as a cast integer; it is treated as Easy.
    return "Easy";
}

} // namespace

std::string_view ModeObjectName(ModeLevel level) {
    switch (level) {
    case ModeLevel::Easy: return "EasyMode";
    case ModeLevel::Nomal: return "NomalMode";
    case ModeLevel::Difficult: return "DifficultMode";
    case ModeLevel::Difficult1: return "Difficult1Mode";
    }
    return "EasyMode";
}

// Joins word and suffix, so Difficult1 gives "Difficult1NextButton".
std::string NextButtonName(ModeLevel level) { return std::string(LevelWord(level)) + "NextButton"; }

} // namespace sansu
