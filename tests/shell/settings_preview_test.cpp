// The settings preview on the recording picture: what DrawPreview paints in which colour, and what each
// colour entry's blink paints over.
#include "platform/recording_picture.h"
#include "shell/settings_preview.h"

#include <gtest/gtest.h>

using namespace shell;
using platform::RecordedOp;
using platform::RecordingPicture;

namespace {

// Each slot gets its own colour, 0x010000 × slot + 0x11 (slot 3 gives 0x030011), so an op's colour
// shows which slot it was drawn from.
chart::ColorTable distinctColours() {
    chart::ColorTable c{};
    for (int slot = 0; slot < chart::ColorSlots; ++slot)
        c[size_t(slot)] = 0x010000 * slot + 0x11;
    return c;
}

std::vector<RecordedOp> ofKind(const std::vector<RecordedOp>& ops, RecordedOp::Kind kind) {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : ops) {
        if (op.kind == kind)
            out.push_back(op);
    }
    return out;
}

// Coordinates and colour must match exactly. The preview's coordinates are whole numbers or
// halves, so comparing doubles with == is exact here.
bool hasLine(const std::vector<RecordedOp>& ops, double x1, double y1, double x2, double y2,
             platform::Color c) {
    for (const RecordedOp& op : ops) {
        if (op.kind == RecordedOp::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 &&
            op.color == c)
            return true;
    }
    return false;
}

// The scale spans 0 to 100 with its top at 100 and a height of -100, so y grows upward. Every op
// except text uses a pen 2 wide. Drawing again with the same colours gives the same number of ops,
// so the picture is cleared each time rather than added to.
TEST(SettingsPreview, ScaleClearAndPen) {
    RecordingPicture p(276, 218);
    const chart::ColorTable colours = distinctColours();
    DrawPreview(p, colours);
    EXPECT_EQ(p.ScaleLeft(), 0);
    EXPECT_EQ(p.ScaleTop(), 100);
    EXPECT_EQ(p.ScaleWidth(), 100);
    EXPECT_EQ(p.ScaleHeight(), -100);
    EXPECT_EQ(p.BackColor(), colours[chart::ColorBack]);
    EXPECT_TRUE(p.transientOps().empty());
    for (const RecordedOp& op : p.persistentOps()) {
        if (op.kind != RecordedOp::Text) {
            EXPECT_EQ(op.width, 2);
        }
    }
    const size_t once = p.persistentOps().size();
    // Same colours: the back colour does not change, and the picture is still painted from empty.
    DrawPreview(p, colours);
    EXPECT_EQ(p.persistentOps().size(), once);
}

TEST(SettingsPreview, AxesTextGridAndSampleLines) {
    RecordingPicture p(276, 218);
    const chart::ColorTable c = distinctColours();
    DrawPreview(p, c);
    const auto& ops = p.persistentOps();
    // The axes lie at x = 10 and y = 10 and use the fixed PreviewAxisColor, not a colour from the
    // table.
    EXPECT_TRUE(hasLine(ops, 10, 0, 10, 100, PreviewAxisColor));
    EXPECT_TRUE(hasLine(ops, 0, 10, 100, 10, PreviewAxisColor));

    const auto texts = ofKind(ops, RecordedOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("文字"));
    EXPECT_EQ(texts[0].x1, 0);
    EXPECT_EQ(texts[0].y1, 98);
    EXPECT_EQ(texts[0].color, c[chart::ColorText]);

    // The grid has five lines, 18 units apart, from y = 28 to y = 100.
    for (double y : {28, 46, 64, 82, 100})
        EXPECT_TRUE(hasLine(ops, 0, y, 100, y, c[chart::ColorGrid])) << y;
    // Sample line k lies at y = 48 − 4k (44 down to 16) in slot k + 6.
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(hasLine(ops, 20, 48 - 4 * k, 95, 48 - 4 * k, c[size_t(k + 6)])) << k;
    // Axes, grid, bar shadows and sample lines: nothing else is a line.
    EXPECT_EQ(ofKind(ops, RecordedOp::Line).size(), 2u + 5u + 16u + 8u);
}

