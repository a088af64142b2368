// The data-source dialog's rules without a window: what each choice and folder change fills, GetDateSet's
// selection in both programs, OK's checks in order, what is stored, and a store that fails.
#include "marketdata/data_source_form.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace marketdata;

namespace {

// A fixture sends every popup text to a recording sink and gives each test its own program folder,
// which holds dateset.dat, and its own data folder, which holds any folders a test builds. Each
// test loads a DataSetForm for one program variant, then drives it the way the dialog would:
// Combo1_Click picks an entry, Dir1_Change or Text1_Change sets the folder, and Command1_Click
// presses OK. Checks then read the filled controls, the recorded messages, the bytes in
// dateset.dat and the fixture's DataSource, which the form writes back into.
struct FormTest : ::testing::Test {
    // SetUp installs this sink and TearDown clears it, so each test sees only its own messages and
    // no later code writes into a destroyed sink.
    platform::RecordingMessageSink messages;
    QTemporaryDir program;
    QTemporaryDir data;
    // Kind 7 and the text "untouched" are set before loading, so a test can see whether Form_Load
    // or OK overwrote them; a load with no dateset.dat still resets them to 0 and empty.
    DataSource source{7, QStringLiteral("untouched")};

    void SetUp() override { platform::setMessageSink(&messages); }
    void TearDown() override { platform::setMessageSink(nullptr); }

    // Writes raw bytes so tests control the exact stored layout: a kind number with spaces around
    // it, CRLF, then the folder and CRLF.
    void store(const QByteArray& bytes) {
        QFile f(program.path() + "/dateset.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray stored() {
        QFile f(program.path() + "/dateset.dat");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // Builds any missing parent folders and returns the full path that Text1_Change or Dir1_Change
    // is given.
    QString mkdir(const QString& relative) {
        QDir().mkpath(data.path() + "/" + relative);
        return data.path() + "/" + relative;
    }
    DataSetForm loaded(ProgramVariant variant) {
        DataSetForm form(variant, program.path(), source);
        // Form_Load has to run before the controls are read, because it reads dateset.dat and
        // fills them.
        form.Form_Load();
        return form;
    }
};

} // namespace

TEST_F(FormTest, WithoutDatesetTheFirstEntryAndItsDefaultFolder) {
    const DataSetForm form = loaded(ProgramVariant::Quillon);
    const DataSetControls& c = form.controls();
    ASSERT_EQ(c.entries.size(), 15);
    EXPECT_EQ(c.entries[4], QStringLiteral("国泰君安交易系统"));
    EXPECT_EQ(c.selected, 0);
    EXPECT_EQ(c.dataFolder, "c:\\ml30");
    EXPECT_EQ(c.shanghaiFolder, "c:\\ml30\\DATA\\SHASE");
    EXPECT_EQ(c.shenzhenFolder, "c:\\ml30\\DATA\\SZNSE");
    EXPECT_EQ(source.DataKind, 0);
    EXPECT_TRUE(source.DataPath.isEmpty());
}

// The spaces around 3 are ignored. The market boxes join the folder with "/" here but with "\\"
// for "d:\\stk" in the next test, so the separator follows the folder's own style.
TEST_F(FormTest, StoredSourceAndFolderAreShown) {
    store(" 3 \r\n/srv/tw\r\n");
    const DataSetForm form = loaded(ProgramVariant::Quillon);
    EXPECT_EQ(form.controls().selected, 3);
    EXPECT_EQ(form.controls().dataFolder, "/srv/tw");
    EXPECT_EQ(form.controls().shanghaiFolder, "/srv/tw/Data/SHASE"); // the folder-change column
    EXPECT_EQ(form.controls().shenzhenFolder, "/srv/tw/Data/SZNSE");
    EXPECT_EQ(source.DataKind, 3);
    EXPECT_EQ(source.DataPath, "/srv/tw");
}

// Entry 3's own subfolders differ per market, with history for one and data for the other. After a
// folder change, both markets use Data instead.
TEST_F(FormTest, HexinPickAndFolderChangeUseTheirOwnColumns) {
    DataSetForm form = loaded(ProgramVariant::Quillon);
    form.Combo1_Click(3);
    EXPECT_EQ(form.controls().dataFolder, "c:\\Program Files\\hexin\\tw2003");
    EXPECT_EQ(form.controls().shanghaiFolder, "c:\\Program Files\\hexin\\tw2003\\history\\SHASE");
    EXPECT_EQ(form.controls().shenzhenFolder, "c:\\Program Files\\hexin\\tw2003\\data\\SZNSE");
    form.Dir1_Change("d:\\stk");
    EXPECT_EQ(form.controls().shanghaiFolder, "d:\\stk\\Data\\SHASE");
    EXPECT_EQ(form.controls().shenzhenFolder, "d:\\stk\\Data\\SZNSE");
    // A trailing slash does not double: "/home/a/tw/" gives "/home/a/tw/Data/SHASE".
    form.Text1_Change("/home/a/tw/");
    EXPECT_EQ(form.controls().shanghaiFolder, "/home/a/tw/Data/SHASE");
}

// For entry 2, both market boxes show the folder itself, so OK needs only that folder to exist and
// asks for no market subfolders.
TEST_F(FormTest, FenxijiaShowsTheFolderItselfAndOkTestsOnlyIt) {
    DataSetForm form = loaded(ProgramVariant::Quillon);
    form.Combo1_Click(2);
    EXPECT_EQ(form.controls().shanghaiFolder, "c:\\superstk");
    EXPECT_EQ(form.controls().shenzhenFolder, "c:\\superstk");
    const QString folder = mkdir("superstk");
    form.Text1_Change(folder);
    EXPECT_EQ(form.controls().shanghaiFolder, folder);
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Stored);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(stored(), " 2 \r\n" + folder.toUtf8() + "\r\n");
    EXPECT_EQ(source.DataKind, 2);
    EXPECT_EQ(source.DataPath, folder);
}

// Choosing entry 0 does not reset the hint that entry 11 set, while the market boxes do follow
// entry 0.
TEST_F(FormTest, TextHintStaysAfterQianlong) {
    DataSetForm form = loaded(ProgramVariant::Quillon);
    form.Combo1_Click(11);
    EXPECT_EQ(form.controls().formatHint,
              QStringLiteral("格式：YYYY/MM/DD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"));
    form.Combo1_Click(0);
    EXPECT_EQ(form.controls().formatHint,
              QStringLiteral("格式：YYYY/MM/DD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"));
    EXPECT_EQ(form.controls().shanghaiFolder, "c:\\ml30\\DATA\\SHASE");
}

TEST_F(FormTest, QianlongWithoutMarketFoldersIsRefusedShanghaiFirst) {
    store(" 11 \r\n/old\r\n");
    DataSetForm form = loaded(ProgramVariant::Quillon);
    form.Combo1_Click(0);
    form.Text1_Change(mkdir("ml30"));
    // Both market checks run and report in order, Shanghai first. A refusal leaves the file and
    // the source as loaded (kind 11), even though entry 0 is picked.
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Refused);
    EXPECT_EQ(messages.texts, (QStringList{QStringLiteral("上海目录错误"), QStringLiteral("深圳目录错误")}));
    EXPECT_EQ(stored(), " 11 \r\n/old\r\n");
    EXPECT_EQ(source.DataKind, 11);

