// The RTF reader on a table of files (the Windows box's form, \u and its fallbacks, nested groups, skipped
// destinations, \bin, escapes), the writer's form, round trips, and damaged input.
#include "platform/text_file.h"
#include "shell/rich_text_fixture.h"
#include "shell/rtf.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

using testing_rich_text::dump;

// Every font a file names differs from the 10-point "Base" font, so family and size show in the
// dump for each run whose format sets them, and runs that set nothing show {}.
const QFont BaseFont(QStringLiteral("Base"), 10);

// A false result from readRtf is reported with the input, and the dump is still returned so the
// expected text is compared as well.
QString read(const QByteArray& rtf) {
    QTextDocument doc;
    doc.setDefaultFont(BaseFont);
    EXPECT_TRUE(shell::readRtf(doc, rtf)) << rtf.constData();
    return dump(doc);
}

// expected is UTF-8 so that the table can hold CJK text and characters such as € directly.
struct ReadCase {
    const char* name;
    QByteArray rtf;
    const char* expected; // UTF-8
};

TEST(RtfReader, ReadsTheSubset) {
    const ReadCase cases[] = {
        {"the Windows box's form",
         "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{"
         "\\f0\\fnil\\fprq2\\fcharset134 "
         "\\'cb\\'ce\\'cc\\'e5;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl "
         ";\\red255\\green0\\blue0;}\r\n"
         "{\\*\\generator Riched20 5.50.99.2050;}\\viewkind4\\uc1\\pard\\qc\\lang2052\\b\\f0\\fs18\\'d6\\'d0"
         "\\'ce\\'c4\\b0 abc\\par\r\n\\pard\\cf1\\f1 red\\cf0\\par\r\n}\r\n\0",
         "C:{b,f=宋体,s=9}中文{f=宋体,s=9}abc|L:{f=Arial,s=9,c=#ff0000}red"},
        {"\\u under \\uc1 with negative values", "{\\rtf1\\uc1\\u8364?\\u-255?x}", "L:{}€！x"},
        {"\\u under \\uc0", "{\\rtf1\\uc0\\u8364 x}", "L:{}€x"},
        {"\\uc2 skips two escapes", "{\\rtf1\\uc2\\u20013\\'d6\\'d0y}", "L:{}中y"},
        {"a fallback ends with its group", "{\\rtf1{\\uc1\\u8364}z}", "L:{}€z"},
        {"a pair of \\u halves", "{\\rtf1\\uc1\\u-10179?\\u-8704?}", "L:{}😀"},
        {"nested groups and \\plain",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f1\\fs24 "
         "a{\\b b{\\i c\\plain d}e}f}",
         "L:{f=宋体,s=12}a{b,f=宋体,s=12}b{b,i,f=宋体,s=12}c{f=Arial}d{b,f=宋体,s=12}e{f=宋体,s=12}f"},
        {"skipped destinations",
         "{\\rtf1{\\*\\generator Riched20;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
         "{\\header H}{\\footer F}{\\*\\unknown U}x{\\pict\\pngblip 89504e47}y{\\object{\\objdata 0102}}z}",
         "L:{}xyz"},
        {"\\bin data with braces inside a picture",
         QByteArray("{\\rtf1 a{\\pict\\bin6 ") + QByteArray("}}{{\\x", 6) + "}b}", "L:{}ab"},
        {"\\bin data in the text", "{\\rtf1 a\\bin3 xyzb}", "L:{}ab"},
        {"escapes and named characters",
         "{\\rtf1 a\\\\b\\{c\\}d\\~e\\tab f\\line g\\lquote h\\rquote\\ldblquote i\\rdblquote\\emdash\\endash"
         "\\bullet}",
         "L:{}a\\b{c}d\u00a0e\tf\u2028g‘h’“i”—–•"},
        {"alignments", "{\\rtf1\\pard\\qr r\\par\\pard\\qj j\\par\\ql l\\par\\qc c}",
         "R:{}r|J:{}j|L:{}l|C:{}c"},
        {"underline on and off", "{\\rtf1\\ul a\\ul0 b\\ul c\\ulnone d}", "L:{u}a{}b{u}c{}d"},
        {"escapes in the font's character set",
         "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset134 "
         "\\'cb\\'ce\\'cc\\'e5;}}"
         "\\f0 caf\\'e9 \\f1\\'d6\\'d0}",
         "L:{f=Arial}café {f=宋体}中"},
        {"the default code page is 936", "{\\rtf1{\\fonttbl{\\f0\\fcharset1 X;}}\\f0\\'d6\\'d0}",
         "L:{f=X}中"},
        {"\\ansicpg for other character sets",
         "{\\rtf1\\ansicpg1252{\\fonttbl{\\f0\\fcharset1 X;}}\\f0\\'d6\\'d0}", "L:{f=X}ÖÐ"},
        {"GBK bytes unescaped in the text", "{\\rtf1 \xd6\xd0\xce\xc4}", "L:{}中文"},
        {"the mark after the last paragraph adds none", "{\\rtf1 a\\par\\par}", "L:{}a|L:"},
        {"a backslash before a line end ends a paragraph", "{\\rtf1 a\\\nb}", "L:{}a|L:{}b"},
        {"line ends in the file are no text", "{\\rtf1 a\r\nb\nc}", "L:{}abc"},
        {"text after the document group is not read", "{\\rtf1 a}b{c}", "L:{}a"},
        {"colours by index, 0 automatic",
         "{\\rtf1{\\colortbl;\\red0\\green128\\blue0;\\red1\\green2\\blue3;}\\cf2 a\\cf1 b\\cf0 c\\cf9 d}",
         "L:{c=#010203}a{c=#008000}b{}cd"},
        {"a font name in \\u", "{\\rtf1{\\fonttbl{\\f0\\fcharset0 \\u23435?\\u20307?;}}\\f0 t}",
         "L:{f=宋体}t"},
        {"the font table without groups",
         "{\\rtf1{\\fonttbl\\f0\\fcharset0 Courier;\\f1\\fcharset0 Times;}\\f1 t}", "L:{f=Times}t"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.rtf), QString::fromUtf8(c.expected));
    }
}

