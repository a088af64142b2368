// fuzz_seeds <demo folder> <corpus folder>: writes a small seed corpus for every fuzz program, one folder
// each named after the program, from a demo data folder (tools/demodata) and the programs' own writers.
// tests/fuzz/make-seeds runs both.
#include "chart/chart_settings.h"
#include "chart/chart_state.h"
#include "ganntools/circles.h"
#include "ganntools/date_time_calc.h"
#include "ganntools/helix_projection.h"
#include "marketdata/conversion_settings.h"
#include "marketdata/data_source.h"
#include "marketdata/name_table_fixture.h"
#include "marketdata/quote_fixture.h"
#include "marketdata/quote_readers.h"
#include "marketdata/text_quote_writer.h"
#include "platform/text_file.h"
#include "shell/rtf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QString corpus;
int written = 0;

void seed(const char* program, const QString& name, const QByteArray& bytes) {
    const QString folder = corpus + QLatin1Char('/') + QLatin1String(program);
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    ++written;
}

QByteArray fileBytes(const QString& path, qint64 maxBytes = -1) {
    return platform::readWholeFile(path, maxBytes).value_or(QByteArray());
}

// The last `count` bars of a demo stock.
BarSeries lastBars(const QString& demo, const QString& code, qint16 period, int count) {
    BarSeries all;
    marketdata::ReadQianlongQuotes(demo, code, period, 0, 0, all);
    BarSeries out;
    for (int i = std::max(1, all.BarCount() - count + 1); i <= all.BarCount(); ++i)
        out.append(all.at(i));
    return out;
}

