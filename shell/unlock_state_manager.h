#pragma once
// The child's progress: which exercise scene (topic N, content k) and level L is being
// played, and the stars, cleared levels and cleared contents kept in the preference store.
// Lives on the persistent object "UnlockStateManager", made on first use.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace sansu {

class CUnlockStateManager : public eng::Component {
public:
    // The live store: cached, else found among the loaded objects, else created (persistent).
    static CUnlockStateManager* Instance();

    // Registers the exercise scene that has just started from its identifier
    // ("CMenu4_2ContentsSceneEventScript"). A malformed identifier logs and changes nothing.
    void SetCategoryNumberAndSubMenuNumber(const std::string& strTypeName);
    // Sets the level and loads its stored star count into m_nStarUnlockCount.
    void SetLevelNumber(int nLevelNumber);
    // The stored star count of the current level (0 when absent or below 0).
    int GetStarUnlockCount() const;
    // m_nStarUnlockCount capped at 5: the stars to show.
    int GetMaxStarUnlockCount() const;
    // Stores m_nStarUnlockCount as the current level's star count.
    void SetStarUnlockCount();
    // Stores nCount as the current level's star count; m_nStarUnlockCount stays as it is.
    void SetStarUnlockCount(int nCount);
    // Marks the current level cleared; level 1 also clears the content.
    void SetLevelUnlock();
    // Marks the current content cleared.
    void SetSubMenuUnlock();
    // The number of cleared contents (sum of the 41 content-cleared values).
    int GetTotalSubMenuUnlockCount() const;
    // {cleared levels of the topic, levels of the topic}; {0, 0} outside 1-16.
    std::array<int, 2> GetSubMenuUnlockCount(int nMenuNumber) const;

    int m_nCategoryNumber = 0;
    int m_nSubMenuNumber = 0;
    int m_nLevelNumber = 0;
    int m_nStarUnlockCount = 0; // read and written directly by the star rule
    int m_nScreenBairitu = 1;   // the sub menu's slide factor; nothing changes it

private:
    // True (after a log line otherwise) when N, k and L name a level of the catalogue.
    bool CurrentLevelIsKnown(const char* operation) const;
    void StoreInt(const std::string& key, int value);

    static eng::Handle<CUnlockStateManager> m_UnlockStateManager;
};

} // namespace sansu
