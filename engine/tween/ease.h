#pragma once
// Easing curves (Robert Penner's equations). Each maps normalised time t in [0, 1] to a
// progress value, exactly 0 at t = 0 and exactly 1 at t = 1.
namespace eng {

enum class Ease {
    Linear, InQuad, OutQuad, InOutQuad, InOutQuart,
    InQuint, OutQuint, InOutQuint, InBack, OutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;

float Evaluate(Ease ease, float t);

} // namespace eng
