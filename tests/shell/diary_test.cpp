// The diary's rules without a window: selection states and toggles, the clipboard forms, the inserted date
// and time, the save target, and the diary's load, save and closing question with their messages.
#include "platform/messages.h"
#include "shell/diary.h"
#include "shell/menu_table.h"
#include "shell/rich_text_fixture.h"
#include "shell/rtf.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {

using shell::DiaryAlignment;
using shell::DiaryStyle;
using shell::StyleState;
using testing_rich_text::dump;
using testing_rich_text::rtfOfSize;

const QFont BaseFont(QStringLiteral("Base"), 10);

// "abc def" with "abc" bold; a second paragraph "xyz" centred.
void fill(QTextDocument& doc) {
    doc.setDefaultFont(BaseFont);
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("abc"), bold);
    c.insertText(QStringLiteral(" def"), QTextCharFormat());
    c.insertBlock();
    c.insertText(QStringLiteral("xyz"), QTextCharFormat());
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
}

QTextCursor select(QTextDocument& doc, int from, int to) {
    QTextCursor c(&doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c;
}

TEST(DiarySelection, StatesOfStylesAndAlignment) {
    QTextDocument doc;
    fill(doc);
    struct Case {
        int from, to;
        StyleState bold;
        std::optional<DiaryAlignment> alignment;
    };
    const Case cases[] = {
        {0, 3, StyleState::All, DiaryAlignment::Left},     // abc
        {1, 2, StyleState::All, DiaryAlignment::Left},     // b
        {4, 7, StyleState::None, DiaryAlignment::Left},    // def
        {2, 5, StyleState::Mixed, DiaryAlignment::Left},   // c d
        {8, 11, StyleState::None, DiaryAlignment::Center}, // xyz
        {5, 9, StyleState::None, std::nullopt},            // ef, x: two alignments
        {3, 3, StyleState::All, DiaryAlignment::Left},     // after abc: the next typed text is bold
        {4, 4, StyleState::None, DiaryAlignment::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        const shell::DiarySelection s = shell::selectionState(select(doc, c.from, c.to));
        EXPECT_EQ(s.bold, c.bold);
        EXPECT_EQ(s.italic, StyleState::None);
        EXPECT_EQ(s.alignment, c.alignment);
    }
}

TEST(DiarySelection, TogglesFlipWholeSelectionsAndLeaveMixedOnes) {
    QTextDocument doc;
    fill(doc);
    const QString before = dump(doc);

    QTextCursor mixed = select(doc, 2, 5);
    EXPECT_EQ(shell::toggleStyle(mixed, DiaryStyle::Bold), StyleState::Mixed);
    EXPECT_EQ(dump(doc), before);

    QTextCursor abc = select(doc, 0, 3);
    EXPECT_EQ(shell::toggleStyle(abc, DiaryStyle::Bold), StyleState::None);
    QTextCursor def = select(doc, 4, 7);
    EXPECT_EQ(shell::toggleStyle(def, DiaryStyle::Underline), StyleState::All);
    EXPECT_EQ(shell::toggleStyle(def, DiaryStyle::Italic), StyleState::All);
    EXPECT_EQ(dump(doc), QStringLiteral("L:{}abc {i,u}def|C:{}xyz"));

    // No selection: the text typed next.
    QTextCursor at(&doc);
    at.setPosition(3);
    EXPECT_EQ(shell::toggleStyle(at, DiaryStyle::Bold), StyleState::All);
    at.insertText(QStringLiteral("!"));
    EXPECT_EQ(dump(doc), QStringLiteral("L:{}abc{b}!{} {i,u}def|C:{}xyz"));
}

TEST(DiarySelection, AlignsEveryParagraphTheSelectionTouches) {
    QTextDocument doc;
    fill(doc);
    QTextCursor both = select(doc, 5, 9);
    shell::alignParagraphs(both, DiaryAlignment::Right);
    EXPECT_EQ(shell::selectionState(both).alignment, DiaryAlignment::Right);
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(DiaryTexts, DateAndTime) {
    EXPECT_EQ(shell::dateInsertText(QDate(2003, 6, 21)), QStringLiteral(" 2003-6-21 "));
    EXPECT_EQ(shell::dateInsertText(QDate(2003, 12, 1)), QStringLiteral(" 2003-12-1 "));
    EXPECT_EQ(shell::timeInsertText(QTime(9, 5, 59)), QStringLiteral(" 9:05 "));
    EXPECT_EQ(shell::timeInsertText(QTime(14, 30)), QStringLiteral(" 14:30 "));
}

// All the pieces of a fill, as the window puts them in one at a time; how many there were.
int fillWhole(shell::DiaryFill& fill) {
    int pieces = 1;
    while (!fill.step())
        ++pieces;
    return pieces;
}

TEST(DiaryClipboard, CopiesTextAndRtfAndPastesThemBack) {
    QTextDocument doc;
    fill(doc);
    std::unique_ptr<QMimeData> copied(shell::selectionMimeData(select(doc, 0, 7)));
    EXPECT_EQ(copied->text(), QStringLiteral("abc def")); // no markup for other programs
    EXPECT_TRUE(copied->data(shell::RtfMimeType).startsWith("{\\rtf1"));

    QTextDocument target;
    target.setDefaultFont(BaseFont);
    const shell::PasteContent content = shell::pasteContent(*copied);
    ASSERT_TRUE(content.rtf);
    shell::DiaryFill paste(QTextCursor(&target), shell::readDiaryDocument(*content.rtf, BaseFont));
    fillWhole(paste);
    EXPECT_EQ(dump(target), QStringLiteral("L:{b}abc{} def"));
}

TEST(DiaryClipboard, PasteForms) {
    struct Case {
        const char* what;
        std::function<void(QMimeData&)> fill;
        std::optional<QByteArray> rtf;
        std::optional<QString> text;
    };
    const Case cases[] = {
        // Markup given as plain text by a program without an RTF format reads as RTF.
        {"markup as text", [](QMimeData& d) { d.setText(QStringLiteral("{\\rtf1 {\\b x}}")); },
         QByteArray("{\\rtf1 {\\b x}}"), std::nullopt},
        {"text/rtf before the text",
         [](QMimeData& d) {
             d.setText(QStringLiteral("plain"));
             d.setData(shell::RtfMimeType, "{\\rtf1 {\\i y}}");
         },
         QByteArray("{\\rtf1 {\\i y}}"), std::nullopt},
        {"text/rtf that is no RTF",
         [](QMimeData& d) {
             d.setText(QStringLiteral("plain"));
             d.setData(shell::RtfMimeType, "plain");
         },
         std::nullopt, QStringLiteral("plain")},
        {"text", [](QMimeData& d) { d.setText(QStringLiteral("a {\\rtf1 b")); }, std::nullopt,
         QStringLiteral("a {\\rtf1 b")},
        {"nothing", [](QMimeData&) {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        c.fill(data);
        const shell::PasteContent content = shell::pasteContent(data);
        EXPECT_EQ(content.rtf, c.rtf);
        EXPECT_EQ(content.text, c.text);
    }
    EXPECT_FALSE(shell::canPaste(QMimeData()));

    // Nothing to paste: the selection goes.
    QTextDocument target;
    target.setPlainText(QStringLiteral("[sel]"));
    shell::DiaryFill nothing(select(target, 1, 4), QString());
    EXPECT_EQ(fillWhole(nothing), 1);
    EXPECT_EQ(target.toPlainText(), QStringLiteral("[]"));
}

// A document of `paragraphs` paragraphs: every seventh centred, every fifth empty, the others "day N" with a
// bold word, and one paragraph longer than a piece's characters.
std::unique_ptr<QTextDocument> formattedText(int paragraphs) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(BaseFont);
    QTextCursor c(doc.get());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < paragraphs; ++i) {
        if (i > 0)
            c.insertBlock();
        QTextBlockFormat align;
        align.setAlignment(i % 7 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        c.setBlockFormat(align);
        if (i % 5 == 0)
            continue;
        c.insertText(QStringLiteral("day %1 ").arg(i), QTextCharFormat());
        c.insertText(i == 1500 ? QStringLiteral("x").repeated(shell::DiaryFill::FillChars + 10)
                               : QStringLiteral("bought"),
                     bold);
    }
    return doc;
}

// A fill puts its text in a piece at a time, each at most FillParagraphs paragraphs (or one long one), and
// gives what one insertion of the whole gives, wherever it goes in: at the start of an empty text, after a
// bold word (the text the bold word's format, a plain one after it), over a selection across paragraphs;
// and it is one step to undo.
TEST(DiaryFill, PiecesGiveTheTextOfOneInsertion) {
    const QString lines = QStringLiteral("12.34\n").repeated(2500) + QStringLiteral("a\r\nb\rc") +
                          QChar(QChar::ParagraphSeparator) + QStringLiteral("\r\n").repeated(1200) +
                          QStringLiteral("y").repeated(shell::DiaryFill::FillChars + 10) +
                          QStringLiteral("\nend");
    struct Target {
        const char* what;
        int from, to;
    };
    const Target targets[] = {{"empty", -1, -1}, {"after a bold word", 3, 3}, {"over two paragraphs", 5, 9}};
    for (const Target& t : targets) {
        for (const bool rtf : {true, false}) {
            SCOPED_TRACE(testing::Message() << t.what << (rtf ? ", RTF" : ", text"));
            const auto target = [&t](QTextDocument& doc) {
                if (t.from < 0)
                    return QTextCursor(&doc);
                fill(doc); // "abc def|xyz", "abc" bold
                return select(doc, t.from, t.to);
            };
            QTextDocument whole;
            QTextCursor at = target(whole);
            if (rtf)
                at.insertFragment(QTextDocumentFragment(formattedText(4000).get()));
            else
                at.insertText(lines);

            QTextDocument pieces;
            const QTextCursor into = target(pieces);
            const QString before = dump(pieces);
            pieces.clearUndoRedoStacks();
            shell::DiaryFill fillIn =
                rtf ? shell::DiaryFill(into, formattedText(4000)) : shell::DiaryFill(into, lines);
            int steps = 0;
            int blocks = pieces.blockCount();
            for (bool done = false; !done; ++steps) {
                done = fillIn.step();
                EXPECT_LE(pieces.blockCount() - blocks, shell::DiaryFill::FillParagraphs);
                blocks = pieces.blockCount();
            }
            EXPECT_GE(steps, 4);
            EXPECT_EQ(dump(pieces), dump(whole));
            EXPECT_EQ(fillIn.cursor().position(), at.position());
            pieces.undo();
            EXPECT_EQ(dump(pieces), before);
            EXPECT_FALSE(pieces.isUndoAvailable());
        }
    }
}

TEST(DiaryClipboard, ParagraphBreaksAndTheParagraphBound) {
    EXPECT_EQ(shell::paragraphBreaks(u"a\nb\r\nc\rd\u2029e\u2028f"),
              4); // a line break stays in its paragraph
    EXPECT_EQ(shell::paragraphBreaks(u"\r\r\n\n"), 3);
    EXPECT_EQ(shell::paragraphBreaks(u""), 0);

    platform::RecordingMessageSink sink;
    platform::setMessageSink(&sink);
    const int bound = shell::DiaryMaxParagraphs;
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("x\n").repeated(9) + QStringLiteral("x")); // 10 paragraphs
    struct Case {
        int from, to;
        qint64 breaks;
        bool fits;
    };
    const Case cases[] = {
        {0, 0, bound - 10, true},   {0, 0, bound - 9, false},
        {0, 3, bound - 9, true}, // a selection that takes a paragraph end with it
        {0, 5, bound - 8, true},    {0, 5, bound - 7, false},
        {19, 19, bound - 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to << " + " << c.breaks);
        sink.texts.clear();
        EXPECT_EQ(shell::pasteFits(select(doc, c.from, c.to), c.breaks), c.fits);
        EXPECT_EQ(sink.texts,
                  c.fits ? QStringList() : QStringList{shell::diaryPasteTooManyParagraphsMessage()});
    }
    EXPECT_TRUE(shell::diaryPasteTooManyParagraphsMessage().contains(QStringLiteral("10 万段")));
    platform::setMessageSink(nullptr);
}

TEST(DiarySaveTarget, CodesAndRtfPaths) {
    const QString folder = QStringLiteral("/prog");
    struct Case {
        const char* caption;
        std::optional<QString> target;
    };
    const Case cases[] = {
        {"600000", QStringLiteral("/prog/txt/600000.rtf")},
        {"1A0001", QStringLiteral("/prog/txt/1A0001.rtf")},
        {"12345", QStringLiteral("/prog/txt/12345.rtf")},
        {"/home/u/notes/x.RTF", QStringLiteral("/home/u/notes/x.RTF")},
        // Four characters or fewer name no diary: a search text left in the code box, ".rtf" alone.
        {"0007", std::nullopt},
        {"x", std::nullopt},
        {".rtf", std::nullopt},
        {"../x", std::nullopt},
        {"", std::nullopt},
        {"600000 浦发", std::nullopt},
        {"123456789", std::nullopt},
        {"/home/u/notes/x.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(shell::diarySaveTarget(folder, QString::fromUtf8(c.caption)), c.target);
    }
}

// Each button has a key of its own, and none of the main menu's: a key both hold would do neither while the
// diary has the focus. Cut, copy and paste are the box's own keys, which it takes before any menu (Ctrl+X is
// also the main menu's 退出).
TEST(DiaryButtons, KeysAreTheirOwnAndNotTheMainMenus) {
    std::vector<QKeySequence> mainKeys;
    std::function<void(const std::vector<shell::MenuNode>&)> collect = [&](const auto& nodes) {
        for (const shell::MenuNode& n : nodes) {
            if (!n.shortcut.isEmpty())
                mainKeys.emplace_back(n.shortcut);
            collect(n.children);
        }
    };
    collect(shell::MenuBar());
    collect(shell::PopupMenus());
    ASSERT_FALSE(mainKeys.empty());
    const std::vector<QKeySequence> boxKeys{QKeySequence(QStringLiteral("Ctrl+X")),
                                            QKeySequence(QStringLiteral("Ctrl+C")),
                                            QKeySequence(QStringLiteral("Ctrl+V"))};
    std::vector<QKeySequence> seen;
    for (const shell::DiaryButton& b : shell::diaryButtons()) {
        SCOPED_TRACE(b.key.toStdString());
        const QKeySequence key(b.shortcut);
        ASSERT_FALSE(key.isEmpty());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0);
        if (std::count(boxKeys.begin(), boxKeys.end(), key) == 0) {
            EXPECT_EQ(std::count(mainKeys.begin(), mainKeys.end(), key), 0) << b.shortcut.toStdString();
        }
        seen.push_back(key);
        EXPECT_EQ(shell::diaryButtonTip(b), b.tooltip + " (" + b.shortcut + ")");
    }
}

// A diary shown nowhere: each load's document is read at once and kept here.
struct NoDisplay : shell::DiaryDisplay {
    shell::Diary* diary = nullptr;
    int replacements = 0;
    std::vector<std::unique_ptr<QTextDocument>> documents;
    void readDocument(const QByteArray& rtf) override {
        auto read = shell::readDiaryDocument(rtf, diary->document().defaultFont());
        if (!diary->readFits(*read))
            return;
        ++replacements;
        documents.push_back(std::move(read));
        diary->documentRead(*documents.back());
    }
};

struct DiaryFiles : ::testing::Test {
    QTemporaryDir dir;
    platform::RecordingMessageSink sink;
    QTextDocument doc;
    NoDisplay display;
    std::unique_ptr<shell::Diary> diary;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("txt"));
        platform::setMessageSink(&sink);
        diary = std::make_unique<shell::Diary>(doc, dir.path(), display);
        display.diary = diary.get();
    }
    void TearDown() override { platform::setMessageSink(nullptr); }
    QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(DiaryFiles, SavesACodesDiaryAndReadsItBack) {
    diary->setCaption(QStringLiteral("60000"));
    fill(doc);
    ASSERT_TRUE(doc.isModified());
    ASSERT_TRUE(diary->SaveTxt());
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(sink.texts.isEmpty());

    QTextDocument back;
    back.setDefaultFont(BaseFont);
    shell::Diary reader(back, dir.path(), display);
    display.diary = &reader;
    ASSERT_TRUE(reader.load(dir.filePath("txt/60000.rtf")));
    EXPECT_EQ(dump(reader.document()), dump(doc));
    EXPECT_EQ(reader.document().defaultFont(), BaseFont);
    EXPECT_FALSE(reader.document().isModified());
}

TEST_F(DiaryFiles, ACaptionThatNamesNoFileSavesNothingAndSaysSo) {
    for (const char* caption : {"../x", "", "0007"}) {
        sink.texts.clear();
        diary->setCaption(QString::fromUtf8(caption));
        doc.setPlainText(QStringLiteral("text"));
        EXPECT_FALSE(diary->SaveTxt());
        ASSERT_EQ(sink.texts.size(), 1);
        EXPECT_EQ(sink.texts[0], shell::diaryNoTargetMessage(QString::fromUtf8(caption)));
        EXPECT_TRUE(doc.isModified());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"txt"});
    EXPECT_TRUE(QDir(dir.filePath("txt")).isEmpty());
}

TEST_F(DiaryFiles, AFailedSaveSaysWhereAndWhyAndKeepsTheOldFile) {
    // A plain file where the folder should be: nothing can be written below it.
    writeFile(dir.filePath("notafolder"), "x");
    const QString target = dir.filePath("notafolder/d.rtf");
    diary->setCaption(target);
    doc.setPlainText(QStringLiteral("text"));
    EXPECT_FALSE(diary->SaveTxt());
    ASSERT_EQ(sink.texts.size(), 1);
    EXPECT_TRUE(sink.texts[0].contains(target));
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("text"));
    EXPECT_EQ(fileBytes(dir.filePath("notafolder")), "x");
}

