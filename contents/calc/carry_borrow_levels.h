#pragma once
// The carrying and borrowing level exercises (11_2, 11_3, 12_2, 12_3) have three levels each;
// the third clears the content with the all-cleared text.
namespace sansu {

inline constexpr int kCarryBorrowLevels = 3;

} // namespace sansu
