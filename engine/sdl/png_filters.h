#pragma once
// Undoes the PNG row filters (None, Sub, Up, Average, Paeth) in place, with SSE2 for
// four bytes a pixel, the pictures the app ships.
#include <cstddef>

namespace eng::sdl {

// `row` holds `rowBytes` filtered bytes, `prior` the row above, already unfiltered (zeros
// for the first row); `pixelBytes` is 1 to 4. False for an unknown filter type.
bool Unfilter(int type, unsigned char* row, const unsigned char* prior, size_t rowBytes, int pixelBytes);

} // namespace eng::sdl
