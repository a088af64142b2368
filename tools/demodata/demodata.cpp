// demodata <folder>: writes a deterministic demo data folder in the Qianlong layout (daily, weekly and
// monthly files of about thirty stocks and two indices, and the name tables in code page 936). demodata
// --sample <file>: writes the GET-layout sample series 000001.txt that ships with the programs. demodata
// --setup <program folder> <demo folder>: the demo set-up of scripts/run.
#include "marketdata/data_source.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// splitmix64: the same numbers on every platform and compiler, unlike the standard distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double normal() {
        const double u1 = std::max(uniform(), 1e-12);
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

private:
    uint64_t state_;
};

constexpr uint64_t Seed = 20030616;

uint64_t fnv1a(const char* text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (; *text; ++text)
        h = (h ^ static_cast<unsigned char>(*text)) * 0x100000001b3ull;
    return h;
}

struct Bar {
    qint32 date = 0;
    qint64 open = 0, high = 0, low = 0, close = 0; // thousandths of a yuan
    qint64 volume = 0, amount = 0;
};

enum class Market { Shanghai, Shenzhen };

struct Stock {
    const char* code;
    const char* name; // at most four characters, so a name-table record stays within ten
    Market market;
    double price; // first close in yuan
    double beta;
    double sigma; // own daily volatility
    int listedYear;
};

// Index levels at anchor dates; the path runs between them in log space with noise on top.
struct Anchor {
    int year, month, day;
    double level;
};

const Anchor ShanghaiAnchors[] = {{1996, 1, 2, 550},    {1997, 5, 12, 1500},  {1999, 5, 17, 1050},
                                  {2001, 6, 13, 2240},  {2003, 4, 15, 1650},  {2005, 6, 6, 1000},
                                  {2007, 10, 16, 6100}, {2008, 10, 28, 1660}, {2009, 6, 17, 2900}};
const Anchor ShenzhenAnchors[] = {{1996, 1, 2, 1000},    {1997, 5, 12, 6100},  {1999, 5, 17, 3200},
                                  {2001, 6, 13, 5000},   {2003, 4, 15, 3700},  {2005, 6, 6, 2600},
                                  {2007, 10, 16, 19600}, {2008, 10, 28, 5600}, {2009, 6, 17, 11200}};

const Stock Stocks[] = {
    {"600000", "浦江银行", Market::Shanghai, 11.2, 1.0, 0.018, 1999},
    {"600003", "东北高速", Market::Shanghai, 6.5, 0.8, 0.016, 1996},
    {"600008", "首都创业", Market::Shanghai, 7.8, 1.1, 0.020, 1996},
    {"600012", "皖通路桥", Market::Shanghai, 4.9, 0.7, 0.015, 1996},
    {"600016", "民安银行", Market::Shanghai, 8.4, 1.0, 0.017, 2000},
    {"600019", "宝山钢铁", Market::Shanghai, 4.2, 1.1, 0.017, 2000},
    {"600028", "中华石化", Market::Shanghai, 4.0, 1.0, 0.016, 2001},
    {"600036", "招商金融", Market::Shanghai, 10.5, 1.1, 0.019, 2002},
    {"600050", "联合通信", Market::Shanghai, 3.6, 1.0, 0.018, 2002},
    {"600104", "申城汽车", Market::Shanghai, 9.6, 1.2, 0.021, 1997},
    {"600519", "贵州酒业", Market::Shanghai, 31.4, 0.9, 0.019, 2001},
    {"600600", "崂山啤酒", Market::Shanghai, 6.1, 0.8, 0.020, 1996},
    {"600690", "青岛电器", Market::Shanghai, 12.3, 1.0, 0.019, 1996},
    {"601988", "中原银行", Market::Shanghai, 3.1, 0.9, 0.014, 2006},
    {"900901", "云赛B股", Market::Shanghai, 0.45, 1.2, 0.024, 1996},
    {"000001", "深发银行", Market::Shenzhen, 14.8, 1.1, 0.020, 1996},
    {"000002", "万景地产", Market::Shenzhen, 5.3, 1.2, 0.022, 1996},
    {"000027", "深圳能源", Market::Shenzhen, 7.2, 0.9, 0.018, 1996},
    {"000039", "中集海运", Market::Shenzhen, 9.9, 1.1, 0.021, 1996},
    {"000063", "中兴通信", Market::Shenzhen, 28.5, 1.2, 0.024, 1997},
    {"000069", "华侨城乡", Market::Shenzhen, 8.8, 1.0, 0.019, 1997},
    {"000157", "中联重工", Market::Shenzhen, 6.6, 1.3, 0.023, 2000},
    {"000333", "美的电器", Market::Shenzhen, 15.2, 1.0, 0.020, 1996},
    {"000538", "云南药业", Market::Shenzhen, 12.0, 0.8, 0.019, 1996},
    {"000651", "格力空调", Market::Shenzhen, 13.1, 0.9, 0.019, 1996},
    {"000858", "五粮酒业", Market::Shenzhen, 24.0, 1.0, 0.021, 1998},
    {"002024", "苏宁商贸", Market::Shenzhen, 16.4, 1.1, 0.023, 2004},
    {"002415", "海康电子", Market::Shenzhen, 42.0, 1.0, 0.025, 2007},
    {"200002", "万景B股", Market::Shenzhen, 2.1, 1.2, 0.024, 1996},
};