TEST_F(DiaryFiles, AFileThatCannotBeReadIsSaidAndTheTextKept) {
    writeFile(dir.filePath("txt/600000.rtf"), "just some words\r\n");
    doc.setPlainText(QStringLiteral("kept"));
    diary->setCaption(QStringLiteral("600000"));
    for (const QString& path :
         {dir.filePath("txt/600000.rtf"), dir.filePath("txt"), dir.filePath("missing.rtf")}) {
        SCOPED_TRACE(path.toStdString());
        sink.texts.clear();
        EXPECT_FALSE(diary->load(path));
        ASSERT_EQ(sink.texts.size(), 1);
        EXPECT_TRUE(sink.texts[0].contains(path));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("kept"));
        EXPECT_FALSE(diary->openChosen(path));
        EXPECT_EQ(diary->caption(), QStringLiteral("600000"));
    }
    // The display was never told of a replacement: what it shows stays while the failure is said.
    EXPECT_EQ(display.replacements, 0);
    writeFile(dir.filePath("txt/600000.rtf"), "{\\rtf1 read}");
    ASSERT_TRUE(diary->load(dir.filePath("txt/600000.rtf")));
    EXPECT_EQ(display.replacements, 1);
    EXPECT_EQ(diary->document().toPlainText(), QStringLiteral("read"));
}

