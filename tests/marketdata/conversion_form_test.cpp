// Cdateset.dat and the conversion window's rules without a window: load, choices, OK's checks and what it
// stores, and the end of a run.
#include "marketdata/conversion_form.h"
#include "platform/messages.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace marketdata;

namespace {

struct ConversionFormTest : ::testing::Test {
    platform::RecordingMessageSink messages;
    QTemporaryDir program;
    QTemporaryDir data;

    // Installs the recording sink so the form's messages are stored in messages.texts for the test
    // to check. TearDown clears it because the sink is a member and dies with the fixture.
    void SetUp() override { platform::setMessageSink(&messages); }
    void TearDown() override { platform::setMessageSink(nullptr); }

    // Replaces the whole Cdateset.dat with exactly these bytes, since WriteOnly truncates. A
    // failed ASSERT here ends only this helper, not the calling test.
    void storeCDateSet(const QByteArray& bytes) {
        QFile f(program.path() + "/Cdateset.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray cDateSet() {
        QFile f(program.path() + "/Cdateset.dat");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

} // namespace

// Each case gives the file's bytes, the target format that should be read, and the folder. The
// first line is read as a number with the spaces around it ignored. A value outside 0 to 3, a
// negative or a non-number gives 0. The folder ends at a comma ("/x,y" gives "/x"). A null folder
// means the folder is not checked, as for the undecodable bytes of the last case.
TEST_F(ConversionFormTest, CDateSetReadsWhatEverIsThere) {
    const struct {
        QByteArray bytes;
        qint16 format;
        QString folder;
    } cases[] = {
        {" 2 \r\nc:\\metatext\r\n", 2, "c:\\metatext"},
        {"3\n/out", 3, "/out"},
        {" 7 \r\n/x\r\n", 0, "/x"}, // outside 0 to 3: the first layout
        {"-1\r\n/x\r\n", 0, "/x"},
        {"abc\r\n/x,y\r\n", 0, "/x"},
        {"", 0, ""},
        {QByteArray("\xff\xfe\x00\x01\x02", 5), 0, QString()},
    };
    // Every case overwrites the same file, so each load sees only that case's bytes.
    for (const auto& c : cases) {
        storeCDateSet(c.bytes);
        const CDateSet s = LoadCDateSet(program.path());
        EXPECT_EQ(s.TargetFormat, c.format) << c.bytes.toStdString();
        if (!c.folder.isNull()) {
            EXPECT_EQ(s.TargetFolder, c.folder) << c.bytes.toStdString();
        }
    }
    // With no file at all, the defaults are 0 and "c:\\csvtext". An empty file, by contrast, gave
    // an empty folder.
    QFile::remove(program.path() + "/Cdateset.dat");
    const CDateSet none = LoadCDateSet(program.path());
    EXPECT_EQ(none.TargetFormat, 0);
    EXPECT_EQ(none.TargetFolder, "c:\\csvtext");
}

TEST_F(ConversionFormTest, CDateSetWrittenLikeDateset) {
    // The format is written padded with a space on each side, then the folder encoded as GBK, each
    // line ending in CRLF: {1, "/数据/gettext"} gives " 1 \r\n" followed by the GBK bytes and
    // "\r\n".
    ASSERT_TRUE(SaveCDateSet(program.path(), CDateSet{1, QStringLiteral("/数据/gettext")}));
    EXPECT_EQ(cDateSet(), " 1 \r\n" + platform::encodeGbk(QStringLiteral("/数据/gettext")) + "\r\n");
    const CDateSet back = LoadCDateSet(program.path());
    EXPECT_EQ(back.TargetFormat, 1);
    EXPECT_EQ(back.TargetFolder, QStringLiteral("/数据/gettext"));
    // A name code page 936 cannot hold is refused; the old text stays.
    EXPECT_FALSE(SaveCDateSet(program.path(), CDateSet{2, QStringLiteral("/out/한국")}));
    // back was loaded before the refused save, so this checks that the stored folder did not
    // change.
    EXPECT_EQ(back.TargetFolder, LoadCDateSet(program.path()).TargetFolder);
}

// The data source passes its index and folder straight into the controls. With no Cdateset.dat the
// target is format 0 with its default folder, and the hint shows format 0's line layout.
TEST_F(ConversionFormTest, LoadOpensOnTheDataSourceAndTheStoredTarget) {
    DataConForm form(program.path(), DataSource{3, QStringLiteral("/srv/tw")});
    form.Form_Load();
    const DataConControls& c = form.controls();
    ASSERT_EQ(c.sources.size(), 15);
    ASSERT_EQ(c.targets, (QStringList{"Csv Text", "GET Text", "MetaStock Text", "Time Trader Text"}));
    EXPECT_EQ(c.source, 3);
    EXPECT_EQ(c.sourceFolder, "/srv/tw");
    EXPECT_EQ(c.target, 0);
    EXPECT_EQ(c.targetFolder, "c:\\csvtext");
    EXPECT_EQ(c.targetHint, QStringLiteral("格式：YYYY/MM/DD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"));
    EXPECT_EQ(form.targetFormat(), 0);

    // A stored format 2 chooses the target, its folder and format 2's hint. The source index -1 is
    // kept as given.
    storeCDateSet(" 2 \r\n/out\r\n");
    DataConForm stored(program.path(), DataSource{-1, QString()});
    stored.Form_Load();
    EXPECT_EQ(stored.controls().source, -1);
    EXPECT_EQ(stored.controls().target, 2);
    EXPECT_EQ(stored.controls().targetFolder, "/out");
    EXPECT_EQ(stored.controls().targetHint,
              QStringLiteral("格式：YYYYMMDD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"));
    EXPECT_EQ(stored.targetFormat(), 2);
}

// Choosing source 14 or target 3 puts that choice's default folder into the box, and the target
// choice also sets targetFormat(). Folders picked in the directory lists then overwrite the boxes.
TEST_F(ConversionFormTest, ChoicesFillTheBoxes) {
    DataConForm form(program.path(), DataSource{0, QStringLiteral("/ml30")});
    form.Form_Load();
    form.Combo1_Click(14);
    EXPECT_EQ(form.controls().sourceFolder, "c:\\ttext");
    form.Combo2_Click(3);
    EXPECT_EQ(form.controls().targetFolder, "c:\\ttext");
    EXPECT_EQ(form.targetFormat(), 3);
    form.Dir1_Change("/a");
    form.Dir2_Change("/b");
    EXPECT_EQ(form.controls().sourceFolder, "/a");
    EXPECT_EQ(form.controls().targetFolder, "/b");
    form.Combo2_Click(-1); // no target: only the index changes
    EXPECT_EQ(form.controls().targetFolder, "/b");
    EXPECT_EQ(form.targetFormat(), -1);
}

// A missing path, a plain file and an empty path each refuse OK with the same single message.
// Cdateset.dat keeps the bytes stored before.
TEST_F(ConversionFormTest, OkNeedsAnExistingTargetFolder) {
    storeCDateSet(" 1 \r\n/kept\r\n");
    DataConForm form(program.path(), DataSource{11, data.path()});
    form.Form_Load();
    form.Text2_Change(data.path() + "/missing");
    EXPECT_FALSE(form.Command1_Click());
    // Only creates an empty file. Whether open succeeded is not checked.
    QFile(data.path() + "/file").open(QIODevice::WriteOnly);
    form.Text2_Change(data.path() + "/file");
    EXPECT_FALSE(form.Command1_Click());
    form.Text2_Change(QString());
    EXPECT_FALSE(form.Command1_Click());
    EXPECT_EQ(messages.texts, QStringList(3, QStringLiteral("转换目录不存在！")));
    EXPECT_EQ(cDateSet(), " 1 \r\n/kept\r\n");
}

// The folder exists, but its name cannot be encoded in code page 936. OK is refused with exactly
// one message and nothing is stored.
TEST_F(ConversionFormTest, OkRefusesATargetNameCodePage936CannotHold) {
    storeCDateSet(" 1 \r\n/kept\r\n");
    const QString target = data.path() + QStringLiteral("/한국");
    ASSERT_TRUE(QDir().mkpath(target));
    DataConForm form(program.path(), DataSource{11, data.path()});
    form.Form_Load();
    form.Text2_Change(target);
    EXPECT_FALSE(form.Command1_Click());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(cDateSet(), " 1 \r\n/kept\r\n");
}

// A successful OK returns the run's start: the source folder and index, ReadCyc 1, the chosen
// format and folder, and whether Cdateset.dat was saved. It also stores the choice in GBK without
// any message.
TEST_F(ConversionFormTest, OkStoresTheTargetAndGivesTheRun) {
    const QString target = data.path() + QStringLiteral("/输出");
    ASSERT_TRUE(QDir().mkpath(target));
    DataConForm form(program.path(), DataSource{11, QStringLiteral("/quotes")});
    form.Form_Load();
    form.Combo2_Click(2);
    form.Text2_Change(target);
    const std::optional<ConversionStart> start = form.Command1_Click();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->fPath, "/quotes");
    EXPECT_EQ(start->DataVal, 11);
    EXPECT_EQ(start->ReadCyc, 1);
    EXPECT_EQ(start->targetFormat, 2);
    EXPECT_EQ(start->targetFolder, target);
    EXPECT_TRUE(start->settingsSaved);
    EXPECT_EQ(cDateSet(), " 2 \r\n" + platform::encodeGbk(target) + "\r\n");
    EXPECT_TRUE(messages.texts.isEmpty());

    // Cdateset.dat that cannot be written: the run still goes, and its end says so.
    QFile::remove(program.path() + "/Cdateset.dat");
    // A folder named Cdateset.dat makes the file impossible to open for writing, so the second OK
    // reports settingsSaved false.
    ASSERT_TRUE(QDir(program.path()).mkdir("Cdateset.dat"));
    const std::optional<ConversionStart> again = form.Command1_Click();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->settingsSaved);
    // While running is set, Command1_Click returns nothing. runEnded clears it, and the
    // settingsSaved flag passed in adds the "not saved" clause to the end text without a message
    // box.
    form.runStarted();
    EXPECT_TRUE(form.controls().running);
    EXPECT_FALSE(form.Command1_Click()); // no second run over a running one
    ConversionCounts counts;
    counts.written = 3;
    form.runEnded(counts, again->settingsSaved);
    EXPECT_FALSE(form.controls().running);
    EXPECT_EQ(form.controls().progressText,
              QStringLiteral("转换完成：写入 3 个文件，0 个股票无数据，Cdateset.dat 未能保存"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

// In a failed run the end text starts with the failed count, then gives the written and no-data
// counts. The single message names the first failed file and its error.
TEST_F(ConversionFormTest, AFailedRunShowsItsFirstFailure) {
    DataConForm form(program.path(), DataSource{});
    form.Form_Load();
    ConversionCounts counts;
    counts.written = 5;
    counts.readNothing = 2;
    counts.failed = 2;
    counts.firstFailedFile = "/out/600000.txt";
    counts.firstFailedError = "No space left on device";
    form.runEnded(counts, true);
    EXPECT_EQ(form.controls().progressText,
              QStringLiteral("转换失败：2 个文件未能写入，写入 5 个文件，2 个股票无数据"));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("/out/600000.txt"));
    EXPECT_TRUE(messages.texts[0].contains("No space left on device"));
}
