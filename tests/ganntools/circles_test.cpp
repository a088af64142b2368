// The circles' angle, figure, labels and files, without a window.
#include "ganntools/circles.h"
#include "platform/recording_picture.h"
#include "platform/text_file.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using ganntools::CircleKind;
using ganntools::CircleModel;

namespace {

// The time circle's picture in twips, as the window scales it.
struct TwipPicture : platform::RecordingPicture {
    // 240 by 232 pixels mapped to 3600 by 3480 twips, so the centre (Cx, Cy) is half of each side.
    TwipPicture() : platform::RecordingPicture(240, 232) { setScale(0, 0, 3600, 3480); }
};

constexpr double Cx = 1800, Cy = 1740;

} // namespace

TEST(cAngle, IsTheArcsineInDegreesHeldToItsDomain) {
    EXPECT_FLOAT_EQ(ganntools::cAngle(0), 0);
    EXPECT_NEAR(ganntools::cAngle(0.5f), 30, 1e-4);
    EXPECT_NEAR(ganntools::cAngle(-0.5f), -30, 1e-4);
    EXPECT_EQ(ganntools::cAngle(1), 90);
    EXPECT_EQ(ganntools::cAngle(-1), -90);
    // Rounding can put a quotient past one: held, never NaN.
    EXPECT_EQ(ganntools::cAngle(1.0000001f), 90);
    EXPECT_EQ(ganntools::cAngle(-3), -90);
    EXPECT_FALSE(std::isnan(ganntools::cAngle(NAN)));
}

TEST(CircleModel, TheAngleFollowsTheLeftButtonAroundTheCentre) {
    const struct {
        double x, y, angle;
    } cases[] = {
        {Cx + 500, Cy, 0},   {Cx, Cy - 500, 90},       {Cx - 500, Cy, 180},
        {Cx, Cy + 500, 270}, {Cx + 500, Cy - 500, 45}, {Cx - 500, Cy + 500, 225},
    };
    for (const auto& c : cases) {
        TwipPicture picture;
        CircleModel model(CircleKind::Price);
        EXPECT_TRUE(model.Picture1_MouseMove(picture, 1, c.x, c.y));
        EXPECT_NEAR(model.angle, c.angle, 1e-3) << c.x << "," << c.y;
        EXPECT_EQ(model.angleText, QString::number(int(c.angle)));
    }
    // Just below 3 o'clock: just under 360.
    TwipPicture picture;
    CircleModel model(CircleKind::Price);
    model.Picture1_MouseMove(picture, 1, Cx + 1000, Cy + 1);
    EXPECT_GT(model.angle, 359.9);
    EXPECT_LT(model.angle, 360);
    // angleText rounds, so an angle just under 360 shows "360" rather than "359".
    EXPECT_EQ(model.angleText, "360");
    // The centre keeps the angle.
    model.Picture1_MouseMove(picture, 1, Cx - 500, Cy);
    // The exact centre has no direction, so the angle stays at the 180 from the move before.
    model.Picture1_MouseMove(picture, 1, Cx, Cy);
    EXPECT_NEAR(model.angle, 180, 1e-3);
}

TEST(CircleModel, AMoveWithoutExactlyTheLeftButtonChangesNothing) {
    // Button 3 also carries the left button's bit, yet it is refused too: the move acts only when
    // the button value is exactly 1.
    for (int button : {0, 2, 3, 4, 5}) {
        TwipPicture picture;
        CircleModel model(CircleKind::Price);
        const auto labels = model.offsetTexts;
        EXPECT_FALSE(model.Picture1_MouseMove(picture, button, Cx, Cy - 500));
        EXPECT_EQ(model.angle, 0);
        EXPECT_EQ(model.angleText, "0");
        EXPECT_EQ(model.offsetTexts, labels);
        EXPECT_TRUE(picture.ops().empty());
        EXPECT_EQ(model.mouseY, Cy - 500); // only the position is kept
    }
}

