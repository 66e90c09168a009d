/*
 * Resolves names and slash-separated paths to live objects, and writes an object's path for
 * messages. A lookup first rejects malformed paths, then collects all objects in the tree that
 * bear the first segment's name, and from there goes down one level of children per further
 * segment. Destroyed objects are left out at each step.
 */
#include "engine/headless/object_paths.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace eng {
namespace {

// The views point into `path`, which must outlive them. Empty pieces are kept, so "a//b" gives
// three segments and "" gives one; ObjectPathProblem relies on this to find them.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        segments.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return segments;
        start = slash + 1;
    }
}

// "#N" with N decimal digits only.
std::optional<int> ChildIndex(std::string_view segment) {
    if (segment.size() < 2 || segment[0] != '#') return std::nullopt;
    int index = 0;
    const char* end = segment.data() + segment.size();
    const auto [ptr, ec] = std::from_chars(segment.data() + 1, end, index);
    // "#2" gives 2, while "#2x", "#-1" and a number too large for int give nothing, and the caller
    // then compares the segment as a plain name.
    if (ec != std::errc() || ptr != end || index < 0) return std::nullopt;
    return index;
}

void CollectNamed(GameObject& object, std::string_view name, std::vector<GameObject*>& out) {
    // A destroyed object also hides everything below it from the search.
    if (object.IsDestroyed()) return;
    if (object.name() == name) out.push_back(&object);
    // The search goes on below a match, so nested objects of the same name are all found, the
    // outer one first.
    for (const auto& child : object.Children()) CollectNamed(*child, name, out);
}

} // namespace

std::vector<GameObject*> FindObjectsByPath(const Runtime& runtime, std::string_view nameOrPath) {
    if (ObjectPathProblem(nameOrPath)) return {};
    const std::vector<std::string_view> segments = Segments(nameOrPath);
    std::vector<GameObject*> found;
    for (GameObject* root : runtime.Roots()) CollectNamed(*root, segments.front(), found);
    for (size_t i = 1; i < segments.size() && !found.empty(); ++i) {
        const std::optional<int> index = ChildIndex(segments[i]);
        std::vector<GameObject*> next;
        for (GameObject* object : found) {
            if (index) {
                // A destroyed child at this index yields nothing; no sibling takes its place.
                if (GameObject* child = object->ChildOrNull(*index); child && !child->IsDestroyed()) next.push_back(child);
                continue;
            }
            for (const auto& child : object->Children())
                if (!child->IsDestroyed() && child->name() == segments[i]) next.push_back(child.get());
        }
        // No duplicates can arise here, as the parents are distinct and a child has one parent.
        found = std::move(next);
    }
    return found;
}

std::optional<std::string> ObjectPathProblem(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return "an empty name";
    for (std::string_view segment : Segments(nameOrPath))
        if (segment.empty()) return "an empty segment in the path '" + std::string(nameOrPath) + "'";
    return std::nullopt;
}

// Siblings of the same name get the same path, so looking the result up again may find several
// objects.
std::string HierarchyPath(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

} // namespace eng
