/*
 * Checks the user account store against rows in the test database, from login and password upgrade
 * to adding, reading, renaming and deleting accounts. Before each test the fixture rebuilds the
 * same five accounts, so a test may change them freely but has to follow its own changes from step
 * to step. A test calls the store, then compares the result code, the record it passed in, the
 * messages recorded on the way and, where needed, the table itself through plain SQL.
 */
#include "platform/settings/PasswordHash.h"
#include "stores/system/clsDataSUser.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSUser;
using qe::test::MessageRecorder;
using sysstore::clsDataSUser;

namespace {

const QString lengthMessage = QStringLiteral("你输入的内容超过了允许长度，请检查");

// Reads the password column by SQL, past the store, because the store's own reads blank the
// password. A null column and an empty text both come back as an empty string here. The identifier
// is pasted into the statement unescaped, so pass only plain literals such as U2.
QString stored(const QString &userId)
{
    return qe::test::scalar(
               QStringLiteral("select F_UserPassword from T_SUser where F_UserID = '%1'")
                   .arg(userId))
        .toString();
}

// Counts values that are present but lack the Argon2id prefix. Nulls are left out while an empty
// text is counted, so the starting rows give 1: bob's.
int clearPasswordsStored()
{
    return qe::test::scalar(QStringLiteral("select count(*) from T_SUser where F_UserPassword is "
                                           "not null and F_UserPassword not like '$argon2id$%'"))
        .toInt();
}

// The accounts every test starts from: hashed, legacy clear, stopped, and rows with nulls.
class UserStore : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The order fixes the owners in SetUp: index 0 goes to alice, 1 to carol and 2 to erin.
        // Hashing happens once for the suite, so the tests share the values instead of paying for
        // three hashes each time.
        hashes = {qe::settings::hashPassword(QStringLiteral("pw1")),
                  qe::settings::hashPassword(QStringLiteral("pw3")),
                  qe::settings::hashPassword(QStringLiteral("pw5"))};
    }
    void SetUp() override
    {
        qe::test::clearTables({"T_SUser"});
        // The insert names no columns, so the values have to follow the table's column order:
        // identifier, login name, password, department, name, employment date, status.
        qe::test::execute(QStringLiteral("insert into T_SUser values "
                                         "('U1', 'alice', '%1', 'D01', '艾丽斯', '2020-03-01', 1), "
                                         "('U2', 'bob', 'secret', 'D02', '鲍勃', '2019-01-02', 1), "
                                         "('U3', 'carol', '%2', 'D01', '卡罗尔', '2018-05-06', 0), "
                                         "('U4', 'dave', NULL, 'D01', '戴夫', '2018-05-06', 1), "
                                         "('U5', 'erin', '%3', NULL, '艾琳', NULL, 1)")
                              .arg(hashes[0], hashes[1], hashes[2]));
    }

    static inline QStringList hashes;
    clsDataSUser store;
    MessageRecorder messages;
};