TEST_F(DiaryFiles, ADiaryOverTheBoundIsRefusedWholeAndOneAtItIsReadToItsEnd) {
    const QString path = dir.filePath("txt/600000.rtf");
    writeFile(path, rtfOfSize(shell::DiaryMaxBytes));
    ASSERT_TRUE(diary->load(path));
    EXPECT_EQ(diary->document().toPlainText(), QStringLiteral("start\nEND"));
    EXPECT_TRUE(sink.texts.isEmpty());

    writeFile(path, rtfOfSize(shell::DiaryMaxBytes + 1));
    diary->document().setPlainText(QStringLiteral("kept"));
    EXPECT_FALSE(diary->load(path));
    EXPECT_EQ(sink.texts, QStringList{shell::diaryReadFailedMessage(path, shell::diaryTooLargeReason())});
    EXPECT_EQ(diary->document().toPlainText(), QStringLiteral("kept"));
}

// A diary saved larger than the bound would never open again: the save is refused and said, and the text and
// the old file kept, until the text is cut down.
TEST_F(DiaryFiles, ADiaryLargerThanTheBoundIsNotSaved) {
    const QString path = dir.filePath("txt/600000.rtf");
    writeFile(path, "{\\rtf1 old}");
    diary->setCaption(QStringLiteral("600000"));
    // A Chinese character is eight bytes of RTF ("\\'c2\\'f2").
    doc.setPlainText(QStringLiteral("买").repeated(shell::DiaryMaxBytes / 8 + 1));
    EXPECT_FALSE(diary->SaveTxt());
    EXPECT_EQ(sink.texts,
              QStringList{shell::diarySaveFailedMessage(path, shell::diaryTooLargeToSaveReason())});
    EXPECT_EQ(fileBytes(path), "{\\rtf1 old}");
    EXPECT_TRUE(doc.isModified());

    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    end.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 100);
    end.removeSelectedText();
    ASSERT_TRUE(diary->SaveTxt());
    EXPECT_LE(fileBytes(path).size(), shell::DiaryMaxBytes);
    ASSERT_TRUE(diary->load(path));
}

