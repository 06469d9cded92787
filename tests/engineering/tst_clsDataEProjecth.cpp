/*
 * Exercises a store that keeps sheet headers in the main database and their pictures in a second
 * one, on a real test database. The fixture empties both tables before each test and leaves one
 * header, P, so header counts start at one and picture counts at zero. Tests check the answered
 * code together with the messages a recorder has collected, because a code alone does not tell an
 * error from a plain refusal. The last two tests take away first the picture database and then the
 * main connection, and check which calls still work.
 */
#include "platform/db/Connection.h"
#include "platform/settings/MyIni.h"
#include "stores/engineering/clsDataEProjecth.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UnreadableFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using core::clsEProjecth;
using engstore::clsDataEProjecth;
using qe::test::MessageRecorder;

namespace {

// A sheet header record.
clsEProjecth header(const char *itemNo, const char *remark = "")
{
    clsEProjecth h;
    h.ItemNo = QString::fromUtf8(itemNo);
    h.Remark = QString::fromUtf8(remark);
    return h;
}

// The picture table, reached from the main test connection by its database's name.
QString pictureTable()
{
    return qe::test::databaseName() + QStringLiteral("_pic.T_EPicture");
}

class SheetHeaderStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_EProjecth"});
        // Deleted by its qualified name, since this table lies in the other database. Pictures
        // left by an earlier test would upset the counts from pictures().
        qe::test::execute(QStringLiteral("delete from ") + pictureTable());
        qe::test::execute(QStringLiteral("insert into T_EProjecth values ('P', '备注')"));
    }
    // Writes a file of the given bytes in the test's own folder and returns its path.
    QString file(const char *name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The QFile closes as it goes out of scope here, which flushes the bytes, so the caller
        // can read the whole file by its path.
        return path;
    }
    // Pictures stored, whatever their item.
    int pictures()
    {
        return qe::test::scalar(QStringLiteral("select count(*) from ") + pictureTable()).toInt();
    }

    QTemporaryDir folder;
    // Declared before the store, so it is constructed first and already records when the store's
    // constructor connects and may show a message.
    MessageRecorder messages;
    clsDataEProjecth sheets;
};

TEST_F(SheetHeaderStore, HeadersAreAddedReadRemarkedAndDeleted)
{
    // P is already there from SetUp, so the add answers 2, without a message.
    clsEProjecth taken = header("P", "另");
    EXPECT_EQ(sheets.AddRecord(taken), 2);
    clsEProjecth added = header("Q", "新");
    EXPECT_EQ(sheets.AddRecord(added), 1);

    // The lower-case q finds the stored Q. Only the remark is filled in; the item number keeps the
    // caller's spelling. On a miss, as with Z below, the record is left as it was.
    clsEProjecth read = header("q", "before");
    EXPECT_EQ(sheets.QueryByID(read), 1);
    EXPECT_EQ(read.Remark, QStringLiteral("新"));
    EXPECT_EQ(read.ItemNo, QStringLiteral("q"));
    clsEProjecth missing = header("Z", "kept");
    EXPECT_EQ(sheets.QueryByID(missing), 0);
    EXPECT_EQ(missing.Remark, QStringLiteral("kept"));

    clsEProjecth remarked = header("P", "改");
    EXPECT_EQ(sheets.UpdateRecord(remarked), 1);
    // QueryAll appends to the list it is given: the held entry stays at index 0, and P and Q
    // follow at 1 and 2.
    QList<clsEProjecth> all{header("held")};
    EXPECT_EQ(sheets.QueryAll(all), 1);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].ItemNo + all[1].Remark + all[2].ItemNo + all[2].Remark,
              QStringLiteral("P改Q新"));

    EXPECT_EQ(sheets.DeleteRecord(remarked), 1);
    EXPECT_EQ(sheets.DeleteRecord(added), 1);
    QList<clsEProjecth> none;
    EXPECT_EQ(sheets.QueryAll(none), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SheetHeaderStore, HeaderChangesNeedAStoredHeaderAndShowErrorsWithoutIcon)
{
    // Both calls answer 0 for a header that is not stored and each shows one message, the update
    // with the information icon and the delete with none.
    clsEProjecth missing = header("Z", "x");
    EXPECT_EQ(sheets.UpdateRecord(missing), 0);
    EXPECT_EQ(sheets.DeleteRecord(missing), 0);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages()[1].icon, qe::ui::Icon::None);

    messages.clear();
    clsEProjecth overlong = header("P");
    // 200 characters are more than the remark may hold. The recorder was cleared first, so the
    // text compared below can come only from this update.
    overlong.Remark = QString(200, QLatin1Char('r'));
    EXPECT_EQ(sheets.UpdateRecord(overlong), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
}

