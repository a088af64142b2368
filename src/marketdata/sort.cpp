// Quicksort of doubles with the middle element as pivot; the smaller side recurses, the larger loops, so the
// depth stays logarithmic whatever the input.
#include "marketdata/sort.h"

#include "platform/rounding.h"

#include <utility>

namespace marketdata {

void QuickSortD(std::span<double> values, int first, int last) {
    if (first < 0 || last < 0 || static_cast<size_t>(last) >= values.size())
        return;
    while (first < last) {
        // Rounding (first + last) / 2 half to even, in integers: a .5 goes to the even neighbour.
        const long long sum = static_cast<long long>(first) + last;
        long long mid = sum / 2;
        if (sum % 2 != 0 && mid % 2 != 0)
            ++mid;
        const double pivot = values[static_cast<size_t>(mid)];
        int i = first;
        int j = last;
        while (i <= j) {
            while (values[static_cast<size_t>(i)] < pivot)
                ++i;
            while (values[static_cast<size_t>(j)] > pivot)
                --j;
            if (i > j)
                break;
            std::swap(values[static_cast<size_t>(i)], values[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
        if (j - first < last - i) {
            QuickSortD(values, first, j);
            first = i;
        } else {
            QuickSortD(values, i, last);
            last = j;
        }
    }
}

} // namespace marketdata
