// In-place ascending quicksort of doubles over an index range, as the spiral projection sorts its dates.
#pragma once

#include <span>

namespace marketdata {

// Sorts values[first..last] ascending in place; the pivot is the element at (first + last) / 2 rounded half
// to even. Nothing changes when first is not below last or the range leaves the array.
void QuickSortD(std::span<double> values, int first, int last);

} // namespace marketdata
