// Running sums and extremes over a window of bars that moves right one bar at a time, so that a redraw of
// 20,000 bars costs one pass whatever the period.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace indicators {

// Highest (or lowest) value among the indices pushed and not yet expired. NaN is never taken, as a
// comparison with NaN never replaces the running value.
class SlidingExtreme {
public:
    explicit SlidingExtreme(bool highest) : highest_(highest) {}

    void push(int index, double value) {
        if (std::isnan(value))
            return;
        while (q_.size() > head_ && !better(q_.back().value, value))
            q_.pop_back();
        q_.push_back({index, value});
    }
    void expireBefore(int first) {
        while (head_ < q_.size() && q_[head_].index < first)
            ++head_;
        if (head_ > 1024 && head_ * 2 > q_.size()) {
            q_.erase(q_.begin(), q_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
    }
    bool empty() const { return head_ >= q_.size(); }
    double value() const { return q_[head_].value; }

private:
    // Strictly better keeps the earlier of equal values out of the way; equal values give the same value.
    bool better(double kept, double incoming) const { return highest_ ? kept > incoming : kept < incoming; }
    struct Entry {
        int index;
        double value;
    };
    bool highest_;
    std::vector<Entry> q_;
    std::size_t head_ = 0;
};

} // namespace indicators
