// The quicksort of doubles over an index range.
#include "marketdata/sort.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using marketdata::QuickSortD;

TEST(QuickSortD, SortsOnlyTheGivenRange) {
    std::vector<double> v{9, 5, 3, 5, 1, -1};
    QuickSortD(v, 1, 4);
    EXPECT_EQ(v, (std::vector<double>{9, 1, 3, 5, 5, -1}));
    QuickSortD(v, 1, 1);
    EXPECT_EQ(v, (std::vector<double>{9, 1, 3, 5, 5, -1}));
    QuickSortD(v, 4, 2);
    EXPECT_EQ(v, (std::vector<double>{9, 1, 3, 5, 5, -1}));
    // A range past the array changes nothing.
    QuickSortD(v, 0, 6);
    QuickSortD(v, -1, 3);
    EXPECT_EQ(v, (std::vector<double>{9, 1, 3, 5, 5, -1}));
    QuickSortD(v, 0, 5);
    EXPECT_EQ(v, (std::vector<double>{-1, 1, 3, 5, 5, 9}));
}

namespace {
// The values with the sign of each zero: +0 and -0 compare equal, so where they end up shows which
// element was the pivot.
std::string signs(const std::vector<double>& v) {
    std::string out;
    for (double d : v)
        out += d != 0 ? std::to_string(int(d)) : std::signbit(d) ? "-0" : "+0";
    return out;
}
} // namespace

TEST(QuickSortD, PivotIsTheMiddleIndexRoundedHalfToEven) {
    // First 1 and last 4: the middle 2.5 rounds to element 2 (+0), which meets the -0 and swaps it in
    // front; element 3 as pivot would keep +0 first.
    std::vector<double> a{1, 1, +0.0, 1, -0.0, 1};
    QuickSortD(a, 1, 4);
    EXPECT_EQ(signs(a), "1-0+0111");
    // First 2 and last 5: 3.5 rounds to element 4 (1); element 3 (+0) as pivot would put -0 first.
    std::vector<double> b{1, 1, 1, +0.0, 1, -0.0};
    QuickSortD(b, 2, 5);
    EXPECT_EQ(signs(b), "11+0-011");
}

TEST(QuickSortD, SortsLargeAndAdversarialInputs) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1000, 1000);
    const int n = 30001;
    std::vector<std::vector<double>> inputs(5, std::vector<double>(n));
    for (int i = 0; i < n; ++i) {
        inputs[0][i] = value(random);
        inputs[1][i] = i;                     // sorted
        inputs[2][i] = n - i;                 // reversed
        inputs[3][i] = 4.5;                   // all equal
        inputs[4][i] = i < n / 2 ? i : n - i; // organ pipe
    }
    for (auto& input : inputs) {
        std::vector<double> expected = input;
        std::sort(expected.begin() + 1, expected.end());
        QuickSortD(input, 1, n - 1);
        EXPECT_EQ(input, expected);
    }
}

TEST(QuickSortD, NotANumberEndsTheSort) {
    std::vector<double> v{3, NAN, 1, NAN, 2, NAN};
    QuickSortD(v, 0, 5); // the order around NaN is not defined; the call must end and keep the values
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](double d) { return std::isnan(d); }), 3);
    EXPECT_EQ(std::count(v.begin(), v.end(), 1.0) + std::count(v.begin(), v.end(), 2.0) +
                  std::count(v.begin(), v.end(), 3.0),
              3);
}