// Trading days: weekdays from 2 January 1996 to Wednesday 17 June 2009 without the New Year, Labour Day and
// National Day holidays.
std::vector<QDate> tradingDays() {
    std::vector<QDate> days;
    for (QDate d(1996, 1, 2); d <= QDate(2009, 6, 17); d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        if ((d.month() == 1 && d.day() == 1) || (d.month() == 5 && d.day() <= 3) ||
            (d.month() == 10 && d.day() <= 7))
            continue;
        days.push_back(d);
    }
    return days;
}

qint32 dateNum(const QDate& d) {
    return d.year() * 10000 + d.month() * 100 + d.day();
}

double anchorLevel(const Anchor* anchors, size_t n, const QDate& d) {
    for (size_t i = 0; i + 1 < n; ++i) {
        const QDate a(anchors[i].year, anchors[i].month, anchors[i].day);
        const QDate b(anchors[i + 1].year, anchors[i + 1].month, anchors[i + 1].day);
        if (d <= b || i + 2 == n) {
            const double t =
                std::clamp(double(a.daysTo(d)) / double(std::max<qint64>(1, a.daysTo(b))), 0.0, 1.0);
            return std::exp(std::log(anchors[i].level) * (1 - t) + std::log(anchors[i + 1].level) * t);
        }
    }
    return anchors[0].level;
}

qint64 clampInt32(double v) {
    return qint64(std::clamp(v, 0.0, 2147483647.0));
}

// One bar from the previous close and the close of the day, with a gap at the open and a daily range. The
// amount is the volume at the bar's mean price, in thousands of yuan; `sharePrice` maps a price to the
// price of one share (an index's bars are traded at its stocks' prices, not at its level).
template <class SharePrice>
Bar makeBar(Rng& rng, const QDate& day, double prevClose, double close, double sigma, double baseVolume,
            double tick, SharePrice sharePrice) {
    Bar b;
    b.date = dateNum(day);
    const double open = prevClose * (1 + 0.3 * sigma * rng.normal());
    const double high = std::max(open, close) * (1 + std::abs(rng.normal()) * sigma * 0.5);
    const double low = std::min(open, close) * (1 - std::abs(rng.normal()) * sigma * 0.5);
    auto toUnits = [tick](double yuan) {
        return qint64(std::llround(yuan / tick)) * qint64(std::llround(tick * 1000));
    };
    b.open = toUnits(open);
    b.close = toUnits(close);
    b.high = std::max({toUnits(high), b.open, b.close});
    b.low = std::max<qint64>(1, std::min({toUnits(low), b.open, b.close}));
    const double move = std::abs(close / prevClose - 1);
    const double volume = baseVolume * std::exp(0.4 * rng.normal()) * (1 + 8 * move);
    b.volume = clampInt32(volume);
    b.amount = clampInt32(volume * 100 * sharePrice((open + close) / 2) / 1000);
    return b;
}

std::vector<double> indexPath(Rng& rng, const std::vector<QDate>& days, const Anchor* anchors, size_t n) {
    std::vector<double> levels;
    double noise = 0;
    for (const QDate& d : days) {
        noise = 0.97 * noise + 0.012 * rng.normal();
        levels.push_back(anchorLevel(anchors, n, d) * std::exp(noise));
    }
    return levels;
}

