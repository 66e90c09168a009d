/*
 * Keeps progress as integers in the preference store, under keys built from topic, content and
 * level numbers. The scene identifier has to be registered before the level is set, because
 * setting the level loads the stars for whatever topic and content are current. Writes are checked
 * against the level catalogue and dropped with a log line when the numbers are unknown, while
 * reads take an absent key as 0. The sub menu uses the results to unlock its items and to fill its
 * level counter.
 */
#include "shell/unlock_state_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/pref_store.h"
#include "shell/level_catalogue.h"
#include "shell/progress_keys.h"

namespace sansu {

eng::Handle<CUnlockStateManager> CUnlockStateManager::m_UnlockStateManager;

namespace {
constexpr int kStarsPerLevel = 5;
}

CUnlockStateManager* CUnlockStateManager::Instance() {
    // The search comes before the creation so that a store already among the loaded objects is
    // adopted, not doubled.
    if (auto* live = m_UnlockStateManager.Get()) return live;
    auto* store = eng::FindObjectOfType<CUnlockStateManager>();
    if (!store) {
        eng::GameObject& object = eng::Current().CreateObject("UnlockStateManager");
        store = object.AddComponent<CUnlockStateManager>();
        eng::Current().MarkPersistent(object);
    }
    m_UnlockStateManager = store->HandleAs<CUnlockStateManager>();
    return store;
}

void CUnlockStateManager::SetCategoryNumberAndSubMenuNumber(const std::string& strTypeName) {
    const auto parsed = ParseSceneIdentifier(strTypeName);
    if (!parsed) {
        eng::LogError("CUnlockStateManager: '" + strTypeName +
                      "' is not an exercise scene identifier (CMenuN_kContentsSceneEventScript); keeping topic " +
                      std::to_string(m_nCategoryNumber) + ", content " + std::to_string(m_nSubMenuNumber));
        return;
    }
    // "CMenu4_2ContentsSceneEventScript" gives topic 4, content 2. The level and star count still
    // belong to the previous scene until SetLevelNumber runs.
    m_nCategoryNumber = parsed->topic;
    m_nSubMenuNumber = parsed->content;
}

void CUnlockStateManager::SetLevelNumber(int nLevelNumber) {
    // The level is assigned first because GetStarUnlockCount builds its key from the member.
    m_nLevelNumber = nLevelNumber;
    m_nStarUnlockCount = GetStarUnlockCount();
}

int CUnlockStateManager::GetStarUnlockCount() const {
    const std::string key = StarCountKey(m_nCategoryNumber, m_nSubMenuNumber, m_nLevelNumber);
    const int stored = runtime().prefs().GetInt(key, 0);
    if (stored >= 0) return stored;
    // No star count is ever stored below 0; such a value counts as no stars yet.
    eng::LogWarning("CUnlockStateManager: " + key + " holds " + std::to_string(stored) + "; read as 0");
    return 0;
}

// Caps only the returned value: a count of 7 shows 5 stars, and m_nStarUnlockCount stays 7 and is
// stored as 7.
int CUnlockStateManager::GetMaxStarUnlockCount() const { return std::min(m_nStarUnlockCount, kStarsPerLevel); }

void CUnlockStateManager::SetStarUnlockCount() { SetStarUnlockCount(m_nStarUnlockCount); }

void CUnlockStateManager::SetStarUnlockCount(int nCount) {
    if (!CurrentLevelIsKnown("star count")) return;
    StoreInt(StarCountKey(m_nCategoryNumber, m_nSubMenuNumber, m_nLevelNumber), nCount);
}

void CUnlockStateManager::SetLevelUnlock() {
    if (!CurrentLevelIsKnown("level clear")) return;
    StoreInt(LevelClearedKey(m_nCategoryNumber, m_nSubMenuNumber, m_nLevelNumber), 1);
    // Clearing level 1 of content 4_2 also stores 4_2 as cleared, which makes content 3 playable
    // in the sub menu. Higher levels store just their own key.
    if (m_nLevelNumber == 1) SetSubMenuUnlock();
}

void CUnlockStateManager::SetSubMenuUnlock() {
    // Only topic and content are checked, since the key written here has no level in it.
    if (!LevelCatalogue::HasContent(m_nCategoryNumber, m_nSubMenuNumber)) {
        eng::LogError("CUnlockStateManager: no content " + std::to_string(m_nCategoryNumber) + "_" +
                      std::to_string(m_nSubMenuNumber) + " in the catalogue; content clear not stored");
        return;
    }
    StoreInt(ContentClearedKey(m_nCategoryNumber, m_nSubMenuNumber), 1);
}

int CUnlockStateManager::GetTotalSubMenuUnlockCount() const {
    int total = 0;
    for (const auto& c : LevelCatalogue::Contents())
        total += runtime().prefs().GetInt(ContentClearedKey(c.topic, c.content), 0);
    return total;
}

// Adds up the stored values, so it relies on a cleared level being stored as exactly 1. A topic
// with contents of 3 and 2 levels, 4 of them cleared, gives {4, 5}.
std::array<int, 2> CUnlockStateManager::GetSubMenuUnlockCount(int nMenuNumber) const {
    std::array<int, 2> result{0, 0};
    for (const auto& c : LevelCatalogue::Contents()) {
        if (c.topic != nMenuNumber) continue;
        for (int level = 1; level <= c.levels; ++level)
            result[0] += runtime().prefs().GetInt(LevelClearedKey(c.topic, c.content, level), 0);
        result[1] += c.levels;
    }
    return result;
}

// The operation text only completes the log line; callers must return on false to keep the unknown
// key out of the store.
bool CUnlockStateManager::CurrentLevelIsKnown(const char* operation) const {
    if (LevelCatalogue::HasLevel(m_nCategoryNumber, m_nSubMenuNumber, m_nLevelNumber)) return true;
    eng::LogError(std::string("CUnlockStateManager: no level ") + std::to_string(m_nCategoryNumber) + "_" +
                  std::to_string(m_nSubMenuNumber) + "_" + std::to_string(m_nLevelNumber) +
                  " in the catalogue; " + operation + " not stored");
    return false;
}

void CUnlockStateManager::StoreInt(const std::string& key, int value) { runtime().prefs().SetInt(key, value); }

} // namespace sansu
