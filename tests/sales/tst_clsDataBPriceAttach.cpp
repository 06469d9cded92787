/*
 * Stores, reads, replaces and deletes quotation attachments through clsDataBPriceAttach, and
 * checks the results against the table's rows and the messages recorded on the way. An attachment
 * is found by item number and quotation number together. The fixture empties the attachment table
 * before each test, so the row counts start from zero. The answers differ by method: AddAttach
 * gives 1 or 0, DelAttach 1, 0 or 2 for deleted, nothing there and error, and ReadAttach the text
 * 1, the text 2 or an empty string.
 */
#include "stores/sales/clsDataBPriceAttach.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UnreadableFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBPriceAttach;
using namespace Qt::StringLiterals;

namespace {

// The attachment table, reached from the main test connection by its database's name.
QString attachments()
{
    return qe::test::databaseName() + u"_pic.t_bprice_attach"_s;
}

class QuotationAttachments : public ::testing::Test {
protected:
    void SetUp() override { execute(u"delete from "_s + attachments()); }

    // Writes a file of the given bytes in the test's own folder and returns its path.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        // QFile closes in its destructor, so the bytes are on disk by the time the caller hands
        // the returned path to the store.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // QTemporaryDir removes the folder with the fixture, so a path from file() is good for one
    // test only.
    QTemporaryDir folder;
    qe::test::MessageRecorder messages;
    clsDataBPriceAttach store;
};

TEST_F(QuotationAttachments, FileIsStoredReadAndReplacedByteForByte)
{
    // The explicit length keeps the zero byte; built from the literal alone, the array would end
    // after the first letter. The four bytes are a, 0, b and 0xff.
    QByteArray first("a\0b\xff", 4);
    const QByteArray second(300000, '\x07');
    EXPECT_EQ(store.AddAttach(file(u"one.bin"_s, first), u"图纸.pdf"_s, u"P1"_s, 20240305001), 1);
    EXPECT_EQ(store.GetAttach(u"P1"_s, 20240305001), u"图纸.pdf"_s);
    QByteArray read("untouched");
    EXPECT_EQ(store.ReadAttach(read, u"P1"_s, 20240305001), u"1"_s);
    EXPECT_EQ(read, first);
    EXPECT_EQ(scalar(u"select concat(F_AttachNo, '/', length(F_Attach)) from "_s + attachments())
                  .toString(),
              u"1/4"_s);

    // The same item and quotation again: the file and its name are replaced in place, so the count
    // stays at 1.
    EXPECT_EQ(store.AddAttach(file(u"two.bin"_s, second), u"two.bin"_s, u"P1"_s, 20240305001), 1);
    EXPECT_EQ(scalar(u"select count(*) from "_s + attachments()).toInt(), 1);
    EXPECT_EQ(store.ReadAttach(read, u"P1"_s, 20240305001), u"1"_s);
    EXPECT_EQ(read, second);
    EXPECT_EQ(store.GetAttach(u"P1"_s, 20240305001), u"two.bin"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QuotationAttachments, LineWithoutFile)
{
    EXPECT_EQ(store.AddAttach(file(u"f"_s, "x"), u"f"_s, u"P1"_s, 20240305001), 1);
    // Each case shares one half of the key with the stored line, so a lookup by item alone or by
    // quotation alone would wrongly find it.
    struct Case {
        QString item;
        double quotation;
    } const others[] = {{u"P2"_s, 20240305001}, {u"P1"_s, 20240305002}};
    for (const Case &c : others) {
        QByteArray read("untouched");
        EXPECT_EQ(store.GetAttach(c.item, c.quotation), QString());
        EXPECT_EQ(store.ReadAttach(read, c.item, c.quotation), QString());
        EXPECT_EQ(read, "untouched");
        EXPECT_EQ(store.DelAttach(c.item, c.quotation), 0);
    }
    EXPECT_EQ(scalar(u"select count(*) from "_s + attachments()).toInt(), 1);
    EXPECT_EQ(store.DelAttach(u"P1"_s, 20240305001), 1);
    EXPECT_EQ(scalar(u"select count(*) from "_s + attachments()).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QuotationAttachments, FailedAddKeepsTheLinesFile)
{
    ASSERT_EQ(store.AddAttach(file(u"f"_s, "old"), u"old"_s, u"P1"_s, 1), 1);
    // A file that is not there, and one that opens but whose reading fails.
    for (const QString &unreadable :
         {folder.filePath(u"missing"_s), qe::test::fileThatFailsToRead()}) {
        SCOPED_TRACE(qPrintable(unreadable));
        EXPECT_EQ(store.AddAttach(unreadable, u"new"_s, u"P1"_s, 1), 0);
        // The file system's own account of the unreadable file, then the size advice.
        EXPECT_EQ(messages.texts(),
                  QStringList{qe::test::unreadableFileText(unreadable) + u" 附件要小于1M"_s});
        // Indexing an empty list is out of range, so the test has to stop here if no message came.
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_EQ(messages.messages()[0].title, u"添加附件失败"_s);
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::None);
        EXPECT_EQ(store.GetAttach(u"P1"_s, 1), u"old"_s);
        messages.clear();
    }

    // Here the file is readable and the 200-character name is what fails. The old name must still
    // come back, so a failed replacement may not cost the line its file.
    EXPECT_EQ(store.AddAttach(file(u"g"_s, "new"), QString(200, u'n'), u"P1"_s, 1), 0);
    ASSERT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(store.GetAttach(u"P1"_s, 1), u"old"_s);
}

TEST_F(QuotationAttachments, ErrorsCarryTheirOperationsTitles)
{
    const QString pic = qe::test::databaseName() + u"_pic"_s;
    const QString parked = qe::test::databaseName() + u".t_bprice_attach_parked"_s;
    // Moving the table into the main database makes the three calls below fail. It is moved back
    // before the first ASSERT, which could otherwise end the test with the table still away.
    execute(u"rename table %1 to %2"_s.arg(attachments(), parked));
    QByteArray read("untouched");
    EXPECT_EQ(store.ReadAttach(read, u"P1"_s, 1), u"2"_s);
    EXPECT_EQ(store.GetAttach(u"P1"_s, 1), QString());
    EXPECT_EQ(store.DelAttach(u"P1"_s, 1), 2);
    execute(u"rename table %1 to %2"_s.arg(parked, attachments()));
    ASSERT_EQ(messages.messages().size(), 3);
    // In the order of the calls above: read, get, delete.
    const QString titles[] = {u"读取附件出错"_s, u"取出附件出错"_s, u"附件删除失败"_s};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(messages.messages()[i].title, titles[i]);
        EXPECT_EQ(messages.messages()[i].icon, qe::ui::Icon::None);
    }
    EXPECT_EQ(read, "untouched");
}

TEST_F(QuotationAttachments, NullContentsAreNotHandedOut)
{
    // F_Attach is left out, so the row has a name but no contents. ReadAttach then answers as if
    // there were no row, while GetAttach still gives the name.
    execute(u"insert into %1 (F_QuotNo, F_ItemNo, F_AttachNo, F_FileName) "
            "values (1, 'P1', 1, 'f')"_s.arg(attachments()));
    QByteArray read("untouched");
    EXPECT_EQ(store.ReadAttach(read, u"P1"_s, 1), QString());
    EXPECT_EQ(read, "untouched");
    EXPECT_EQ(store.GetAttach(u"P1"_s, 1), u"f"_s);
}

} // namespace