// The save bound is the read bound, to the byte: a text whose RTF is exactly DiaryMaxBytes is saved and
// opens again; one byte more is refused, the old file kept.
TEST_F(DiaryFiles, TheSaveBoundIsExact) {
    const QString path = dir.filePath("txt/600000.rtf");
    diary->setCaption(QStringLiteral("600000"));
    doc.setPlainText(QStringLiteral("x"));
    const qint64 atBound = shell::DiaryMaxBytes - shell::writeRtf(doc).size() + 1;
    for (const qint64 over : {0, 1}) {
        SCOPED_TRACE(over);
        writeFile(path, "{\\rtf1 old}");
        sink.texts.clear();
        QTextDocument& doc = diary->document(); // a load replaces it
        doc.setPlainText(QString(atBound + over, QLatin1Char('x')));
        ASSERT_EQ(shell::writeRtf(doc).size(), shell::DiaryMaxBytes + over);
        EXPECT_EQ(diary->SaveTxt(), over == 0);
        if (over == 0) {
            EXPECT_TRUE(sink.texts.isEmpty());
            EXPECT_EQ(fileBytes(path).size(), shell::DiaryMaxBytes);
            ASSERT_TRUE(diary->load(path));
            EXPECT_TRUE(sink.texts.isEmpty());
            EXPECT_EQ(diary->document().characterCount(), atBound + 1);
        } else {
            EXPECT_EQ(sink.texts,
                      QStringList{shell::diarySaveFailedMessage(path, shell::diaryTooLargeToSaveReason())});
            EXPECT_EQ(fileBytes(path), "{\\rtf1 old}");
            EXPECT_TRUE(doc.isModified());
        }
    }
}