TEST(CircleFigure, DrawsTheRadiusSquareAndTriangleOnTheTransientLayer) {
    TwipPicture picture;
    ganntools::CircleDisc(picture);
    ASSERT_FALSE(picture.persistentOps().empty());
    for (const auto& op : picture.persistentOps())
        EXPECT_EQ(op.color, platform::rgbColor(255, 255, 255));
    ganntools::CircleFigure(picture, 90);
    // The second figure replaces the first on the transient layer, so eight ops remain instead of
    // sixteen.
    ganntools::CircleFigure(picture, 0); // the earlier figure is cleared
    const auto& ops = picture.transientOps();
    // One radius, four square sides and three triangle sides.
    ASSERT_EQ(ops.size(), 1u + 4u + 3u);
    // The radius is 0.98 of the smaller half-side, Cy = 1740, not Cx = 1800.
    const double R = 0.98 * Cy;
    // Radius to 3 o'clock in red.
    EXPECT_EQ(ops[0].color, platform::rgbColor(255, 0, 0));
    EXPECT_NEAR(ops[0].x1, Cx, 1e-6);
    EXPECT_NEAR(ops[0].x2, Cx + R, 1e-3);
    EXPECT_NEAR(ops[0].y2, Cy, 1e-3);
    // Square: P(0), P(-90) (below), P(180), P(90) (above), back, in magenta.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ops[size_t(i)].color, platform::rgbColor(255, 0, 255));
    EXPECT_NEAR(ops[1].x2, Cx, 1e-3);
    // P(-90) lies below the centre, at Cy + R, because screen y points down.
    EXPECT_NEAR(ops[1].y2, Cy + R, 1e-3);
    EXPECT_NEAR(ops[2].x2, Cx - R, 1e-3);
    EXPECT_NEAR(ops[3].y2, Cy - R, 1e-3);
    EXPECT_NEAR(ops[4].x2, Cx + R, 1e-3);
    // Triangle in black, its second corner at -120 degrees.
    for (int i = 5; i <= 7; ++i)
        EXPECT_EQ(ops[size_t(i)].color, 0);
    EXPECT_NEAR(ops[5].x2, Cx + R * std::cos(-120 * M_PI / 180), 0.1);
    // Screen y is Cy minus the sine term, since y grows downward.
    EXPECT_NEAR(ops[5].y2, Cy - R * std::sin(-120 * M_PI / 180), 0.1);
    EXPECT_NEAR(ops[7].x2, Cx + R, 1e-3);
}

TEST(CircleLabels, PricesAreTheBasePlusRateTimesAngleAndOffset) {
    CircleModel model(CircleKind::Price);
    // With base 0, rate 1 and offset 0, the labels are the seven angles 0, 90, 120, 180, 240, 270
    // and 360.
    model.CircleLabels("0", 1, 0);
    EXPECT_EQ(model.offsetTexts,
              (std::array<QString, 7>{" 0", " 90", " 120", " 180", " 240", " 270", " 360"}));
    // 10 + 0.25 × (angle + 45): for 0 this gives 21.25, for 90 it gives 43.75. The blanks around
    // the base are accepted.
    model.CircleLabels(" 10 ", 0.25f, 45);
    EXPECT_EQ(model.offsetTexts, (std::array<QString, 7>{" 21.25", " 43.75", " 51.25", " 66.25", " 81.25",
                                                         " 88.75", " 111.25"}));
    // Rounded to cents, halves to even: 0.125 -> 0.12.
    model.CircleLabels("0.125", 0, 0);
    // The leading zero is dropped: " .12", not " 0.12".
    EXPECT_EQ(model.offsetTexts[0], " .12");
}