// A table as a word processor writes it: each cell ends with a tab, each row with a paragraph, also in a
// table nested in a cell (its row end stands in the nested table's properties, and the text for readers
// without nested tables is not shown twice). Runs in fonts of the Big5, Shift-JIS and Hangul character sets
// are read in their own code pages.
TEST(RtfReader, TablesAndFontCodePages) {
    // Each \cell adds a tab and each \row ends a paragraph. In the nested row, b and c end with
    // \nestcell and \nestrow ends their paragraph, and the \nonesttables group is skipped. The
    // outer \cell that follows is therefore left alone in a paragraph holding just a tab. Font 1
    // is Big5 (fcharset136), font 2 is Shift-JIS (128) and font 3 is Hangul (129).
    const QByteArray table =
        "{\\rtf1\\ansi\\ansicpg936\\uc1\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
        "{\\f1\\froman\\fcharset136 \\'b7s\\'b2\\'d3\\'a9\\'fa\\'c5\\'e9;}{\\f2\\fnil\\fcharset128 MS "
        "Mincho;}"
        "{\\f3\\fnil\\fcharset129 Batang;}}\r\n"
        "{\\*\\generator Microsoft Word 11.0.5604;}\\viewkind1\r\n"
        "\\pard\\plain \\ql \\f0\\fs18 \\'cb\\'b5\\'c3\\'f7\\par\r\n"
        "\\trowd \\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw10 \\cellx2000\\cellx4000\\cellx6000\r\n"
        "\\pard\\plain \\ql \\intbl\\f0\\fs18 \\'b4\\'fa\\'c2\\'eb\\cell \\'c3\\'fb\\'b3\\'c6\\cell "
        "\\'b9\\'c9\\'c6\\'b1\\cell \\pard\\plain \\intbl\\f0\\fs18 \\trowd \\trgaph108\\cellx2000\\cellx4000"
        "\\cellx6000\\row \r\n"
        "\\pard\\plain \\ql \\intbl\\f0\\fs18 600000\\cell {\\'c6\\'d6\\'b7\\'a2\\'d2\\'f8\\'d0\\'d0}\\cell "
        "{\\f1 \\'a4\\'a4\\'a4\\'e5}\\cell \\pard\\plain \\intbl\\f0\\fs18 \\trowd \\cellx2000\\cellx4000"
        "\\cellx6000\\row \r\n"
        "\\pard\\plain \\ql \\intbl\\itap1\\f0\\fs18 a\\cell \\pard\\plain \\ql \\intbl\\itap2\\f0\\fs18 "
        "b\\nestcell c\\nestcell {\\*\\nesttableprops\\trowd \\cellx1000\\cellx2000\\nestrow}"
        "{\\nonesttables \\par }\\pard\\plain \\intbl\\itap1\\f0\\fs18 \\cell \\trowd \\cellx2000\\cellx4000"
        "\\row \r\n"
        "\\pard\\plain \\ql \\f0\\fs18 {\\f2 \\'93\\'fa\\'96\\'7b}{\\f3 \\'c7\\'d1\\'b1\\'b9}\\par }";
    // The two sides are compared as std::string so that a mismatch prints as readable UTF-8.
    EXPECT_EQ(read(table).toStdString(),
              std::string("L:{f=宋体,s=9}说明|"
                          "L:{f=宋体,s=9}代码\t名称\t股票\t|"
                          "L:{f=宋体,s=9}600000\t浦发银行\t{f=新細明體,s=9}中文{f=宋体,s=9}\t|"
                          "L:{f=宋体,s=9}a\tb\tc\t|"
                          "L:{f=宋体,s=9}\t|"
                          "L:{f=MS Mincho,s=9}日本{f=Batang,s=9}한국"));
}