// Held to 32 bits: a float read from a 32-bit field can round just past them.
qint32 whole32(double v) {
    return qint32(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

std::vector<quotefixture::Rec40> rec40s(const BarSeries& bars) {
    std::vector<quotefixture::Rec40> out;
    for (int i = 1; i <= bars.BarCount(); ++i) {
        const KLineRec& b = bars.at(i);
        out.push_back({b.DateNum, whole32(b.OpenPrice * 1000.0), whole32(b.HighPrice * 1000.0),
                       whole32(b.LowPrice * 1000.0), whole32(b.ClosePrice * 1000.0), whole32(b.Amount),
                       whole32(b.Volume)});
    }
    return out;
}

std::vector<quotefixture::FxRecord> fxRecords(const BarSeries& bars) {
    std::vector<quotefixture::FxRecord> out;
    for (int i = 1; i <= bars.BarCount(); ++i) {
        const KLineRec& b = bars.at(i);
        const int d = b.DateNum;
        out.push_back({quotefixture::secondsOf(d / 10000, d / 100 % 100, d % 100), b.OpenPrice, b.HighPrice,
                       b.LowPrice, b.ClosePrice, b.Volume, b.Amount * 1000});
    }
    return out;
}

QByteArray barBytes(const BarSeries& bars) {
    QByteArray out;
    for (int i = 1; i <= bars.BarCount(); ++i)
        out.append(reinterpret_cast<const char*>(&bars.at(i)), sizeof(KLineRec));
    return out;
}

void quoteSeeds(const QString& demo) {
    const char* files[][2] = {{"data/shase/day/600000.day", "600000.day"},
                              {"data/shase/week/600000.wek", "600000.wek"},
                              {"data/shase/month/600000.mnt", "600000.mnt"},
                              {"data/sznse/day/000001.day", "000001.day"}};
    // A hundred records at most: enough for weeks, months and the partial bar.
    for (const auto& [relative, name] : files)
        seed("qianlong_reader_fuzz", QLatin1String(name), fileBytes(demo + '/' + relative, 100 * 40));

    const BarSeries days = lastBars(demo, "600000", 1, 80);
    const BarSeries index = lastBars(demo, "1A0001", 1, 60);
    seed("shenglong_reader_fuzz", "600000", quotefixture::shenglongBytes(rec40s(days)));
    seed("shenglong_reader_fuzz", "1a0001", quotefixture::shenglongBytes(rec40s(index)));

    quotefixture::FxStore one;
    one.entries = {{"600000", qint16(days.BarCount()), {0}}};
    one.blocks = {{0, fxRecords(days)}};
    // The entry's first byte picks the code (600000, 600001, 1A0001) and the period.
    for (char way : {0, 3, 6})
        seed("fenxijia_reader_fuzz", QStringLiteral("one-entry-%1").arg(int(way)),
             way + quotefixture::fenxijiaBytes(one));
    quotefixture::FxStore two;
    two.entries = {{"1A0001", qint16(index.BarCount()), {1}}, {"600001", qint16(days.BarCount()), {0}}};
    two.blocks = {{0, fxRecords(days)}, {1, fxRecords(index)}};
    for (char way = 0; way < 9; ++way)
        seed("fenxijia_reader_fuzz", QStringLiteral("two-entries-%1").arg(int(way)),
             way + quotefixture::fenxijiaBytes(two));

    // The text entry's first byte: the layout in its low three bits, the period in the next two, the program
    // in the sixth.
    const BarSeries short_ = lastBars(demo, "600000", 1, 16);
    for (qint16 layout = 0; layout < marketdata::TargetLayoutCount; ++layout) {
        for (int period = 0; period < 3; ++period) {
            for (int program = 0; program < 2; ++program) {
                QByteArray text(1, char(layout | period << 3 | program << 5));
                marketdata::appendTextQuoteLines(short_, layout, text);
                seed("text_reader_fuzz",
                     QStringLiteral("layout%1-period%2-program%3").arg(layout).arg(period + 1).arg(program),
                     text);
            }
        }
        seed("text_quote_lines_fuzz", QStringLiteral("layout%1").arg(layout),
             QByteArray(1, char(layout)) + barBytes(lastBars(demo, "600000", 1, 20)));
    }
}

template <typename T> void put(QByteArray& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The indicators entry's head (the procedure, a view of 180 slots, the usual periods, the bar under the
// mouse, the price range of the bars) and the bars, one seed for each procedure.
void indicatorSeeds(const QString& demo) {
    const BarSeries bars = lastBars(demo, "600000", 1, 140);
    float top = 0, bottom = 1e30f;
    for (int i = 1; i <= bars.BarCount(); ++i) {
        top = std::max(top, bars.at(i).HighPrice);
        bottom = std::min(bottom, bars.at(i).LowPrice);
    }
    for (uint8_t procedure = 0; procedure < 22; ++procedure) {
        QByteArray input;
        put(input, procedure);
        for (qint16 v : {180, 2, 0})
            put(input, v);
        put<uint8_t>(input, 1);
        for (qint16 v : {9, 12, 26, 100})
            put(input, v);
        put<uint8_t>(input, procedure % 4);
        put(input, top);
        put(input, bottom);
        seed("indicators_fuzz", QStringLiteral("procedure%1").arg(procedure), input + barBytes(bars));
    }
}

void nameTableSeeds(const QString& demo) {
    // The entry's first byte picks the reader: even the name table, odd the records.
    seed("stock_list_fuzz", "NAMETBL.SHA", '\0' + fileBytes(demo + "/data/shase/NAMETBL.SHA"));
    seed("stock_list_fuzz", "NAMETBL.SZN", '\0' + fileBytes(demo + "/data/sznse/NAMETBL.SZN"));
    const QByteArray name = fixture::gbk(QStringLiteral("浦江银行"));
    seed("stock_list_fuzz", "shenglong-record", '\1' + fixture::shenglongRecord(600000, name));
    QByteArray fenxijia(176, '\0');
    fenxijia.replace(0, 6, "600000");
    fenxijia.replace(10, 6, name.left(6));
    seed("stock_list_fuzz", "fenxijia-record", '\1' + fenxijia);
    seed("stock_list_fuzz", "futures-record", '\1' + fixture::futuresRecord(" IF01", "IF0901"));
}

// The settings files as the programs write them.
void settingsSeeds(const QString& demo) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    chart::SysSet sys;
    sys.KLineType = QStringLiteral("美国线");
    sys.SubIndex = QStringLiteral("MACD");
    chart::SaveSysSet(folder, sys);
    chart::ColorTable colours{};
    for (int slot = 1; slot < chart::ColorSlots; ++slot)
        colours[size_t(slot)] = chart::defaultColor(slot);
    chart::SaveColorSet(folder, colours);
    platform::writeGbkLines(chart::lastCodePath(folder), {QStringLiteral("600000")});
    marketdata::SaveDateSet(folder, DataSource{0, demo});
    marketdata::SaveCDateSet(folder, marketdata::CDateSet{2, QStringLiteral("/home/a/文本行情")});
    const QString files[] = {chart::sysSetPath(folder), chart::colorSetPath(folder),
                             chart::lastCodePath(folder), marketdata::dateSetPath(folder),
                             marketdata::cDateSetPath(folder)};
    for (const QString& file : files) {
        const QByteArray bytes = fileBytes(file);
        const QString name = QFileInfo(file).fileName();
        seed("settings_files_fuzz", name, bytes);
        seed("settings_items_fuzz", name, bytes);
    }
}

// The tool windows' files as the windows write them.
void toolFileSeeds() {
    QTemporaryDir dir;
    const QString path = dir.filePath("tool.txt");
    ganntools::CircleModel time(ganntools::CircleKind::Time);
    time.startText = QStringLiteral(" 6/16/2003");
    time.rateText = QStringLiteral("1.5");
    time.SaveCircleFile(path);
    // The entry's first byte: its remainder by 3 picks the window (the circles, the date calculator, the
    // spiral projection), its quotient how the window works the file (the circle's kind, the spiral's mode).
    seed("tool_files_fuzz", "time-circle", '\0' + fileBytes(path));
    ganntools::CircleModel price(ganntools::CircleKind::Price);
    price.startText = QStringLiteral("12");
    price.rateText = QStringLiteral("0.05");
    price.SaveCircleFile(path);
    seed("tool_files_fuzz", "price-circle", '\3' + fileBytes(path));

    ganntools::TimeCalcBoxes boxes;
    const QStringList lines{
        QStringLiteral(" 1/ 2/ 2002"), QStringLiteral(" 6/16/2003"), QStringLiteral(" 3/20/2004"),
        QStringLiteral("9"),           QStringLiteral("30"),         QStringLiteral("15"),
        QStringLiteral("45"),          QStringLiteral("14"),         QStringLiteral("5"),
        QStringLiteral("100"),         QStringLiteral("2.5"),        QStringLiteral("90")};
    ganntools::LoadTimeCalcLines(lines, boxes);
    ganntools::SaveTimeCalcFile(path, boxes);
    seed("tool_files_fuzz", "date-calculator", '\1' + fileBytes(path));

    ganntools::HelixInputs helix;
    helix.startDates = {QStringLiteral("20030616"), QStringLiteral("20040105"), QString(),
                        QStringLiteral("20070530"), QString()};
    helix.lastIndex = QStringLiteral("12");
    helix.tolerance = QStringLiteral("3");
    ganntools::SaveHelixFile(path, helix);
    for (int mode = 1; mode <= 4; ++mode)
        seed("tool_files_fuzz", QStringLiteral("spiral-mode%1").arg(mode),
             char(2 + 3 * mode) + fileBytes(path));
}

// A diary as the diary window writes it, and a short one by hand.
void rtfSeeds() {
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("宋体")});
    plain.setFontPointSize(9);
    cursor.insertText(QStringLiteral("2003年6月16日 600000 浦江银行\n"), plain);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral("买入 1000 股，11.20 元"), bold);
    QTextCharFormat underline = plain;
    underline.setFontUnderline(true);
    underline.setFontItalic(true);
    cursor.insertText(QStringLiteral("\t止损 10.50\u2014Gann 1x1"), underline);
    const QByteArray hand =
        "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard\\qc\\cf1\\lang2052\\f0\\fs18 "
        "\\'d6\\'d0\\b x\\b0\\par\\ql\\u8364? \\i y\\i0\\tab z\\par}";
    // The entry's first byte picks the way in: the reader, the round trip, a paste as RTF or as text.
    for (char way = 0; way < 4; ++way) {
        seed("rtf_reader_fuzz", QStringLiteral("diary-%1.rtf").arg(int(way)), way + shell::writeRtf(doc));
        seed("rtf_reader_fuzz", QStringLiteral("hand-%1.rtf").arg(int(way)), way + hand);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fuzz_seeds <demo folder> <corpus folder>\n", stderr);
        return 2;
    }
    const QString demo = QString::fromLocal8Bit(argv[1]);
    corpus = QString::fromLocal8Bit(argv[2]);
    if (!QFileInfo(demo + "/data/shase/day/600000.day").isFile()) {
        std::fprintf(stderr, "no demo data in %s\n", argv[1]);
        return 1;
    }
    quoteSeeds(demo);
    nameTableSeeds(demo);
    indicatorSeeds(demo);
    settingsSeeds(demo);
    toolFileSeeds();
    rtfSeeds();
    std::printf("%d seeds in %s\n", written, argv[2]);
    return 0;
}