TEST(CircleLabels, ABaseThatIsNoWholeNumberKeepsTheLabels) {
    CircleModel model(CircleKind::Price);
    model.CircleLabels("1", 1, 0);
    const auto before = model.offsetTexts;
    for (const char* base : {"12abc", "-", "", "1e999", "1 5", "abc"}) {
        // None of these six bases is taken, so each call leaves the labels from base 1 in place.
        model.CircleLabels(base, 2, 10);
        EXPECT_EQ(model.offsetTexts, before) << base;
    }
}

TEST(CircleLabels, DatesAreTheStartPlusRateTimesAngleAndOffsetDays) {
    CircleModel model(CircleKind::Time);
    model.setClock([] { return QDate(2026, 12, 14); });
    model.startText = " 1/ 1/ 2002";
    // Days = 2 × (angle + 45), so angle 0 gives 90 days: 2002-1-1 plus 90 days is 2002-4-1.
    model.CircleLabels(model.startText, 2, 45);
    // +90, +270, +330, +450, +570, +630, +810 days.
    EXPECT_EQ(model.offsetTexts, (std::array<QString, 7>{"2002-4-1", "2002-9-28", "2002-11-27", "2003-3-27",
                                                         "2003-7-25", "2003-9-23", "2004-3-21"}));
    EXPECT_EQ(model.startText, " 1/ 1/ 2002"); // a date stays as typed
    // Half a day rounds to even: 0.5 -> 0, 1.5 -> 2.
    model.CircleLabels("2002-1-1", 0.5f, 1);
    // 0.5 × (0 + 1) = 0.5 days rounds to 0, so the label is the start date itself.
    EXPECT_EQ(model.offsetTexts[0], "2002-1-1");
    model.CircleLabels("2002-1-1", 0.5f, 3);
    EXPECT_EQ(model.offsetTexts[0], "2002-1-3");
}

TEST(CircleLabels, AnEmptyStartBecomesTheTwentiethOfMarch) {
    for (const char* start : {"", "   "}) {
        CircleModel model(CircleKind::Time);
        model.setClock([] { return QDate(2026, 12, 14); });
        model.startText = start;
        // The start falls back to March 20 of the clock's year and is written back as " 3/ 20/
        // 2026"; the 360-degree label is 360 days on, 2027-3-15.
        model.CircleLabels(start, 1, 0);
        EXPECT_EQ(model.startText, " 3/ 20/ 2026") << start;
        EXPECT_EQ(model.offsetTexts[0], "2026-3-20");
        EXPECT_EQ(model.offsetTexts[6], "2027-3-15");
    }
}

// A two-digit year is a date; a text that is still no date stays in the box and computes nothing.
TEST(CircleLabels, AStartThatIsNoDateStaysAndKeepsTheLabels) {
    CircleModel model(CircleKind::Time);
    model.setClock([] { return QDate(2026, 12, 14); });
    model.startText = "6/21/03";
    model.CircleLabels(model.startText, 1, 0);
    EXPECT_EQ(model.startText, "6/21/03");
    // "6/21/03" gives 2003-6-21 for the labels, while the box keeps the two-digit year as typed.
    EXPECT_EQ(model.offsetTexts[0], "2003-6-21");
    EXPECT_EQ(model.offsetTexts[6], "2004-6-15");
    const auto before = model.offsetTexts;
    // February 30, eight digits, the letter O in place of a zero, and a three-digit year.
    for (const char* start : {"2003/02/30", "99999999", "abc", "6/21/O3", "1/1/099"}) {
        model.startText = start;
        model.CircleLabels(start, 2, 10);
        EXPECT_EQ(model.startText, start);
        EXPECT_EQ(model.offsetTexts, before) << start;
    }
}