// Odd k are rising bars, drawn as outline boxes from 65 to 85 in ColorUp. Even k are falling bars,
// drawn filled from 60 to 70 in ColorDown. The index k/2 (odd k) or k/2 − 1 (even k) picks the
// matching box in draw order. For k = 3: a body from x 40 to 45, and wicks at x 42.5 from 85 to 95
// and from 65 to 55.
TEST(SettingsPreview, EightBarsWithTheirFillAndShadows) {
    RecordingPicture p(276, 218);
    const chart::ColorTable c = distinctColours();
    DrawPreview(p, c);
    const auto& ops = p.persistentOps();
    const auto boxes = ofKind(ops, RecordedOp::Box);
    const auto filled = ofKind(ops, RecordedOp::FilledBox);
    ASSERT_EQ(boxes.size(), 4u);
    ASSERT_EQ(filled.size(), 4u);
    for (int k = 1; k <= 8; ++k) {
        const bool rising = k % 2 == 1;
        const RecordedOp& body = rising ? boxes[size_t(k / 2)] : filled[size_t(k / 2 - 1)];
        const platform::Color colour = rising ? c[chart::ColorUp] : c[chart::ColorDown];
        const double low = rising ? 65 : 60, high = rising ? 85 : 70, x = 10 * k + 12.5;
        EXPECT_EQ(body.x1, 10 * k + 10) << k;
        EXPECT_EQ(body.x2, 10 * k + 15) << k;
        EXPECT_EQ(std::min(body.y1, body.y2), low) << k;
        EXPECT_EQ(std::max(body.y1, body.y2), high) << k;
        EXPECT_EQ(body.color, colour) << k;
        EXPECT_TRUE(hasLine(ops, x, high, x, high + 10, colour)) << k;
        EXPECT_TRUE(hasLine(ops, x, low, x, low - 10, colour)) << k;
    }
}

// HidePreviewItem first draws the two axes again and then the chosen entry's parts, all in the
// back colour. Entry 1 is the text. Entries 2 and 3 are the rising and falling bars, each with
// eight wick lines. Entries 6 and 13 are one sample line each, and entry 14 is the five grid
// lines. The other entries, and -1 and 15, add nothing past the axes.
TEST(SettingsPreview, BlinkPaintsTheChosenEntrysPartInTheBackColour) {
    const chart::ColorTable c = distinctColours();
    const platform::Color back = c[chart::ColorBack];
    struct Case {
        int entry;
        size_t lines, boxes, filled, texts;
    };
    // Beyond the two axis lines drawn again.
    const Case cases[] = {
        {0, 0, 0, 0, 0},  {1, 0, 0, 0, 1},  {2, 8, 4, 0, 0},  {3, 8, 0, 4, 0},
        {4, 0, 0, 0, 0},  {5, 0, 0, 0, 0},  {6, 1, 0, 0, 0},  {13, 1, 0, 0, 0},
        {14, 5, 0, 0, 0}, {-1, 0, 0, 0, 0}, {15, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        RecordingPicture p(276, 218);
        DrawPreview(p, c);
        const size_t before = p.persistentOps().size();
        HidePreviewItem(p, k.entry);
        const std::vector<RecordedOp> added(p.persistentOps().begin() + long(before),
                                            p.persistentOps().end());
        ASSERT_GE(added.size(), 2u) << k.entry;
        EXPECT_TRUE(hasLine(added, 10, 0, 10, 100, PreviewAxisColor)) << k.entry;
        EXPECT_TRUE(hasLine(added, 0, 10, 100, 10, PreviewAxisColor)) << k.entry;
        const std::vector<RecordedOp> part(added.begin() + 2, added.end());
        EXPECT_EQ(ofKind(part, RecordedOp::Line).size(), k.lines) << k.entry;
        EXPECT_EQ(ofKind(part, RecordedOp::Box).size(), k.boxes) << k.entry;
        EXPECT_EQ(ofKind(part, RecordedOp::FilledBox).size(), k.filled) << k.entry;
        EXPECT_EQ(ofKind(part, RecordedOp::Text).size(), k.texts) << k.entry;
        for (const RecordedOp& op : part)
            EXPECT_EQ(op.color, back) << k.entry;
    }
    // Sample line n is hidden where it was drawn.
    RecordingPicture p(276, 218);
    DrawPreview(p, c);
    // Entry 9 hides the sample line drawn at y = 48 − 4·4 = 32.
    HidePreviewItem(p, 9); // "线条4"
    EXPECT_TRUE(hasLine(p.persistentOps(), 20, 32, 95, 32, back));
}

} // namespace
