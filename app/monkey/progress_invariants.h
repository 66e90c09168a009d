#pragma once
// Rules the stored progress must keep at every moment, checked by the random-input soak:
// progress only rises (a whole-topic reset aside), a level is cleared only with five stars
// stored, and a content is cleared only with its level 1.
#include <map>
#include <optional>
#include <string>

namespace eng { class PrefStore; }

namespace sansu {

class ProgressInvariants {
public:
    // Reads every progress key of the 41 contents.
    void Capture(const eng::PrefStore& store);
    // Compares the store with the last capture and captures it; the first broken rule, if any.
    std::optional<std::string> CheckAndCapture(const eng::PrefStore& store);

private:
    std::map<std::string, int> m_values;
    bool m_captured = false;
};

} // namespace sansu