    // One market there: only the other is told. Folder names are matched in any case.
    messages.texts.clear();
    // The lowercase "data/shase" satisfies the check, so market folders match without regard to
    // case.
    mkdir("ml30/data/shase");
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Refused);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("深圳目录错误")});
    mkdir("ml30/data/SZNSE");
    messages.texts.clear();
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Stored);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(source.DataKind, 0);
}

TEST_F(FormTest, AFileIsNoFolder) {
    DataSetForm form = loaded(ProgramVariant::Quillon);
    // The opened QFile is a temporary, so the empty file is closed again at once; it only has to
    // exist.
    QFile(data.path() + "/file").open(QIODevice::WriteOnly);
    form.Combo1_Click(12);
    form.Text1_Change(data.path() + "/file");
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Refused);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("没有这个目录")});
    // A market "folder" that is a file.
    messages.texts.clear();
    form.Combo1_Click(1);
    mkdir("slon/Data/Sz");
    QFile(data.path() + "/slon/Data/Sh").open(QIODevice::WriteOnly);
    form.Text1_Change(data.path() + "/slon");
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Refused);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("上海目录错误")});
    // An empty folder box finds nothing (it must not turn into the root).
    messages.texts.clear();
    form.Combo1_Click(0);
    form.Text1_Change(QString());
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Refused);
    // Two messages means both market checks ran and failed. An empty folder is not replaced by the
    // root or the current directory.
    EXPECT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(stored(), "<none>");
}

TEST_F(FormTest, TextSourceFolderWithoutQuotesIsStored) {
    DataSetForm form = loaded(ProgramVariant::Quillon);
    form.Combo1_Click(13);
    form.Text1_Change(mkdir("empty"));
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Stored);
    EXPECT_EQ(source.DataKind, 13);
}

TEST_F(FormTest, QuillonWithoutAnEntryStoresMinusOne) {
    // Both -1 and 20, which is past the 15 Quillon entries, load as no selection. The folder still
    // shows, but no entry fills the market boxes.
    for (const QByteArray& file : {QByteArray("-1\r\n/x\r\n"), QByteArray(" 20 \r\n/x\r\n")}) {
        store(file);
        DataSetForm form = loaded(ProgramVariant::Quillon);
        EXPECT_EQ(form.controls().selected, -1);
        EXPECT_EQ(form.controls().dataFolder, "/x");
        EXPECT_TRUE(form.controls().shanghaiFolder.isEmpty()); // no entry: the boxes stay
        form.Text1_Change(mkdir("x"));
        EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Stored);
        // On a negative kind, the minus sign takes the place of the leading space: "-1 " against "
        // 2 ".
        EXPECT_EQ(stored().left(5), "-1 \r\n");
        EXPECT_EQ(source.DataKind, -1);
    }
}

