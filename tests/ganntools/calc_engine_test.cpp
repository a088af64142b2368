// The ratio calculator's keys, pressed as a user presses them.
#include "ganntools/calc_engine.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

using ganntools::CalcEngine;

namespace {

class Calc : public ::testing::Test {
protected:
    // Every engine message goes into this test's sink; TearDown clears the hook so nothing writes
    // into the sink after the fixture is gone.
    void SetUp() override { platform::setMessageSink(&messages); }
    void TearDown() override { platform::setMessageSink(nullptr); }
    // Keys separated by blanks.
    QString keys(const QString& sequence) {
        // Splitting on blanks makes "1 0 0 x0.618" four presses: 1, 0, 0 and x0.618. The engine
        // keeps its state between calls, so one test can chain several sequences.
        for (const QString& k : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            engine.press(k);
        return engine.display;
    }
    CalcEngine engine;
    platform::RecordingMessageSink messages;
};

} // namespace

TEST_F(Calc, ArithmeticAsThePocketCalculatorDoesIt) {
    const struct {
        const char* sequence;
        const char* display;
    } cases[] = {
        {"7 / 0 =", "0"},
        {"2 + 3 =", "5"},
        {"2 + 3 = =", "10"},
        {"2 + 3 = = =", "20"},
        {"2 + 3 + 4 =", "7"},
        {"=", "0"},
        {"1 2 3 4 5 6 7 8 9 0 1", "1234567890"},
        {"1 0 0 x0.618", "61.8"},
        {"1 0 0 x2", "200"},
        {"1 . 5 . 5", "1.55"},
        {"1 / 4 =", ".25"},
        {"9 - 1 2 =", "-3"},
        {"4 sqrt", "2"},
        {"+/-", "0"},
        {"2 +/-", "-2"},
        {"4 1/X", ".25"},
        {"0 1/X", "0"},
        {"0 Cos", "1"},
        {"0 Sin", "0"},
        {"1 0 x0.25 x1.25", "3.125"},
        {"5 CE", ""},
        {"6 x2 7", "127"}, // a digit appends to a result
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh engine, because keys() does not reset it.
        engine = CalcEngine();
        EXPECT_EQ(keys(c.sequence), c.display) << c.sequence;
    }
    // No case posts a message, not even 7 / 0 or 0 1/X, which display 0.
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Calc, MemoryIsReplacedNotAddedTo) {
    EXPECT_EQ(keys("5 M+ CA MR"), "5");
    // The display shows 3, not 8: M+ stored 3 in place of the 5 already held.
    EXPECT_EQ(keys("CE 3 M+ MR"), "3");
    EXPECT_EQ(keys("MC MR"), "0");
    // CA keeps the pending operator.
    EXPECT_EQ(keys("CA 2 * CA 4 ="), "0");
    EXPECT_EQ(engine.pending, "*");
}

TEST_F(Calc, SquareRootOfANegativeNumberShowsTheMessageAndKeepsTheDisplay) {
    EXPECT_EQ(keys("4 +/- sqrt"), "-4");
    EXPECT_EQ(messages.texts, QStringList{ganntools::CalcSqrtMessage});
}

TEST_F(Calc, OverflowShowsTheErrorThenADigitStartsAfresh) {
    // Repeated = repeats the last operation, as "2 + 3 = =" giving 10 shows, so at most ten more
    // presses multiply until the result overflows.
    keys("9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9");
    for (int i = 0; i < 10 && engine.display != "ERROR"; ++i)
        engine.press("=");
    EXPECT_EQ(engine.display, "ERROR");
    EXPECT_TRUE(engine.clearOnDigit);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], ganntools::CalcErrorTitle + "\nOverflow");
    EXPECT_EQ(keys("7"), "7");
    EXPECT_FALSE(engine.clearOnDigit);
}

TEST_F(Calc, EveryKeyThatWritesANonFiniteResultShowsTheError) {
    for (const char* key : {"x2", "x1.75", "Sin"}) {
        // Each key starts from the same large display with clearOnDigit off.
        engine.display = "1.7E+308";
        engine.clearOnDigit = false;
        engine.press(key);
        if (QString(key) == "Sin")
            EXPECT_NE(engine.display, "ERROR"); // the sine of a large number is finite
        else
            EXPECT_EQ(engine.display, "ERROR") << key;
    }
    // Two messages, one each for x2 and x1.75; Sin leaves no message.
    EXPECT_EQ(messages.texts.size(), 2);
}
