// 20,000 lunar conversions of consecutive dates, as a redraw of 20,000 bars makes: cold (the month index
// built first) and with the shared service; and the lunar date text of the same dates.
#include "marketdata/date_helpers.h"
#include "marketdata/lunar.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Dates = 20000;

// Consecutive days from 1950-01-01, as YYYYMMDD.
const std::vector<qint32>& consecutiveDates() {
    static const std::vector<qint32> dates = [] {
        std::vector<qint32> v;
        QDate d(1950, 1, 1);
        for (int i = 0; i < Dates; ++i, d = d.addDays(1))
            v.push_back(d.year() * 10000 + d.month() * 100 + d.day());
        return v;
    }();
    return dates;
}

void LunarCold(benchmark::State& state) {
    const auto& dates = consecutiveDates();
    for (auto _ : state) {
        const LunarCalendar calendar; // builds its month index from the year table
        int sum = 0;
        for (qint32 date : dates)
            sum += calendar.fromDateNum(date)->day;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Dates);
}
BENCHMARK(LunarCold)->Unit(benchmark::kMicrosecond);

void LunarCached(benchmark::State& state) {
    const auto& dates = consecutiveDates();
    const LunarCalendar& calendar = LunarCalendar::instance();
    for (auto _ : state) {
        int sum = 0;
        for (qint32 date : dates)
            sum += calendar.fromDateNum(date)->day;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Dates);
}
BENCHMARK(LunarCached)->Unit(benchmark::kMicrosecond);

void LunarText(benchmark::State& state) {
    const auto& dates = consecutiveDates();
    for (auto _ : state) {
        qsizetype length = 0;
        for (qint32 date : dates)
            length += marketdata::SolarToLunarText(date).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * Dates);
}
BENCHMARK(LunarText)->Unit(benchmark::kMicrosecond);

} // namespace
