/*
 * Checks easing curves at two levels: a table of curves with their expected values at three inner
 * points, run through shared parameterised checks, and separate checks for the overshoot of the
 * two Back curves and for the default curve. Inner points are compared with a tolerance, while 0
 * and 1 must come out exactly.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace eng {
namespace {

struct EaseRow {
    Ease ease;
    const char* name;
    float quarter, half, threeQuarters;
};

// Values are rounded to six decimals, hence the 2e-6 tolerance below. In and Out rows mirror each
// other as Out(t) = 1 - In(1 - t): InQuint gives 0.000977 at 0.25, so OutQuint gives 0.999023 at
// 0.75.
const EaseRow kEaseTable[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f, 0.75f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f, 0.875f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, "InQuint", 0.000977f, 0.03125f, 0.237305f},
    {Ease::OutQuint, "OutQuint", 0.762695f, 0.96875f, 0.999023f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f, 0.984375f},
    {Ease::InBack, "InBack", -0.064137f, -0.087698f, 0.182590f},
    {Ease::OutBack, "OutBack", 0.817410f, 1.087697f, 1.064137f},
};

class EaseCurve : public testing::TestWithParam<EaseRow> {};

TEST_P(EaseCurve, MatchesTableInside) {
    const EaseRow& row = GetParam();
    EXPECT_NEAR(Evaluate(row.ease, 0.25f), row.quarter, 2e-6f);
    EXPECT_NEAR(Evaluate(row.ease, 0.5f), row.half, 2e-6f);
    EXPECT_NEAR(Evaluate(row.ease, 0.75f), row.threeQuarters, 2e-6f);
}

TEST_P(EaseCurve, IsExactAtBothEnds) {
    const EaseRow& row = GetParam();
    EXPECT_EQ(Evaluate(row.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(row.ease, 1.0f), 1.0f);
}

// The name becomes part of the generated test name, so it must be unique and contain only
// characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(EaseTable, EaseCurve, testing::ValuesIn(kEaseTable),
                         [](const testing::TestParamInfo<EaseRow>& info) { return std::string(info.param.name); });

TEST(EaseBack, OvershootsByTenPercent) {
    float outPeak = 0, inDip = 0;
    // The true peak may fall between two samples, so the limits are compared within 1e-3.
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        outPeak = std::max(outPeak, Evaluate(Ease::OutBack, t));
        inDip = std::min(inDip, Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(outPeak, 1.1f, 1e-3f);
    EXPECT_NEAR(inDip, -0.1f, 1e-3f);
}

TEST(EaseDefault, IsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

} // namespace
} // namespace eng