TEST_F(UserStore, LoginCheck)
{
    struct Case {
        const char *login;
        const char *typed;
        qint16 result;
        const char *userId; // "keep": the record stays as the caller filled it
        qint16 status;
        int messages;
    } const cases[] = {
        {"zed", "pw1", 0, "keep", 9, 0},    // unknown user
        {"alice", "pw3", 0, "keep", 9, 0},  // wrong password
        {"alice", "pw1", 1, "U1", 1, 0},    // active account
        {"ALICE", "pw1", 1, "U1", 1, 0},    // login names compare as the database does
        {"carol", "pw3", 1, "U3", 0, 0},    // stopped: passes, the caller refuses status 0
        {"bob", "Secret", 0, "keep", 9, 0}, // a clear value compares exactly
        {"bob", "secret", 1, "U2", 1, 0},   // ... and passes when equal
        {"dave", "", 0, "keep", 9, 0},      // a null password never passes
        {"erin", "pw5", 0, "keep", 9, 1},   // a null among the copied fields is an error
    };
    for (const Case &c : cases) {
        // Each case counts only its own messages. It also means that after the loop the recorder
        // holds just those of the last case.
        messages.clear();
        clsSUser user;
        user.User = QString::fromUtf8(c.login);
        user.UserPassword = QString::fromUtf8(c.typed);
        // No row has the identifier "keep" or the status 9, so finding them afterwards shows that
        // nothing was copied. For erin this holds although her password is right: the null stops
        // the copy before either field changes.
        user.UserID = QStringLiteral("keep");
        user.UserStatus = 9;
        // Passes the account as its base type, so the store has to reach the clsSUser fields from
        // a qe::Record; the other tests pass the derived type.
        qe::Record &generic = user;
        EXPECT_EQ(store.Query(generic), c.result) << c.login;
        EXPECT_EQ(user.UserID, QString::fromUtf8(c.userId)) << c.login;
        EXPECT_EQ(user.UserStatus, c.status) << c.login;
        // The typed password stays in the record, whether login passes or not; it is neither
        // blanked nor replaced by the stored hash.
        EXPECT_EQ(user.UserPassword, QString::fromUtf8(c.typed)) << c.login;
        EXPECT_EQ(messages.messages().size(), c.messages) << c.login;
    }
    // Relies on erin being the last case; a case added after her would clear this message.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无效使用 Null")});
}

TEST_F(UserStore, LoginCopiesTheAccountByPropertyName)
{
    clsSUser user;
    user.User = QStringLiteral("alice");
    user.UserPassword = QStringLiteral("pw1");
    ASSERT_EQ(store.Query(user), 1);
    EXPECT_EQ(user.DepartmentID, QStringLiteral("D01"));
    EXPECT_EQ(user.UserName, QStringLiteral("艾丽斯"));
    EXPECT_EQ(user.EmploymentDate.toText(), QStringLiteral("2020-03-01"));
    EXPECT_EQ(user.User, QStringLiteral("alice"));
}

TEST_F(UserStore, LegacyClearPasswordIsReplacedByItsHashAtLogin)
{
    // Makes sure there is a clear value to replace; without it the count of 0 below would prove
    // nothing.
    ASSERT_EQ(clearPasswordsStored(), 1);
    clsSUser user;
    user.User = QStringLiteral("bob");
    user.UserPassword = QStringLiteral("secret");
    ASSERT_EQ(store.Query(user), 1);
    EXPECT_TRUE(qe::settings::isPasswordHash(stored(QStringLiteral("U2"))));
    EXPECT_EQ(clearPasswordsStored(), 0);

    // The second login can only pass through the hash written by the first, and the wrong password
    // shows that the hash is really compared.
    clsSUser again;
    again.User = QStringLiteral("bob");
    again.UserPassword = QStringLiteral("secret");
    EXPECT_EQ(store.Query(again), 1);
    again.UserPassword = QStringLiteral("wrong");
    EXPECT_EQ(store.Query(again), 0);
}

TEST_F(UserStore, FailedLoginWritesNothing)
{
    clsSUser user;
    user.User = QStringLiteral("bob");
    user.UserPassword = QStringLiteral("nope");
    EXPECT_EQ(store.Query(user), 0);
    // Were the typed text hashed and stored before the comparison, "nope" would become bob's
    // password.
    EXPECT_EQ(stored(QStringLiteral("U2")), QStringLiteral("secret"));
}