TEST(RtfReader, TellsRtfFromOtherBytes) {
    // Leading whitespace or a UTF-8 byte-order mark may come before "{\rtf". Empty input and input
    // cut inside the keyword are rejected.
    EXPECT_TRUE(shell::looksLikeRtf("{\\rtf1}"));
    EXPECT_TRUE(shell::looksLikeRtf(" \r\n{\\rtf1 a}"));
    EXPECT_TRUE(shell::looksLikeRtf("\xEF\xBB\xBF{\\rtf1 a}"));
    // What stands before the document group is no text.
    EXPECT_EQ(read(" \r\n\t{\\rtf1 a}"), QStringLiteral("L:{}a"));
    EXPECT_EQ(read("\xEF\xBB\xBF{\\rtf1 a}"), QStringLiteral("L:{}a"));
    EXPECT_FALSE(shell::looksLikeRtf("hello"));
    EXPECT_FALSE(shell::looksLikeRtf(""));
    EXPECT_FALSE(shell::looksLikeRtf("{\\rt"));
    // When readRtf refuses its input, it returns false and the document keeps what it held.
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("kept"));
    EXPECT_FALSE(shell::readRtf(doc, "plain text"));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("kept"));
}

// Damaged files: what stands before the damage shows, nothing crashes or hangs.
TEST(RtfReader, ReadsWhatADamagedFileHolds) {
    // Nesting 100000 deep that is closed again must still give x and y. An open nesting 200000
    // deep keeps the bold it inherited, and a control word of 5000 letters is dropped as a whole.
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}";
    const QByteArray deepOpen = "{\\rtf1 {\\b b" + QByteArray(200000, '{') + "x";
    const QByteArray longWord = "{\\rtf1 \\" + QByteArray(5000, 'a') + " z}";
    const ReadCase cases[] = {
        {"cut off in the middle",
         "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0 hello wor",
         "L:{f=宋体}hello wor"},
        {"cut off in an escape", "{\\rtf1 ab\\'c", "L:{}ab"},
        {"cut off after a backslash", "{\\rtf1 ab\\", "L:{}ab"},
        {"braces closed too often", "{\\rtf1 a}}}b", "L:{}a"},
        {"groups never closed", "{\\rtf1 a{\\b b{", "L:{}a{b}b"},
        {"groups nested 100000 deep", deep, "L:{}xy"},
        {"groups opened 200000 deep and never closed", deepOpen, "L:{b}bx"},
        {"\\bin past the end", "{\\rtf1 a\\bin999999999 bc", "L:{}a"},
        {"negative \\bin", "{\\rtf1 a\\bin-5 b}", "L:{}ab"},
        {"a huge \\fs", "{\\rtf1\\fs99999999999999 a}", "L:{s=1638}a"},
        {"a huge \\u", "{\\rtf1\\u99999999999?a}", "L:{}\ufffda"},
        {"a lone half of a pair", "{\\rtf1\\u-10000?b}", "L:{}\ufffdb"},
        {"a control word of 5000 letters", longWord, "L:{}z"},
        {"a huge \\uc", "{\\rtf1\\uc999999\\u8364 abcdefghijklmnopqrstuvwxyz}", "L:{}€qrstuvwxyz"},
        {"NUL and control bytes", QByteArray("{\\rtf1 a\0\x01\x7f b}", 14), "L:{}a\x7f b"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.rtf), QString::fromUtf8(c.expected));
    }
    // Bytes GBK has no character for read as its decoder reads them, the text after them kept.
    EXPECT_EQ(read("{\\rtf1 \\'ff\\'81ok\\'81}"), QStringLiteral("L:{}") + platform::decodeGbk("\xff\x81o") +
                                                      QStringLiteral("k") + platform::decodeGbk("\x81"));
}