// Kind 5 has no entry in the 7 Pennick entries, so nothing is selected, but the source keeps 5 and
// OK writes 5 back.
TEST_F(FormTest, PennickKeepsAQuillonOnlySource) {
    store(" 5 \r\n/sunsc\r\n");
    DataSetForm form = loaded(ProgramVariant::Pennick);
    ASSERT_EQ(form.controls().entries.size(), 7);
    EXPECT_EQ(form.controls().entries[3], "Csv Text");
    EXPECT_EQ(form.controls().selected, -1);
    EXPECT_EQ(form.controls().dataFolder, "/sunsc");
    EXPECT_TRUE(form.controls().shanghaiFolder.isEmpty());
    EXPECT_EQ(source.DataKind, 5);
    // The data folder is checked as for no entry: without its folder nothing is stored.
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Refused);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("没有这个目录")});
    const QString folder = mkdir("sunsc");
    form.Text1_Change(folder);
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Stored);
    EXPECT_EQ(stored(), " 5 \r\n" + folder.toUtf8() + "\r\n");
    // Once an entry is chosen, its number is stored.
    form.Combo1_Click(5);
    form.Text1_Change(folder);
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Stored);
    EXPECT_EQ(source.DataKind, 13);
}

// In Pennick, kinds outside its table open on entry 0 rather than on no selection, and entry 0
// needs both market subfolders before storing " 0 ".
TEST_F(FormTest, PennickOpensOnQianlongForNumbersOutsideTheTable) {
    for (const QByteArray& file : {QByteArray("-1\r\n/p\r\n"), QByteArray(" 99 \r\n/p\r\n")}) {
        store(file);
        DataSetForm form = loaded(ProgramVariant::Pennick);
        EXPECT_EQ(form.controls().selected, 0);
        EXPECT_EQ(form.controls().dataFolder, "/p");
        EXPECT_EQ(form.controls().shanghaiFolder, "/p/DATA/SHASE");
        const QString folder = mkdir("p");
        mkdir("p/DATA/SHASE");
        mkdir("p/DATA/SZNSE");
        form.Text1_Change(folder);
        EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::Stored);
        EXPECT_EQ(stored().left(5), " 0 \r\n");
    }
}

// Pennick entry 6 stores 14, and a Quillon form loaded from that file selects its own entry 14. So
// both variants use the same numbering.
TEST_F(FormTest, PennickTimeTraderIsFourteenForBothPrograms) {
    DataSetForm pennick = loaded(ProgramVariant::Pennick);
    pennick.Combo1_Click(6);
    EXPECT_EQ(pennick.controls().formatHint,
              QStringLiteral("格式：MM/DD/YYYY,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"));
    pennick.Text1_Change(mkdir("ttext"));
    // For this entry, the Shanghai box shows the data folder itself, without market subfolders.
    EXPECT_EQ(pennick.controls().shanghaiFolder, data.path() + "/ttext");
    EXPECT_EQ(pennick.Command1_Click(), DataSetForm::Ok::Stored);
    EXPECT_EQ(stored().left(6), " 14 \r\n");
    const DataSetForm quillon = loaded(ProgramVariant::Quillon);
    EXPECT_EQ(quillon.controls().selected, 14);
    EXPECT_EQ(quillon.controls().entries[14], "Time Trader Text");
}

TEST_F(FormTest, AFailedStoreIsToldAndChangesNothing) {
    store(" 12 \r\n/before\r\n");
    DataSetForm form = loaded(ProgramVariant::Quillon);
    form.Text1_Change(mkdir("after"));
    // A folder in the file's place: the file cannot be replaced.
    QFile::remove(program.path() + "/dateset.dat");
    // A folder named dateset.dat makes the write fail, while the data folder check has already
    // passed.
    ASSERT_TRUE(QDir(program.path()).mkdir("dateset.dat"));
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::SaveFailed);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(program.path() + "/dateset.dat"))
        << messages.texts[0].toStdString();
    EXPECT_EQ(source.DataKind, 12);
    EXPECT_EQ(source.DataPath, "/before");
    // A failed store neither removes what is in the file's place nor updates the source.
    EXPECT_TRUE(QFileInfo(program.path() + "/dateset.dat").isDir());
}

// A Korean folder name exists on disk but has no code page 936 form. OK reports it with a message
// that names GBK, and the file's old bytes stay.
TEST_F(FormTest, AFolderNameCodePage936CannotHoldIsRefusedAndSaid) {
    store(" 12 \r\n/before\r\n");
    DataSetForm form = loaded(ProgramVariant::Quillon);
    form.Text1_Change(mkdir(QStringLiteral("주식")));
    EXPECT_EQ(form.Command1_Click(), DataSetForm::Ok::SaveFailed);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("GBK"))) << messages.texts[0].toStdString();
    EXPECT_EQ(source.DataKind, 12);
    EXPECT_EQ(source.DataPath, "/before");
    EXPECT_EQ(stored(), " 12 \r\n/before\r\n");
}