// Nor is a diary of more paragraphs than the bound read or saved: one at the bound is, and opens again; one
// more is refused and said, the text shown kept and the file not saved over. The reader stops one past the
// bound.
TEST_F(DiaryFiles, ADiaryOfMoreParagraphsThanTheBoundIsNeitherReadNorSaved) {
    const int bound = shell::DiaryMaxParagraphs;
    const QString path = dir.filePath("txt/600000.rtf");
    const auto paragraphs = [](int n) { return "{\\rtf1 " + QByteArray("\\par ").repeated(n - 1) + "end}"; };
    writeFile(path, paragraphs(bound));
    ASSERT_TRUE(diary->load(path));
    EXPECT_TRUE(sink.texts.isEmpty());
    EXPECT_EQ(diary->document().blockCount(), bound);

    writeFile(path, paragraphs(bound + 1));
    diary->setCaption(QStringLiteral("600000"));
    diary->document().setPlainText(QStringLiteral("kept"));
    EXPECT_TRUE(diary->load(path)); // read whole: the display refuses its text
    EXPECT_EQ(sink.texts,
              QStringList{shell::diaryReadFailedMessage(path, shell::diaryTooManyParagraphsReason())});
    EXPECT_TRUE(sink.texts[0].contains(QStringLiteral("10 万段")));
    EXPECT_EQ(diary->document().toPlainText(), QStringLiteral("kept"));
    sink.texts.clear();
    EXPECT_FALSE(diary->SaveTxt());
    EXPECT_EQ(sink.texts, QStringList{shell::diaryUnreadTargetMessage(path)});

    EXPECT_EQ(shell::readDiaryDocument(paragraphs(3 * bound), BaseFont)->blockCount(), bound + 1);

    // The save: at the bound, and one over.
    QTemporaryDir other;
    const QString target = other.filePath("d.rtf");
    for (const int over : {0, 1}) {
        SCOPED_TRACE(over);
        sink.texts.clear();
        QTextDocument text;
        text.setPlainText(QStringLiteral("\n").repeated(bound - 1 + over));
        shell::Diary d(text, dir.path(), display);
        display.diary = &d;
        d.setCaption(target);
        EXPECT_EQ(d.SaveTxt(), over == 0);
        if (over == 0) {
            ASSERT_TRUE(d.load(target));
            EXPECT_TRUE(sink.texts.isEmpty());
            EXPECT_EQ(d.document().blockCount(), bound);
        } else {
            EXPECT_EQ(sink.texts, QStringList{shell::diarySaveFailedMessage(
                                      target, shell::diaryTooManyParagraphsToSaveReason())});
        }
    }
}