// A document with what a diary keeps: Chinese text, fonts, sizes, styles, colours, alignments, tabs, line
// breaks, characters GBK has not, an empty paragraph.
void fillSample(QTextDocument& doc) {
    // The default font is 9-point 宋体, so runs that set nothing are written as \f0\fs18.
    doc.setDefaultFont(QFont(QStringLiteral("宋体"), 9));
    QTextCursor c(&doc);
    // Each run starts from an empty format, and the setters are applied in order by a fold
    // expression. A run therefore carries only what its setters set, and everything else comes
    // from the default font.
    const auto run = [&c](const QString& text, auto&&... setters) {
        QTextCharFormat f;
        (setters(f), ...);
        c.insertText(text, f);
    };
    const auto bold = [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); };
    const auto italic = [](QTextCharFormat& f) { f.setFontItalic(true); };
    const auto underline = [](QTextCharFormat& f) { f.setFontUnderline(true); };
    const auto red = [](QTextCharFormat& f) { f.setForeground(QColor(255, 0, 0)); };
    const auto arial14 = [](QTextCharFormat& f) {
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(14);
    };
    run(QStringLiteral("今日买入 600000 "), bold);
    run(QStringLiteral("浦发银行"), italic, underline);
    // U+2028 is a line break inside the paragraph, written as \line, not as a new paragraph.
    run(QStringLiteral("\t10.5 元\u2028止损 9.8"), red);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    // setBlockFormat applies to the current block. insertBlock then starts the next block with a
    // default format, so each paragraph gets its own alignment.
    c.setBlockFormat(centre);
    c.insertBlock(QTextBlockFormat());
    run(QStringLiteral("Price {rising} \\ 100%"), arial14, bold, red);
    run(QStringLiteral(" € 😀 한 café"), arial14);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.setBlockFormat(right);
    c.insertBlock(QTextBlockFormat());
    // Two insertBlock calls in a row leave the third paragraph empty, which gives the count of 4
    // checked in the round trip.
    c.insertBlock(QTextBlockFormat());
    QTextBlockFormat justify;
    justify.setAlignment(Qt::AlignJustify);
    c.setBlockFormat(justify);
    run(QStringLiteral("卖出 😀 € 한"), underline);
}

