// Helpers the readers share: the date window, what makes a bar usable, a collector that keeps the last
// MaxBars items of a long file in the caller's buffer, calendar keys of bar dates, and the week and month
// building of the Fenxijia and text readers.
#pragma once

#include "marketdata/kline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marketdata {

// The readers' date window: 0 stands for the open end, the first as 1 and the last as 60000000.
inline void openDateWindow(qint32& from, qint32& to) {
    if (from == 0)
        from = 1;
    if (to == 0)
        to = 60000000;
}

// A bar date a text line must carry: a real calendar date (YYYYMMDD) of the years 1900 to 2100.
bool isQuoteDate(qint32 dateNum);

// Every price, the volume and the amount finite: a record or line with an infinite or NaN value is passed
// over, as it would blank a whole chart.
inline bool isFiniteBar(const KLineRec& bar) {
    return std::isfinite(bar.OpenPrice) && std::isfinite(bar.HighPrice) && std::isfinite(bar.LowPrice) &&
           std::isfinite(bar.ClosePrice) && std::isfinite(bar.Volume) && std::isfinite(bar.Amount);
}

// Fills `buffer` (cleared first, its capacity reused) and, once MaxBars items are held, overwrites the
// oldest, so a file of any length costs no more than MaxBars items.
template <class T> class LastItems {
public:
    explicit LastItems(std::vector<T>& buffer, size_t expected = 0) : buf_(buffer) {
        buf_.clear();
        buf_.reserve(std::min(expected, capacity));
    }
    void push(const T& item) {
        if (buf_.size() < capacity) {
            buf_.push_back(item);
            return;
        }
        buf_[next_] = item;
        next_ = (next_ + 1) % capacity;
    }
    // Adds the item fill(item) fills in place, which saves a copy, when fill tells to keep it.
    template <class Fill> bool pushFilled(Fill fill) {
        if (buf_.size() < capacity) {
            if (fill(buf_.emplace_back()))
                return true;
            buf_.pop_back();
            return false;
        }
        T item{};
        if (!fill(item))
            return false;
        push(item);
        return true;
    }
    // Puts the items in order, oldest first.
    void finish() {
        std::rotate(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(next_), buf_.end());
        next_ = 0;
    }

private:
    static constexpr size_t capacity = static_cast<size_t>(MaxBars);
    std::vector<T>& buf_;
    size_t next_ = 0;
};

// Days since 1 January 1970 as YYYYMMDD (proleptic Gregorian calendar).
qint32 dateNumFromDays(qint64 days);

// The (year, week) or (year, month) key of a date; false when DateNum is no calendar date. Weeks begin on
// Sunday and week 1 is the week that holds 1 January.
bool periodKey(qint32 dateNum, int period, int& year, int& number);

// Weekly (period 2) or monthly (period 3) bars from daily bars, oldest first. A bar takes the open of its
// first day, the close and date of its last, the extremes, and the sums of volume and amount. Days group by
// (year, week) or (year, month), so the same week or month of another year starts a new bar. A day whose
// DateNum is no calendar date is passed over, and so is a bar whose sums leave the float range. The days
// are finite throughout (isFiniteBar), as every reader keeps them; so are the bars then.
std::vector<KLineRec> buildPeriodBars(const std::vector<KLineRec>& daily, int period);

} // namespace marketdata