// The diary's own file that failed to load is there still: saving the (empty or other) text over it would
// lose what it holds.
TEST_F(DiaryFiles, AFileThatFailedToLoadIsNotSavedOver) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"no RTF", "just some words\r\n"},
        {"over the bound", rtfOfSize(shell::DiaryMaxBytes + 1)},
    };
    const QString path = dir.filePath("txt/600000.rtf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument text;
        shell::Diary d(text, dir.path(), display);
        display.diary = &d;
        d.setCaption(QStringLiteral("600000"));
        writeFile(path, c.bytes);
        ASSERT_FALSE(d.load(path));
        text.setPlainText(QStringLiteral("new notes"));
        sink.texts.clear();
        EXPECT_FALSE(d.SaveTxt());
        EXPECT_EQ(sink.texts, QStringList{shell::diaryUnreadTargetMessage(path)});
        EXPECT_TRUE(fileBytes(path) == c.bytes);
        EXPECT_TRUE(text.isModified());
        // Another file that fails to load leaves the guard of the first.
        EXPECT_FALSE(d.load(dir.filePath("txt")));
        EXPECT_FALSE(d.SaveTxt());
        EXPECT_TRUE(fileBytes(path) == c.bytes);
    }
    // Once the file loads, it is the diary's again.
    writeFile(path, "{\\rtf1 old}");
    display.diary = diary.get();
    ASSERT_TRUE(diary->load(path));
    diary->setCaption(QStringLiteral("600000"));
    QTextCursor(&diary->document()).insertText(QStringLiteral("new "));
    EXPECT_TRUE(diary->SaveTxt());
}