// The text, formats and paragraph count must come back equal after a round trip. Writing the
// document that was read back must then give the same bytes.
TEST(RtfWriter, RoundTripKeepsTextFormatsAndParagraphs) {
    QTextDocument original;
    fillSample(original);
    const QByteArray rtf = shell::writeRtf(original);
    QTextDocument back;
    back.setDefaultFont(original.defaultFont());
    ASSERT_TRUE(shell::readRtf(back, rtf));
    EXPECT_EQ(dump(back), dump(original)) << rtf.constData();
    EXPECT_EQ(back.blockCount(), 4);
    // Written again, the same bytes: nothing grows or drifts from save to save.
    EXPECT_EQ(shell::writeRtf(back), rtf);
}

TEST(RtfWriter, WritesTheWindowsBoxForm) {
    QTextDocument doc;
    fillSample(doc);
    const QByteArray rtf = shell::writeRtf(doc);
    // 宋体 becomes font 0 with character set 134 and its name in GBK escapes, and Arial becomes font
    // 1. Only red is used, so the colour table holds just that entry after the automatic one.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 "
                               "\\'cb\\'ce\\'cc\\'e5;}{\\f1\\fnil\\fcharset0 Arial;}}"))
        << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;}"));
    // 今日 as GBK escapes in the Chinese font.
    EXPECT_TRUE(rtf.contains("\\viewkind4\\uc1\\pard\\qc\\f0\\fs18\\b\\'bd\\'f1\\'c8\\'d5"));
    EXPECT_TRUE(rtf.contains("\\u-10179?\\u-8704?")); // 😀: not in GBK
    EXPECT_TRUE(rtf.contains("\\u-10916?"));          // 한: not in GBK
    EXPECT_TRUE(rtf.contains("caf\\u233?"));          // é in a Western font
    EXPECT_TRUE(rtf.contains("Price \\{rising\\} \\\\ 100%"));
    EXPECT_TRUE(rtf.contains("\\tab 10.5"));
    EXPECT_TRUE(rtf.contains("\\line\\'d6\\'b9")); // 止 after the line break
    EXPECT_TRUE(rtf.contains("\\pard\\qr"));
    EXPECT_TRUE(rtf.contains("\\pard\\qj"));
    EXPECT_TRUE(rtf.endsWith("\\par\r\n}\r\n"));
}

TEST(RtfWriter, SelectionAndInsertion) {
    QTextDocument doc;
    fillSample(doc);
    QTextCursor c(&doc);
    c.setPosition(0);
    // Positions 0 to 4 cover the first four characters, 今日买入, which are all bold.
    c.setPosition(4, QTextCursor::KeepAnchor); // 今日买入, bold
    const QByteArray rtf = shell::writeRtfSelection(c);

    QTextDocument target;
    target.setDefaultFont(doc.defaultFont());
    target.setPlainText(QStringLiteral("ab"));
    QTextCursor at(&target);
    at.setPosition(1);
    QTextDocument read;
    read.setDefaultFont(doc.defaultFont());
    ASSERT_TRUE(shell::readRtf(read, rtf));
    // The selection is read into a document of its own, and its fragment is inserted between a and
    // b of "ab".
    at.insertFragment(QTextDocumentFragment(&read));
    EXPECT_EQ(dump(target), QStringLiteral("L:{}a{b}今日买入{}b"));
    // When the read fails, the earlier contents of read are left in place.
    EXPECT_FALSE(shell::readRtf(read, "no rtf"));
    EXPECT_EQ(read.toPlainText(), QStringLiteral("今日买入"));

    // A cursor with no selection writes RTF that reads back as an empty document.
    QTextCursor none(&doc);
    QTextDocument empty;
    ASSERT_TRUE(shell::readRtf(empty, shell::writeRtfSelection(none)));
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
