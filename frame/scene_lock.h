#pragma once
// The scene lock of an exercise scene (m_bIsAnimation of "EventScript"): while it is set,
// the frame's buttons, the back key and every mode button ignore presses.
//
// It reads and writes as a flag: `lock = true` holds it, `lock = false` frees it, and the
// first release frees the scene. Two steps of the frame own it instead of sharing it:
//  - the return to the level-select menu, which only its own end frees: a star landing, a
//    keypad relabel or any other delayed release of the level being left does nothing;
//  - the leave, which keeps it until the scene is gone.
namespace sansu {

class SceneLock {
public:
    SceneLock() = default;
    SceneLock(const SceneLock&) = delete;
    SceneLock& operator=(const SceneLock&) = delete;

    operator bool() const { return m_locked; }
    SceneLock& operator=(bool locked) {
        if (locked)
            m_locked = true;
        else if (m_owner == Owner::Shared)
            m_locked = false;
        return *this;
    }

    // The return takes the lock; only EndReturn frees it.
    void HoldForReturn() { Take(Owner::Return); }
    // The return's own end: frees the lock and is true when the return still held it (no
    // level start or leave came in between).
    bool EndReturn() {
        if (m_owner != Owner::Return) return false;
        m_owner = Owner::Shared;
        m_locked = false;
        return true;
    }

    // A level start holds the lock as a plain flag; a return still running ends here.
    void HoldForLevelStart() { Take(Owner::Shared); }

    // The leave holds the lock until the scene is gone.
    void HoldForLeave() { Take(Owner::Leave); }
    bool Leaving() const { return m_owner == Owner::Leave; }

private:
    enum class Owner { Shared, Return, Leave };

    void Take(Owner owner) {
        m_locked = true;
        if (m_owner != Owner::Leave) m_owner = owner;
    }

    bool m_locked = false;
    Owner m_owner = Owner::Shared;
};

} // namespace sansu