TEST(CircleLabels, DatesBeyondTheCalendarKeepTheirLabels) {
    CircleModel model(CircleKind::Time);
    model.CircleLabels("12/20/9999", 0, 0);
    // At rate 0.1, angle 90 gives 9 days, 9999-12-29, while angle 120 gives 12 days, past the last
    // day, so it keeps its earlier label.
    model.CircleLabels("12/20/9999", 0.1f, 0);
    // 0 and 9 days still fit; 12 days and more pass the year 9999.
    EXPECT_EQ(model.offsetTexts[1], "9999-12-29");
    EXPECT_EQ(model.offsetTexts[2], "9999-12-20"); // kept from before
    // At this rate every angle but 0 leaves the calendar, so label 1 keeps its value from the call
    // before.
    model.CircleLabels("12/20/9999", 1e30f, 0);
    EXPECT_EQ(model.offsetTexts[1], "9999-12-29");
}

TEST(CircleModel, LoadAndEnterRecalculateForTheCurrentAngle) {
    TwipPicture picture;
    CircleModel model(CircleKind::Time);
    model.setClock([] { return QDate(2026, 12, 14); });
    model.Form_Load(picture);
    EXPECT_EQ(model.startText, " 3/ 20/ 2026");
    // 2026-3-20 plus 90 days is 2026-6-18.
    EXPECT_EQ(model.offsetTexts[1], "2026-6-18");
    model.Picture1_MouseMove(picture, 1, Cx, Cy - 500); // 90
    model.rateText = "2";
    model.recalculate(picture);
    EXPECT_EQ(model.angleText, "90");
    EXPECT_EQ(model.offsetTexts[0], "2026-9-16"); // 180 days on
    // Eight transient ops: one figure, with the first cleared.
    EXPECT_EQ(picture.transientOps().size(), 8u);
}

TEST(CircleFiles, SaveWritesTwoLinesAndLoadFillsBothBoxes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    CircleModel model(CircleKind::Price);
    model.startText = "12.5";
    model.rateText = "0.25";
    ASSERT_TRUE(model.SaveCircleFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The start box then the rate box, each ended by CRLF.
    EXPECT_EQ(f.readAll(), QByteArray("12.5\r\n0.25\r\n"));
    CircleModel other(CircleKind::Price);
    ASSERT_TRUE(other.LoadCircleFile(path));
    EXPECT_EQ(other.startText, "12.5");
    EXPECT_EQ(other.rateText, "0.25");
    // One line fills both boxes; a missing or empty file changes nothing.
    ASSERT_TRUE(platform::writeGbkLines(path, {"7"}));
    ASSERT_TRUE(other.LoadCircleFile(path));
    EXPECT_EQ(other.startText, "7");
    EXPECT_EQ(other.rateText, "7");
    EXPECT_FALSE(other.LoadCircleFile(dir.filePath("none.txt")));
    ASSERT_TRUE(platform::writeFileAtomically(path, QByteArray()));
    // A missing file, an empty file and a folder each return false and leave both boxes as they
    // were.
    EXPECT_FALSE(other.LoadCircleFile(path));
    EXPECT_FALSE(other.LoadCircleFile(dir.path()));
    EXPECT_EQ(other.startText, "7");
    // A save into a missing folder fails and writes nothing.
    EXPECT_FALSE(model.SaveCircleFile(dir.filePath("no/such/folder/a.txt")));
}

TEST(CircleFiles, AFileAnEditorSavedWithAByteOrderMarkLoadsWithoutIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    CircleModel model(CircleKind::Price);
    ASSERT_TRUE(platform::writeFileAtomically(path, QByteArray("\xEF\xBB\xBF") + "12.5\r\n0.25\r\n"));
    // The UTF-8 mark is dropped before the lines are read, so the start box gets "12.5" without
    // it.
    ASSERT_TRUE(model.LoadCircleFile(path));
    EXPECT_EQ(model.startText, "12.5");
    EXPECT_EQ(model.rateText, "0.25");
    // The mark alone holds no line: the boxes stay as they are.
    ASSERT_TRUE(platform::writeFileAtomically(path, QByteArray("\xEF\xBB\xBF")));
    EXPECT_FALSE(model.LoadCircleFile(path));
    EXPECT_EQ(model.startText, "12.5");
}
