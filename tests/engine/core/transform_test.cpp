/*
 * Checks the arithmetic between local and world transforms, and the hierarchy calls around it:
 * reparenting, visibility, stretching and child lookup. Make creates the objects in an app that is
 * new for each test. No test steps a frame, so values must be right as soon as they are set.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"

namespace {

// Leaves room for float rounding in rotations and divisions.
constexpr float kEps = 1e-4f;

void ExpectNear(eng::Vec3 a, eng::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

struct TransformTest : ::testing::Test {
    eng::HeadlessApp app;
    eng::GameObject& Make(const char* name, eng::GameObject* parent = nullptr) {
        return app.runtime().CreateObject(name, parent);
    }
};

TEST_F(TransformTest, WorldPositionThroughScaledRotatedParents) {
    auto& parent = Make("P");
    parent.transform().SetLocalPosition({100, 50, 1});
    parent.transform().SetLocalScale({2, 2, 2});
    parent.transform().SetLocalRotationZ(90);
    auto& child = Make("C", &parent);
    child.transform().SetLocalPosition({10, 0, 3});
    // Scale comes first, then rotation, then offset: (10, 0, 3) becomes (20, 0, 6), turns to (0,
    // 20, 6) and lands at (100, 70, 7).
    ExpectNear(child.transform().position(), {100, 70, 7});

    // This has to undo the parent's chain, which gives a local position of (-25, 50, -6).
    child.transform().SetPosition({0, 0, -11});
    ExpectNear(child.transform().position(), {0, 0, -11});
}

TEST_F(TransformTest, RotationReadsNormalised) {
    auto& o = Make("R");
    o.transform().SetLocalRotationZ(370);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 10, kEps);
    o.transform().SetLocalRotationZ(-90);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 270, kEps);
    // Adding 360 to so small a negative rounds to exactly 360 in float, which is outside the
    // range, so a plain wrap would not do.
    o.transform().SetLocalRotationZ(-1e-7f);
    EXPECT_GE(o.transform().localEulerAngles().z, 0);
    EXPECT_LT(o.transform().localEulerAngles().z, 360);
}

TEST_F(TransformTest, ReparentKeepingWorldOrLocal) {
    auto& a = Make("A");
    a.transform().SetLocalPosition({100, 0, 0});
    a.transform().SetLocalScale({2, 2, 1});
    auto& b = Make("B");
    b.transform().SetLocalPosition({300, 40, 0});

    b.SetParent(&a, true);
    ExpectNear(b.transform().position(), {300, 40, 0});
    // (300 - 100) / 2 = 100 and 40 / 2 = 20; the local scale is halved in x and y to keep the
    // world scale at 1.
    ExpectNear(b.transform().localPosition(), {100, 20, 0});
    ExpectNear(b.transform().lossyScale(), {1, 1, 1});

    auto& c = Make("C");
    c.transform().SetLocalPosition({10, 10, 0});
    c.SetParent(&a, false);
    ExpectNear(c.transform().localPosition(), {10, 10, 0});
    // Here the local values stay and the world ones follow: 100 + 2 * 10 = 120 and 2 * 10 = 20.
    ExpectNear(c.transform().position(), {120, 20, 0});
}

TEST_F(TransformTest, ReparentUnderOwnDescendantIsRefused) {
    auto& a = Make("A");
    auto& b = Make("B", &a);
    // Detached first, so that a can go under b without making a cycle itself.
    b.SetParent(nullptr);
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), &b);
    b.SetParent(&a); // would make a cycle
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_TRUE(app.LogContains("descendant"));
}

TEST_F(TransformTest, VisibilityByScale) {
    struct Case {
        eng::Vec3 parentScale, ownScale;
        bool visible;
    };
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}, true},  {{0, 1, 1}, {1, 1, 1}, false}, {{1, 0, 1}, {1, 1, 1}, false},
        {{1, 1, 0}, {1, 1, 1}, true},  {{1, 1, 1}, {1, 1, 0}, true},  {{1, 1, 1}, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        auto& p = Make("P");
        p.transform().SetLocalScale(c.parentScale);
        auto& o = Make("O", &p);
        o.transform().SetLocalScale(c.ownScale);
        // Zero on x or y, own or inherited, hides an object; zero on z does not.
        EXPECT_EQ(o.transform().VisibleByScale(), c.visible);
    }
}

TEST_F(TransformTest, StretchTakesParentSize) {
    auto& p = Make("P");
    p.transform().SetSize({300, 200});
    auto& o = Make("O", &p);
    o.transform().SetStretch(true);
    EXPECT_EQ(o.transform().size(), (eng::Vec2{300, 200}));
}

TEST_F(TransformTest, ResolvePathByNameAndIndex) {
    auto& root = Make("Root");
    auto& a = Make("A", &root);
    // Named 5 but at index 0, to show that bare digits are a name and that an index needs the #.
    Make("5", &a);
    auto& b = Make("B", &a);
    EXPECT_EQ(root.ResolvePath("A/#1"), &b);
    EXPECT_EQ(root.ResolvePath("A/B"), &b);
    EXPECT_EQ(root.ResolvePath("A/5"), a.Child(0));
    EXPECT_EQ(root.ResolvePath("#0/#0"), a.Child(0));
    EXPECT_EQ(root.ResolvePath(""), &root);
    EXPECT_EQ(root.ResolvePath("A/#7"), nullptr);
    EXPECT_EQ(root.ResolvePath("A/#x"), nullptr);
    EXPECT_EQ(root.ResolvePath("Nope"), nullptr);
}

TEST_F(TransformTest, ChildOutOfRangeLogsAndReturnsNull) {
    auto& root = Make("Root");
    EXPECT_EQ(root.Child(3), nullptr);
    EXPECT_TRUE(app.LogContains("has no child 3"));
}

} // namespace
