#pragma once
// Contents the app does not have, for tests of names and numbers that name none. They are
// derived from the level catalogue, so a content added to the app never turns one of them
// into a real one.
#include <string>

#include "shell/level_catalogue.h"

namespace testsupport {

// The topic after the last one that has contents.
inline int AbsentTopic() { return sansu::LevelCatalogue::Topics().back() + 1; }

// The content after the last one of a topic.
inline int ContentAfterTheLast(int topic) { return sansu::LevelCatalogue::ContentCount(topic) + 1; }

// The scene controller's class name of topic N, content k ("CMenu4_2ContentsSceneEventScript").
inline std::string SceneControllerName(int topic, int content) {
    return "CMenu" + std::to_string(topic) + "_" + std::to_string(content) + "ContentsSceneEventScript";
}

// The scene controller's name of content 1 of the absent topic.
inline std::string AbsentSceneControllerName() { return SceneControllerName(AbsentTopic(), 1); }

} // namespace testsupport