TEST_F(SheetHeaderStore, PictureRoundTripsByteForByteInThePictureDatabase)
{
    // Random bytes stand for binary content of any kind, so a store that handled the picture as
    // text would be found out. The size is a multiple of four: 204800 / 4 = 51200 whole words are
    // filled, and no byte stays uninitialized.
    QByteArray bytes(204800, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / int(sizeof(quint32)));
    const QString path = file("picture.jpg", bytes);
    EXPECT_EQ(sheets.AddPic(path, QStringLiteral("P"), 1), 1);
    // The length is asked of the database itself, which shows that the whole picture was stored
    // before GetPic is relied on.
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select length(F_Picture) from ") + pictureTable()).toInt(),
        204800);

    // Starts with other content to show that GetPic replaces the buffer and does not append to it.
    QByteArray read("before");
    EXPECT_EQ(sheets.GetPic(read, QStringLiteral("P"), 1), 1);
    EXPECT_EQ(read.size(), bytes.size());
    EXPECT_TRUE(read == bytes);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SheetHeaderStore, PicturesAreKeptPerItemAndNumber)
{
    // Picture number n is n bytes long, so the content read back tells which number it came from:
    // number 2 must be "xx".
    for (qint16 no : {1, 2, 3, 7})
        EXPECT_EQ(sheets.AddPic(file("p", QByteArray(no, 'x')), QStringLiteral("P"), no), 1) << no;
    // A stored picture is never replaced: the file is not even read.
    EXPECT_EQ(sheets.AddPic(folder.filePath(QStringLiteral("absent")), QStringLiteral("P"), 2), 2);
    EXPECT_EQ(pictures(), 4);

    QByteArray read("untouched");
    EXPECT_EQ(sheets.GetPic(read, QStringLiteral("P"), 2), 1);
    EXPECT_EQ(read, QByteArray("xx"));
    EXPECT_EQ(sheets.DelPic(QStringLiteral("P"), 2), 1);
    // Once picture 2 is deleted, reading or deleting it again answers 2, and the buffer keeps what
    // the caller had in it. An item without pictures, Q, answers the same.
    read = "untouched";
    EXPECT_EQ(sheets.GetPic(read, QStringLiteral("P"), 2), 2);
    EXPECT_EQ(read, QByteArray("untouched"));
    EXPECT_EQ(sheets.DelPic(QStringLiteral("P"), 2), 2);
    EXPECT_EQ(sheets.GetPic(read, QStringLiteral("Q"), 1), 2);
    EXPECT_EQ(pictures(), 3);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SheetHeaderStore, AnEmptyFileIsAnEmptyPictureAndAMissingFileNone)
{
    EXPECT_EQ(sheets.AddPic(file("empty", {}), QStringLiteral("P"), 3), 1);
    // The table holds just this one picture, so the query needs no condition. An empty file has to
    // be stored as an empty value, not as null.
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select F_Picture is not null from ") + pictureTable())
            .toInt(),
        1);
    QByteArray read("before");
    EXPECT_EQ(sheets.GetPic(read, QStringLiteral("P"), 3), 1);
    EXPECT_TRUE(read.isEmpty());

    const QString absent = folder.filePath(QStringLiteral("absent"));
    EXPECT_EQ(sheets.AddPic(absent, QStringLiteral("P"), 1), 0);
    // The one counted is the empty picture number 3; the failed add left nothing behind.
    EXPECT_EQ(pictures(), 1);
    // A file that cannot be read is told in the file system's own words.
    QFile probe(absent);
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
    EXPECT_EQ(messages.texts(), QStringList{probe.errorString()});
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
}

