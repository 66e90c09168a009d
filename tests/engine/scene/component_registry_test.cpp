/*
 * Checks that component types can be made from the names used in scene data. A registry maps a
 * name to a class; Create builds a new object that remembers the name it was made under, or gives
 * null when the name is not registered. The tests start either from the ready-made engine set or
 * from an empty registry that they fill themselves.
 */
#include "engine/scene/component_registry.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

TEST(RegistryTest, KnowsTheEngineComponentsByName) {
    const auto registry = eng::ComponentRegistry::WithEngineComponents();
    for (const char* name : {"Image", "Text", "Canvas", "CanvasScaler", "CanvasGroup", "AudioSource", "LineRenderer",
                             "ParticleSystem", "PolygonCollider2D", "Button", "EventTrigger"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(registry->Has(name));
        const auto component = registry->Create(name);
        ASSERT_NE(component, nullptr);
        // The component must report the exact name it was requested by.
        EXPECT_EQ(component->TypeName(), name);
    }
    EXPECT_NE(std::dynamic_pointer_cast<eng::Image>(registry->Create("Image")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<eng::Text>(registry->Create("Text")), nullptr);
}

// Lookup is case-sensitive, and an unknown or empty name is an ordinary null result, not an
// exception.
TEST(RegistryTest, UnknownNameGivesNullAndNamesAreExact) {
    const auto registry = eng::ComponentRegistry::WithEngineComponents();
    EXPECT_FALSE(registry->Has("image"));
    EXPECT_EQ(registry->Create("image"), nullptr);
    EXPECT_EQ(registry->Create(""), nullptr);
}

// TypeName follows the registered name, not the class, so two names served by Text stay
// distinguishable. Asking for one name twice gives two separate objects.
TEST(RegistryTest, OneClassServesManyNamesAndEachCopyIsNew) {
    eng::ComponentRegistry registry;
    registry.Register<eng::Text>("CMenu1_1ContentsSceneTitle");
    registry.Register<eng::Text>("CMenu1_2ContentsSceneTitle");
    const auto a = registry.Create("CMenu1_1ContentsSceneTitle");
    const auto b = registry.Create("CMenu1_2ContentsSceneTitle");
    const auto c = registry.Create("CMenu1_2ContentsSceneTitle");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->TypeName(), "CMenu1_1ContentsSceneTitle");
    EXPECT_EQ(b->TypeName(), "CMenu1_2ContentsSceneTitle");
    EXPECT_NE(b, c);
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"CMenu1_1ContentsSceneTitle", "CMenu1_2ContentsSceneTitle"}));
}

// The later registration wins, so Create must now build a Text.
TEST(RegistryTest, RegisteringANameAgainReplacesItWithALogLine) {
    eng::ComponentRegistry registry;
    registry.Register<eng::Image>("Picture");
    // Starts after the first registration, so the one line counted belongs to the repeat.
    eng::LogCapture log;
    registry.Register<eng::Text>("Picture");
    EXPECT_EQ(log.Count("'Picture' registered again"), 1);
    EXPECT_NE(std::dynamic_pointer_cast<eng::Text>(registry.Create("Picture")), nullptr);
}

} // namespace