// An account carried over without a password (its clear value the empty text) opens with the
// empty password alone, and its value is then replaced by the hash of the empty password,
// which opens it again; a typed password never opens it.
TEST_F(UserStore, EmptyLegacyPasswordOpensWithTheEmptyPasswordAndIsHashed)
{
    qe::test::execute(
        QStringLiteral("update T_SUser set F_UserPassword = '' where F_UserID = 'U2'"));
    // The cases share one row and depend on their order: the third turns the empty text into a
    // hash, and the last two run against that hash.
    const struct {
        const char *typed;
        qint16 result;
        bool hashedAfter;
    } cases[] = {
        {"secret", 0, false}, // refused: the clear value stays as it was
        {" ", 0, false},
        {"", 1, true},        // passes, and the empty value is hashed
        {"", 1, true},        // the hash of the empty password passes again
        {"secret", 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        clsSUser user;
        user.User = QStringLiteral("bob");
        user.UserPassword = QString::fromUtf8(c.typed);
        EXPECT_EQ(store.Query(user), c.result);
        EXPECT_EQ(user.UserID, c.result == 1 ? QStringLiteral("U2") : QString());
        const QString value = stored(QStringLiteral("U2"));
        EXPECT_EQ(qe::settings::isPasswordHash(value), c.hashedAfter);
        if (!c.hashedAfter)
            EXPECT_EQ(value, QString());
        else
            EXPECT_TRUE(qe::settings::passwordMatches(value, QString()));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(UserStore, AddStoresOnlyTheHash)
{
    clsSUser user;
    user.UserID = QStringLiteral("U9");
    user.User = QStringLiteral("zoe");
    user.UserPassword = QStringLiteral("first");
    user.UserStatus = 1;
    EXPECT_EQ(store.AddRecord(user), 1);
    EXPECT_TRUE(
        qe::settings::passwordMatches(stored(QStringLiteral("U9")), QStringLiteral("first")));
    EXPECT_NE(stored(QStringLiteral("U9")), QStringLiteral("first"));

    // Only the identifier U9 is repeated, as the login name differs, so result 2 stands for a
    // taken identifier. It comes without a message, unlike the overlong name below, which gives 0
    // and a message.
    clsSUser taken = user;
    taken.User = QStringLiteral("other");
    EXPECT_EQ(store.AddRecord(taken), 2);
    EXPECT_TRUE(messages.messages().isEmpty());

    clsSUser tooLong;
    tooLong.UserID = QStringLiteral("U10");
    tooLong.User = QStringLiteral("long");
    tooLong.UserName = QString(100, QLatin1Char('x'));
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    EXPECT_EQ(messages.texts(), QStringList{lengthMessage});
    // Five starting rows plus U9 make 6, so neither refused add left a row behind.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUser")).toInt(), 6);
}

TEST_F(UserStore, ReadsNeverHandOutThePassword)
{
    clsSUser user;
    user.UserID = QStringLiteral("U1");
    // Filled beforehand so that the empty password below proves the read clears the field and does
    // not merely leave it alone.
    user.UserPassword = QStringLiteral("typed before");
    ASSERT_EQ(store.QueryByUserID(user), 1);
    EXPECT_EQ(user.User, QStringLiteral("alice"));
    EXPECT_EQ(user.UserStatus, 1);
    EXPECT_TRUE(user.UserPassword.isEmpty());

    clsSUser nullDate;
    nullDate.UserID = QStringLiteral("U5");
    // A date set beforehand shows that a null column overwrites the field with the zero date. Here
    // a null is no error, whereas login refuses the same account for it.
    nullDate.EmploymentDate = qe::OleDate(40000);
    EXPECT_EQ(store.QueryByUserID(nullDate), 1);
    EXPECT_TRUE(nullDate.EmploymentDate.isZero());
    EXPECT_TRUE(nullDate.DepartmentID.isEmpty());

    clsSUser missing;
    missing.UserID = QStringLiteral("U99");
    missing.UserName = QStringLiteral("kept");
    EXPECT_EQ(store.QueryByUserID(missing), 0);
    EXPECT_EQ(missing.UserName, QStringLiteral("kept"));

    // The list starts with one blank element and the five rows are added to it, hence the size of
    // 6.
    QList<clsSUser> all(1);
    EXPECT_EQ(store.QueryAll(all), 1);
    ASSERT_EQ(all.size(), 6);
    for (const clsSUser &u : all)
        EXPECT_TRUE(u.UserPassword.isEmpty()) << qPrintable(u.UserID);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(UserStore, UpdateRecordRewritesTheAccount)
{
    // The cases run in order on the same account, so each sees what the earlier ones left:
    // "changed" from the second case is still the password after the rename to U7, and the last
    // case checks that U7 is untouched.
    struct Case {
        const char *oldId;
        const char *newId;
        const char *password; // empty: keep the stored one
        qint16 result;
        const char *rowAfter; // the identifier holding the account afterwards
        const char *matches;  // a password the stored value then accepts
    } const cases[] = {
        {"U1", "U1", "", 1, "U1", "pw1"},            // same identifier, password kept
        {"U1", "U1", "changed", 1, "U1", "changed"}, // new password stored hashed
        {"U1", "U3", "", 2, "U1", "changed"},        // identifier of another account
        {"U1", "u1", "", 2, "U1", "changed"},        // only the case differs: finds itself
        {"U1", "U7", "", 1, "U7", "changed"},        // rename
        {"U88", "U89", "x", 0, "U7", "changed"},     // no such account: message
    };
    for (const Case &c : cases) {
        clsSUser user;
        user.UserID = QString::fromUtf8(c.newId);
        user.User = QStringLiteral("alice");
        user.UserPassword = QString::fromUtf8(c.password);
        user.DepartmentID = QStringLiteral("D03");
        user.UserName = QStringLiteral("新名");
        user.EmploymentDate = qe::OleDate(45000);
        user.UserStatus = 0;
        QString oldId = QString::fromUtf8(c.oldId);
        EXPECT_EQ(store.UpdateRecord(user, oldId), c.result) << c.oldId << " " << c.newId;
        EXPECT_TRUE(qe::settings::passwordMatches(stored(QString::fromUtf8(c.rowAfter)),
                                                  QString::fromUtf8(c.matches)))
            << c.oldId << " " << c.newId;
    }
    // The recorder is not cleared between cases, so this covers all six: only the missing account
    // U88 gives a message, while the taken identifiers return 2 silently.
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(clearPasswordsStored(), 1); // only the legacy account that never logged in
    // Joins the fields into one text for a single comparison; day number 45000 is 2023-03-15. In
    // MySQL concat gives null if any part is null, so one field left null would fail the whole
    // check.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat(F_User, F_DepartmentID, F_UserName, "
                                              "F_UserStatus, date(F_EmploymentDate)) from T_SUser "
                                              "where F_UserID = 'U7'"))
                  .toString(),
              QStringLiteral("aliceD03新名02023-03-15"));
}

TEST_F(UserStore, DeleteRecordTellsAMissingUserApart)
{
    QString id = QStringLiteral("U3");
    EXPECT_EQ(store.DeleteRecord(id), 1);
    EXPECT_EQ(store.DeleteRecord(id), 2);
    // QueryUser looks up the login name, not the identifier: alice is still found, and carol is
    // gone because her row U3 was deleted above.
    QString login = QStringLiteral("alice");
    EXPECT_EQ(store.QueryUser(login), 1);
    login = QStringLiteral("carol");
    EXPECT_EQ(store.QueryUser(login), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The lookup needs only the login name: carol is found although her account is stopped and the
// password in the record is not hers. That password stays as typed, where QueryByUserID would
// blank it.
TEST_F(UserStore, QueryUserNameCopiesWithoutNullHandling)
{
    clsSUser user;
    user.User = QStringLiteral("carol");
    user.UserPassword = QStringLiteral("as typed");
    EXPECT_EQ(store.QueryUserName(user), 1);
    EXPECT_EQ(user.UserID, QStringLiteral("U3"));
    EXPECT_EQ(user.UserName, QStringLiteral("卡罗尔"));
    EXPECT_EQ(user.UserStatus, 0);
    EXPECT_EQ(user.UserPassword, QStringLiteral("as typed"));

    clsSUser nobody;
    nobody.User = QStringLiteral("nobody");
    EXPECT_EQ(store.QueryUserName(nobody), 0);
    EXPECT_TRUE(messages.messages().isEmpty());

    // Erin's null columns also give 0, the same result as an unknown login name; only the message
    // tells the two apart.
    clsSUser nullDate;
    nullDate.User = QStringLiteral("erin");
    EXPECT_EQ(store.QueryUserName(nullDate), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无效使用 Null")});
}

} // namespace
