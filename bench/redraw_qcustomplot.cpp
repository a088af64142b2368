// The reference drawing for the full chart redraw: QCustomPlot drawing the same content at the same size
// and the screen's device pixel ratio, as it draws for such a screen: candles and five moving
// averages over the upper three quarters, volume bars and two averages over the lowest, grid lines with their
// labels, aliased as the chart draws. The data and the averages are handed over once; an iteration only
// draws (the chart's redraw also computes its averages). Built into redraw_bench where QCustomPlot is
// installed.
#include "chart/pane_layout.h"
#include "gui_app.h"
#include "redraw_series.h"

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <memory>

namespace {

// The simple average of `period` values ending at each index, from the first index that has them.
QVector<double> average(const QVector<double>& values, int period, QVector<double>& keys,
                        const QVector<double>& allKeys) {
    QVector<double> out;
    keys.clear();
    double sum = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= period)
            sum -= values[i - period];
        if (i + 1 >= period) {
            out.push_back(sum / period);
            keys.push_back(allKeys[i]);
        }
    }
    return out;
}

// The plot of the last `shown` bars of the walk, with two empty slots at the right as the chart keeps.
std::unique_ptr<QCustomPlot> chartPlot(int shown) {
    const BarSeries bars = redraw_bench::walk(20000);
    auto plot = std::make_unique<QCustomPlot>();
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->setBackground(Qt::black);
    plot->plotLayout()->clear();
    auto* priceRect = new QCPAxisRect(plot.get());
    auto* volumeRect = new QCPAxisRect(plot.get());
    plot->plotLayout()->addElement(0, 0, priceRect);
    plot->plotLayout()->addElement(1, 0, volumeRect);
    plot->plotLayout()->setRowStretchFactors({3, 1});
    auto* group = new QCPMarginGroup(plot.get());
    priceRect->setMarginGroup(QCP::msLeft | QCP::msRight, group);
    volumeRect->setMarginGroup(QCP::msLeft | QCP::msRight, group);

    // The bars in view and the seventy before them, which the longest average needs.
    const int first = std::max(1, bars.BarCount() - shown - 70);
    QVector<double> keys, open, high, low, close, volume;
    for (int i = first; i <= bars.BarCount(); ++i) {
        const KLineRec& b = bars.at(i);
        keys.push_back(i);
        open.push_back(b.OpenPrice);
        high.push_back(b.HighPrice);
        low.push_back(b.LowPrice);
        close.push_back(b.ClosePrice);
        volume.push_back(b.Volume);
    }
    auto* candles = new QCPFinancial(priceRect->axis(QCPAxis::atBottom), priceRect->axis(QCPAxis::atLeft));
    candles->setChartStyle(QCPFinancial::csCandlestick);
    candles->setData(keys, open, high, low, close, true);
    candles->setWidth(0.8);
    candles->setTwoColored(true);
    candles->setBrushPositive(Qt::black);
    candles->setPenPositive(QPen(Qt::red));
    candles->setBrushNegative(Qt::cyan);
    candles->setPenNegative(QPen(Qt::cyan));
    const Qt::GlobalColor lines[] = {Qt::white, Qt::yellow, Qt::magenta, Qt::green, Qt::blue};
    const int periods[] = {5, 10, 20, 30, 60};
    for (int k = 0; k < 5; ++k) {
        auto* graph = plot->addGraph(priceRect->axis(QCPAxis::atBottom), priceRect->axis(QCPAxis::atLeft));
        QVector<double> at;
        const QVector<double> values = average(close, periods[k], at, keys);
        graph->setData(at, values, true);
        graph->setPen(QPen(lines[k]));
    }
    auto* volumeBars = new QCPBars(volumeRect->axis(QCPAxis::atBottom), volumeRect->axis(QCPAxis::atLeft));
    volumeBars->setData(keys, volume, true);
    volumeBars->setWidth(0.8);
    volumeBars->setPen(QPen(Qt::red));
    volumeBars->setBrush(Qt::cyan);
    for (int k = 0; k < 2; ++k) {
        auto* graph = plot->addGraph(volumeRect->axis(QCPAxis::atBottom), volumeRect->axis(QCPAxis::atLeft));
        QVector<double> at;
        const QVector<double> values = average(volume, k == 0 ? 5 : 10, at, keys);
        graph->setData(at, values, true);
        graph->setPen(QPen(lines[k]));
    }
    // The view: the bars shown and two empty slots, the price range of the bars in view.
    const double left = bars.BarCount() - shown, right = bars.BarCount() + 2;
    double top = 0, bottom = 1e30, volumeTop = 0;
    for (int i = bars.BarCount() - shown; i <= bars.BarCount(); ++i) {
        top = std::max(top, double(bars.at(i).HighPrice));
        bottom = std::min(bottom, double(bars.at(i).LowPrice));
        volumeTop = std::max(volumeTop, double(bars.at(i).Volume));
    }
    for (QCPAxisRect* rect : {priceRect, volumeRect}) {
        rect->axis(QCPAxis::atBottom)->setRange(left, right);
        for (QCPAxis* axis : rect->axes()) {
            axis->setBasePen(QPen(Qt::gray));
            axis->setTickLabelColor(Qt::gray);
        }
    }
    priceRect->axis(QCPAxis::atLeft)->setRange(bottom, top);
    volumeRect->axis(QCPAxis::atLeft)->setRange(0, volumeTop);
    return plot;
}

// A replot into the plot's own paint buffers at the ratio, made once and kept, as the widget draws for a
// screen of that ratio (its picture is then only shown).
void BM_QCustomPlotRedraw(benchmark::State& st) {
    ensureWidgetApp();
    const std::unique_ptr<QCustomPlot> plot = chartPlot(int(st.range(0)));
    plot->setViewport(QRect(0, 0, redraw_bench::Width + chart::ScaleStripWidth,
                            redraw_bench::Height + chart::TimeStripHeight));
    plot->setBufferDevicePixelRatio(double(st.range(1)) / 100);
    plot->replot(QCustomPlot::rpImmediateRefresh); // makes the buffers
    for (auto _ : st)
        plot->replot(QCustomPlot::rpImmediateRefresh);
    st.counters["bars"] = double(st.range(0));
}
BENCHMARK(BM_QCustomPlotRedraw)
    ->ArgsProduct({{180, 2000, 20000}, {100, 200}})
    ->ArgNames({"bars", "ratio%"})
    ->Unit(benchmark::kMillisecond);

} // namespace