// A file that opens but whose reading fails stores no picture, empty or cut short: the add
// answers 0 after the file system's own words.
TEST_F(SheetHeaderStore, AFileWhoseReadingFailsStoresNoPicture)
{
    const QString failing = qe::test::fileThatFailsToRead();
    EXPECT_EQ(sheets.AddPic(failing, QStringLiteral("P"), 1), 0);
    EXPECT_EQ(pictures(), 0);
    EXPECT_EQ(messages.texts(), QStringList{qe::test::unreadableFileText(failing)});
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
}

// Without its picture database the object still keeps headers; picture calls answer 0.
TEST_F(SheetHeaderStore, WithoutThePictureDatabaseOnlyThePictureCallsFail)
{
    const QString pic = qe::test::databaseName() + QStringLiteral("_pic");
    const QString parked = qe::test::databaseName() + QStringLiteral(".T_EPicture_parked");
    // The table waits in the main database while its own is dropped, so its definition survives
    // and can be moved back at the end.
    qe::test::execute(QStringLiteral("rename table %1.T_EPicture to %2").arg(pic, parked));
    qe::test::execute(QStringLiteral("drop database ") + pic);
    qe::db::Connection::closeThreadConnections(); // the next picture call connects anew
    {
        // The inner block destroys this store before the picture database is created again.
        clsDataEProjecth cut;
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::None);

        clsEProjecth read = header("P");
        EXPECT_EQ(cut.QueryByID(read), 1);
        QByteArray bytes;
        EXPECT_EQ(cut.AddPic(file("p", "x"), QStringLiteral("P"), 1), 0);
        EXPECT_EQ(cut.GetPic(bytes, QStringLiteral("P"), 1), 0);
        EXPECT_EQ(cut.DelPic(QStringLiteral("P"), 1), 0);
        // One message from the constructor and one from each of the three picture calls; the
        // header read adds none.
        EXPECT_EQ(messages.messages().size(), 4);
    }
    qe::test::execute(QStringLiteral("create database ") + pic);
    qe::test::execute(QStringLiteral("rename table %1 to %2.T_EPicture").arg(parked, pic));
}

// A main connection that fails at creation is shown there, without an icon; the object lives
// on, the picture database is not tried, and every call fails in its own trap.
TEST_F(SheetHeaderStore, WithoutTheMainConnectionTheObjectLivesOnAndEveryCallFails)
{
    // Points the setting at a database name that does not exist, for as long as this object lives.
    const qe::test::MyIniValue absent(QStringLiteral("servername"),
                                      qe::test::databaseName() + QStringLiteral("_absent"));
    std::optional<clsDataEProjecth> cut;
    cut.emplace();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::None);
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("Quennick软件"));

    clsEProjecth read = header("P", "kept");
    // A failed read answers 2, as 0 means that the header was not found; a failed add below
    // answers 0.
    EXPECT_EQ(cut->QueryByID(read), 2);
    EXPECT_EQ(read.Remark, QStringLiteral("kept"));
    clsEProjecth added = header("Q");
    EXPECT_EQ(cut->AddRecord(added), 0);
    QByteArray bytes;
    EXPECT_EQ(cut->GetPic(bytes, QStringLiteral("P"), 1), 0);
    // One message from the constructor plus one from each of the three calls.
    EXPECT_EQ(messages.messages().size(), 4);
    for (const auto &m : messages.messages())
        EXPECT_FALSE(m.text.isEmpty());
    // Counted over the test's own connection: only P is there, so the failed add of Q stored
    // nothing.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_EProjecth")).toInt(), 1);
}

} // namespace
