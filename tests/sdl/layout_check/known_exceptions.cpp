#include "sdl/layout_check/known_exceptions.h"

#include <array>

namespace layoutcheck {
namespace {

struct KnownException {
    std::string_view path;
    Rule rule;
    std::string_view why;
};

constexpr std::array<KnownException, 0> kExceptions{{
}};

} // namespace

bool IsKnownException(std::string_view path, Rule rule) {
    for (const KnownException& e : kExceptions)
        if (e.rule == rule && e.path == path) return true;
    return false;
}

} // namespace layoutcheck