// Weeks from Monday and months, each dated by its last trading day; only periods that ended before the
// last daily bar's week or month, so a chart shows the running period as the partial bar from the days.
std::vector<Bar> periodBars(const std::vector<Bar>& days, bool weekly) {
    auto key = [weekly](qint32 dn) {
        const QDate d(dn / 10000, dn / 100 % 100, dn % 100);
        return weekly ? d.addDays(1 - d.dayOfWeek()).toJulianDay() : qint64(d.year()) * 12 + d.month();
    };
    std::vector<Bar> out;
    qint64 current = -1;
    for (const Bar& day : days) {
        const qint64 k = key(day.date);
        if (out.empty() || k != current) {
            out.push_back(day);
            current = k;
            continue;
        }
        Bar& b = out.back();
        b.date = day.date;
        b.close = day.close;
        b.high = std::max(b.high, day.high);
        b.low = std::min(b.low, day.low);
        b.volume = std::min<qint64>(b.volume + day.volume, 2147483647);
        b.amount = std::min<qint64>(b.amount + day.amount, 2147483647);
    }
    if (!out.empty() && !days.empty() && key(out.back().date) == key(days.back().date))
        out.pop_back();
    return out;
}

QByteArray records(const std::vector<Bar>& bars) {
    QByteArray out;
    out.reserve(qsizetype(bars.size()) * 40);
    for (const Bar& b : bars) {
        char rec[40] = {};
        const qint64 fields[] = {b.date, b.open, b.high, b.low, b.close, b.amount, b.volume};
        for (int i = 0; i < 7; ++i)
            qToLittleEndian(qint32(fields[i]), rec + 4 * i);
        out.append(rec, 40);
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    if (platform::writeFileAtomically(path, bytes))
        return true;
    std::fprintf(stderr, "demodata: cannot write %s\n", qPrintable(path));
    return false;
}

bool writeSeries(const QString& folder, Market market, const QString& code, const std::vector<Bar>& days) {
    const QString base = folder + (market == Market::Shanghai ? "/data/shase/" : "/data/sznse/");
    return writeFile(base + "day/" + code + ".day", records(days)) &&
           writeFile(base + "week/" + code + ".wek", records(periodBars(days, true))) &&
           writeFile(base + "month/" + code + ".mnt", records(periodBars(days, false)));
}

struct Generated {
    std::vector<QDate> days;
    std::vector<Bar> shanghaiIndex, shenzhenIndex;
    std::vector<std::pair<const Stock*, std::vector<Bar>>> stocks;
};

Generated generate() {
    Generated g;
    g.days = tradingDays();
    Rng rng(Seed);
    const std::vector<double> sh = indexPath(rng, g.days, ShanghaiAnchors, std::size(ShanghaiAnchors));
    const std::vector<double> sz = indexPath(rng, g.days, ShenzhenAnchors, std::size(ShenzhenAnchors));
    // The mean share price of each market rises with its index, from about 4 yuan to about 10 at the top.
    const auto shanghaiShare = [](double level) { return 3.5 + level / 1000; };
    const auto shenzhenShare = [](double level) { return 3.5 + level / 3000; };
    for (size_t i = 0; i < g.days.size(); ++i) {
        const double prevSh = i ? sh[i - 1] : sh[0];
        const double prevSz = i ? sz[i - 1] : sz[0];
        g.shanghaiIndex.push_back(makeBar(rng, g.days[i], prevSh, sh[i], 0.012, 4e7, 0.001, shanghaiShare));
        g.shenzhenIndex.push_back(makeBar(rng, g.days[i], prevSz, sz[i], 0.014, 2e7, 0.001, shenzhenShare));
    }
    for (const Stock& s : Stocks) {
        Rng own(Seed ^ fnv1a(s.code));
        std::vector<Bar> bars;
        double close = s.price;
        const double tick = s.price < 1 ? 0.001 : 0.01;
        for (size_t i = 1; i < g.days.size(); ++i) {
            if (g.days[i].year() < s.listedYear)
                continue;
            const double market = std::log(sh[i] / sh[i - 1]);
            const double r = std::clamp(s.beta * market + s.sigma * own.normal(), -0.095, 0.095);
            const double prev = close;
            close = std::max(tick, prev * std::exp(r));
            bars.push_back(makeBar(own, g.days[i], prev, close, s.sigma, 60000 / std::sqrt(s.price), tick,
                                   [](double price) { return price; }));
        }
        g.stocks.emplace_back(&s, std::move(bars));
    }
    return g;
}

// Name-table records end with the character of code 1; a record of at most ten characters is the code and
// the name. No comma or line end may appear, or a reader would take only the text after it.
QByteArray nameTable(const Generated& g, Market market, const char* extra) {
    QString text;
    for (const auto& [stock, bars] : g.stocks)
        if (stock->market == market)
            text += QString::fromLatin1(stock->code) + QString::fromUtf8(stock->name) + QChar(1);
    if (extra)
        text += QString::fromUtf8(extra) + QChar(1);
    return platform::encodeGbk(text);
}

int writeFolder(const QString& folder) {
    const Generated g = generate();
    bool ok = writeSeries(folder, Market::Shanghai, "000001", g.shanghaiIndex) &&
              writeSeries(folder, Market::Shenzhen, "399001", g.shenzhenIndex);
    for (const auto& [stock, bars] : g.stocks)
        ok = ok && writeSeries(folder, stock->market, QString::fromLatin1(stock->code), bars);
    ok = ok &&
         writeFile(folder + "/data/sznse/NAMETBL.SZN", nameTable(g, Market::Shenzhen, "399001深证成指")) &&
         writeFile(folder + "/data/shase/NAMETBL.SHA", nameTable(g, Market::Shanghai, nullptr));
    if (ok)
        std::printf("demodata: %zu stocks and 2 indices, %zu trading days, in %s\n", g.stocks.size(),
                    g.days.size(), qPrintable(folder));
    return ok ? 0 : 1;
}

// The sample series: the last 1,500 days of the Shanghai index in the GET layout.
int writeSample(const QString& file) {
    const Generated g = generate();
    QByteArray text;
    const size_t first = g.shanghaiIndex.size() > 1500 ? g.shanghaiIndex.size() - 1500 : 0;
    for (size_t i = first; i < g.shanghaiIndex.size(); ++i) {
        const Bar& b = g.shanghaiIndex[i];
        char line[160];
        std::snprintf(line, sizeof line, "%02d/%02d/%04d %.2f %.2f %.2f %.2f %lld 0\r\n", b.date / 100 % 100,
                      b.date % 100, b.date / 10000, b.open / 1000.0, b.high / 1000.0, b.low / 1000.0,
                      b.close / 1000.0, static_cast<long long>(b.volume));
        text += line;
    }
    return writeFile(file, text) ? 0 : 1;
}

// The demo set-up: the demo folder when it has no data yet, then in the program folder whatever is missing
// of the data-source file pointing at the demo folder and the name tables GpSz and GpSh (which ship with the
// programs; Pennick reads the stock names from them), made from the demo's own tables. What the program
// folder already has, in any letter case, is never replaced.
int setUp(const QString& programFolder, const QString& demoFolder) {
    if (!platform::dirExists(demoFolder + "/data")) {
        if (const int made = writeFolder(demoFolder))
            return made;
    }
    const auto has = [&programFolder](const char* name) {
        return QFileInfo::exists(platform::resolvePath(programFolder, QLatin1String(name)));
    };
    bool ok = true;
    if (!has("dateset.dat") &&
        !marketdata::SaveDateSet(programFolder, DataSource{0, QFileInfo(demoFolder).absoluteFilePath()})) {
        std::fprintf(stderr, "demodata: cannot write %s\n",
                     qPrintable(marketdata::dateSetPath(programFolder)));
        ok = false;
    }
    const struct {
        const char* name;
        const char* from;
    } tables[] = {{"GpSz", "/data/sznse/NAMETBL.SZN"}, {"GpSh", "/data/shase/NAMETBL.SHA"}};
    for (const auto& t : tables) {
        if (has(t.name))
            continue;
        const std::optional<QByteArray> bytes = platform::readWholeFile(demoFolder + t.from);
        if (!bytes) {
            std::fprintf(stderr, "demodata: cannot read %s%s\n", qPrintable(demoFolder), t.from);
            ok = false;
            continue;
        }
        ok = writeFile(programFolder + '/' + t.name, *bytes) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--sample")
        return writeSample(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && QByteArray(argv[1]) == "--setup")
        return setUp(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: demodata <folder>\n       demodata --sample <file>\n"
                             "       demodata --setup <program folder> <demo folder>\n");
        return 2;
    }
    return writeFolder(QString::fromLocal8Bit(argv[1]));
}