// What a document tells its layout: each change as (from, removed, added).
class ChangeLog : public QAbstractTextDocumentLayout {
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    struct Change {
        int from, removed, added;
    };
    std::vector<Change> changes;

    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int from, int removed, int added) override {
        changes.push_back({from, removed, added});
    }
};

// An editor lays its document out at every change it is told of: RTF read into a document is told as one
// change of the whole document, which an editor lays out as a new document (the first page at once, the
// rest in steps), and is no step the user could undo piece by piece.
TEST(RtfIntoADocument, IsOneChangeOfTheWholeDocument) {
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 200; ++i)
        rtf += "{\\b day " + QByteArray::number(i) + "} plain\\qc\\par\\ql ";
    rtf += "}";
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("before"));
    auto* log = new ChangeLog(&doc);
    doc.setDocumentLayout(log);
    log->changes.clear(); // the document as the layout found it
    ASSERT_TRUE(shell::readRtf(doc, rtf));
    EXPECT_EQ(doc.blockCount(), 200);
    ASSERT_FALSE(log->changes.empty());
    EXPECT_LE(log->changes.size(), 2u) << "the text went in piece by piece"; // the old text out, the new in
    const ChangeLog::Change last = log->changes.back();
    EXPECT_EQ(last.from, 0);
    EXPECT_EQ(last.removed, 0);
    EXPECT_EQ(last.added, doc.characterCount()) << "the whole document is new";
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_TRUE(doc.isUndoRedoEnabled()) << "typing after the load can be undone";
}

// A window reads a large diary on a worker: until the text is in, the diary is reading, the file is not
// saved over (the text shown is not its), and an opened file's path is not yet the caption.
TEST_F(DiaryFiles, UntilTheTextIsInTheFileIsNotSavedOver) {
    struct LaterDisplay : shell::DiaryDisplay {
        QByteArray rtf;
        void readDocument(const QByteArray& bytes) override { rtf = bytes; }
    } later;
    QTextDocument shown;
    shell::Diary d(shown, dir.path(), later);
    d.setCaption(QStringLiteral("600000"));
    const QString path = dir.filePath("txt/600000.rtf");
    writeFile(path, "{\\rtf1 old notes}");
    ASSERT_TRUE(d.load(path));
    EXPECT_EQ(later.rtf, "{\\rtf1 old notes}");
    EXPECT_FALSE(d.SaveTxt());
    EXPECT_EQ(sink.texts, QStringList{shell::diaryUnreadTargetMessage(path)});
    EXPECT_EQ(fileBytes(path), "{\\rtf1 old notes}");

    QTextDocument read;
    ASSERT_TRUE(shell::readRtf(read, later.rtf));
    ASSERT_TRUE(d.readFits(read));
    d.documentRead(read);
    EXPECT_EQ(&d.document(), &read);
    EXPECT_FALSE(read.isModified());
    QTextCursor(&read).insertText(QStringLiteral("new "));
    EXPECT_TRUE(d.SaveTxt());

    // 打开: the caption comes with the text.
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath("plan.rtf");
    writeFile(other, "{\\rtf1 plan}");
    ASSERT_TRUE(d.openChosen(other));
    EXPECT_EQ(d.caption(), QStringLiteral("600000"));
    QTextDocument plan;
    d.documentRead(plan);
    EXPECT_EQ(d.caption(), QFileInfo(other).absoluteFilePath());
}

