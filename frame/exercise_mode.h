#pragma once
// What the frame of an exercise scene calls in the scene's modes.
//
// A mode class is a component that also implements IExerciseMode:
//
//     class CAdditionEasyMode : public eng::Component, public sansu::IExerciseMode { ... };
//
// The frame finds a mode by the name of its mode object ("EasyMode", "NomalMode",
// "DifficultMode", "Difficult1Mode") and takes the first component there that implements
// this interface. A level start calls StartMode() (the digit-writing scene calls
// StartMode(int) with the level number 1 to 10 instead); the return to the level-select
// menu calls DestoryObject() on every mode of the scene, in level order, whether or not
// that mode ran during the visit. Every operation returns at once and reports nothing.
// To reach the frame back (star rule, scene lock, leave) see frame/event_script.h.

#include <string_view>

namespace sansu {

class IExerciseMode {
public:
    virtual ~IExerciseMode() = default;

    // Starts the level: builds the per-run tables, poses the first question, sets the
    // level number in the progress store and shows the level's stars.
    virtual void StartMode() {}
    // The same for a mode that serves several levels; `nNumber` is the level.
    virtual void StartMode(int /*nNumber*/) {}
    // Drops what StartMode built. Must be harmless on a mode that never started.
    virtual void DestoryObject() {}
};

// The mode on the scene object of that name; null (and one log line) when the object or
// its mode component is missing.
IExerciseMode* FindExerciseMode(std::string_view modeObjectName);

// What the mode of level `level` passes to the star rule, from the exercise-scene catalogue
// row its class name names ("CMenu4_2ContentsSceneNomalMode", mode object "NomalMode"):
// the all-cleared text on the content's last level, else the next-practice text. A name
// that names no exercise scene logs one line and gives the next-practice text.
std::string_view StarRuleTextOfMode(std::string_view modeClassName, std::string_view modeObject, int level);

} // namespace sansu
