// One bar and the bar series: slots 1 to 20,000 with a count; every access is checked.
#pragma once

#include <QtGlobal>
#include <utility>
#include <vector>

struct KLineRec {
    qint32 DateNum = 0; // YYYYMMDD; 0 marks an empty slot
    float OpenPrice = 0;
    float ClosePrice = 0;
    float HighPrice = 0;
    float LowPrice = 0;
    float Volume = 0;
    float Amount = 0;
};

constexpr int MaxBars = 20000;

// Slots 1 to MaxBars. A slot outside 1..BarCount reads as an empty bar; writes outside 1..MaxBars are
// dropped. Only the slots up to the count are stored.
class BarSeries {
public:
    int BarCount() const { return static_cast<int>(bars_.size()); }
    bool empty() const { return bars_.empty(); }

    // Checked read: an empty bar outside 1..BarCount.
    const KLineRec& at(int slot) const {
        static const KLineRec emptyBar{};
        return (slot >= 1 && slot <= BarCount()) ? bars_[static_cast<size_t>(slot - 1)] : emptyBar;
    }
    const KLineRec& operator[](int slot) const { return at(slot); }

    // Checked write; the count grows to `slot` (the slots between read as empty). False outside 1..MaxBars.
    bool set(int slot, const KLineRec& bar) {
        if (slot < 1 || slot > MaxBars)
            return false;
        if (slot > BarCount())
            bars_.resize(static_cast<size_t>(slot));
        bars_[static_cast<size_t>(slot - 1)] = bar;
        return true;
    }
    // Appends at BarCount + 1; false when the series is full.
    bool append(const KLineRec& bar) { return set(BarCount() + 1, bar); }
    // Replaces the series by `bars` (slot 1 first); anything past MaxBars is dropped.
    void assign(std::vector<KLineRec> bars) {
        if (bars.size() > static_cast<size_t>(MaxBars))
            bars.resize(static_cast<size_t>(MaxBars));
        bars_ = std::move(bars);
    }
    // Hands the storage out (its capacity reused by a reader), leaving the series empty.
    std::vector<KLineRec> release() { return std::exchange(bars_, {}); }
    // Clears every slot and the count (callers do this before each load).
    void clear() { bars_.clear(); }
    // Cuts or extends (with empty bars) to `count`, bounded to 0..MaxBars.
    void resize(int count) {
        bars_.resize(static_cast<size_t>(count < 0 ? 0 : (count > MaxBars ? MaxBars : count)));
    }
    void reserve(int count) {
        bars_.reserve(static_cast<size_t>(count < 0 ? 0 : (count > MaxBars ? MaxBars : count)));
    }

    // Contiguous storage of slots 1..BarCount (index 0 is slot 1), for the hot loops of a redraw.
    const KLineRec* data() const { return bars_.data(); }

private:
    std::vector<KLineRec> bars_;
};