TEST(RtfIntoADocument, AReaderStopsWhenAsked) {
    const QByteArray rtf = "{\\rtf1 " + QByteArray(1 << 20, 'x') + "}";
    QTextDocument doc;
    const std::atomic_bool stop = true;
    EXPECT_FALSE(shell::readRtf(doc, rtf, &stop));
    EXPECT_EQ(shell::readDiaryDocument(rtf, BaseFont, &stop), nullptr);
    const std::atomic_bool go = false;
    const auto read = shell::readDiaryDocument(rtf, BaseFont, &go);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->characterCount(), (1 << 20) + 1);
    EXPECT_EQ(read->defaultFont(), BaseFont);
}

// A paste larger than a diary may be is refused whole and said, before it is read; one at the bound is
// taken. The size is the RTF's, else the text's in UTF-8 (a Chinese character three bytes).
TEST(DiaryClipboard, APasteAboveTheBoundIsRefused) {
    platform::RecordingMessageSink sink;
    platform::setMessageSink(&sink);
    const qint64 bound = shell::DiaryMaxBytes;
    const QString han = QStringLiteral("买");
    struct Case {
        const char* what;
        std::function<void(QMimeData&)> fill;
        bool pasted;
    };
    const Case cases[] = {
        {"RTF over", [&](QMimeData& d) { d.setData(shell::RtfMimeType, rtfOfSize(bound + 1)); }, false},
        {"RTF at", [&](QMimeData& d) { d.setData(shell::RtfMimeType, rtfOfSize(bound)); }, true},
        {"text over", [&](QMimeData& d) { d.setText(han.repeated(bound / 3) + QStringLiteral("abc")); },
         false},
        {"text at", [&](QMimeData& d) { d.setText(han.repeated(bound / 3) + QStringLiteral("ab")); }, true},
        {"markup over", [&](QMimeData& d) { d.setText(QString::fromLatin1(rtfOfSize(bound + 1))); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.texts.clear();
        QMimeData data;
        c.fill(data);
        EXPECT_EQ(shell::pasteWithinBytes(shell::pasteContent(data)), c.pasted);
        if (c.pasted) {
            EXPECT_TRUE(sink.texts.isEmpty());
        } else {
            ASSERT_EQ(sink.texts, QStringList{shell::diaryPasteTooLargeMessage()});
            EXPECT_TRUE(sink.texts[0].contains(QStringLiteral("8 MB")));
        }
    }
    platform::setMessageSink(nullptr);
}

TEST_F(DiaryFiles, OpeningAFileMakesItsFullPathTheCaptionAndSavesBackThere) {
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath("notes.rtf");
    writeFile(path, "{\\rtf1 old}");
    EXPECT_FALSE(diary->openChosen(QString())); // the dialog cancelled
    EXPECT_TRUE(sink.texts.isEmpty());
    ASSERT_TRUE(diary->openChosen(path));
    EXPECT_EQ(diary->caption(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(diary->document().toPlainText(), QStringLiteral("old"));
    QTextCursor(&diary->document()).insertText(QStringLiteral("new "));
    ASSERT_TRUE(diary->SaveTxt());
    QTextDocument back;
    ASSERT_TRUE(shell::readRtf(back, fileBytes(path)));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("new old"));
    EXPECT_TRUE(QDir(dir.filePath("txt")).isEmpty());
}

TEST_F(DiaryFiles, ClosingAsksOnlyWhenChanged) {
    diary->setCaption(QStringLiteral("600000"));
    EXPECT_TRUE(diary->QueryUnload());
    EXPECT_TRUE(sink.texts.isEmpty());

    doc.setPlainText(QStringLiteral("changed"));
    sink.answer = platform::MessageAnswer::Cancel;
    EXPECT_FALSE(diary->QueryUnload());
    ASSERT_EQ(sink.texts, QStringList{shell::DiaryChangedQuestion});
    sink.answer = platform::MessageAnswer::No;
    EXPECT_TRUE(diary->QueryUnload());
    EXPECT_FALSE(QFile::exists(dir.filePath("txt/600000.rtf")));

    sink.answer = platform::MessageAnswer::Yes;
    EXPECT_TRUE(diary->QueryUnload());
    EXPECT_TRUE(QFile::exists(dir.filePath("txt/600000.rtf")));
    EXPECT_FALSE(doc.isModified());

    // Yes, but the save fails: the window stays.
    doc.setPlainText(QStringLiteral("changed again"));
    diary->setCaption(QStringLiteral("../x"));
    sink.texts.clear();
    EXPECT_FALSE(diary->QueryUnload());
    EXPECT_EQ(sink.texts.size(), 2);
}

} // namespace
