/*
 * Drives sealSecret and openSecret against a real key file in a temporary folder. The fixture
 * points XDG_CONFIG_HOME at that folder before a test, which moves secretKeyPath there, and puts
 * the old value back afterwards. The first seal creates the key; the tests then look at the file's
 * length, permissions and neighbours, and at the errors thrown when it is damaged or cannot be
 * created.
 */
#include "platform/settings/Secret.h"
#include "platform/settings/SettingsError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <thread>
#include <vector>

using namespace qe::settings;

namespace {

// Qt on Unix reports the owner's bits a second time as the current user's when the two are the
// same, so both sets are expected.
const QFile::Permissions ownerOnly =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

// The text of the SettingsError that work throws; empty when it throws none.
QString errorOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const SettingsError &e) {
        return e.text();
    }
    return {};
}

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test starts with a configuration folder of its own that holds no key yet.
class SecretKey : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

    QTemporaryDir config;
    QByteArray saved;
};

TEST_F(SecretKey, FirstUseMakesACompleteKeyFileForTheUserAloneWhateverTheUmask)
{
    // A zero umask masks nothing, so owner-only permissions can come only from the code that
    // creates the file.
    const mode_t umaskBefore = umask(0);
    const QString sealed = sealSecret(QStringLiteral("数据库口令"));
    umask(umaskBefore);

    const QString path = secretKeyPath();
    EXPECT_TRUE(path.startsWith(config.path()));
    EXPECT_EQ(QFile::permissions(path), ownerOnly);
    const QByteArray key = contentsOf(path);
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("secret.key")});

    QString clear;
    ASSERT_TRUE(openSecret(sealed, &clear));
    EXPECT_EQ(clear, QStringLiteral("数据库口令"));
    sealSecret(QStringLiteral("again"));
    EXPECT_EQ(contentsOf(path), key);
}

TEST_F(SecretKey, ProgramsSealingAtFirstUseTogetherEndWithOneKeyThatOpensEveryValue)
{
    std::vector<QString> sealed(8);
    std::vector<std::thread> programs;
    // Each thread writes its own element of a vector that already has its full size, so no lock is
    // needed.
    for (size_t i = 0; i < sealed.size(); ++i)
        programs.emplace_back([&sealed, i] { sealed[i] = sealSecret(QString::number(i)); });
    for (std::thread &t : programs)
        t.join();
    for (size_t i = 0; i < sealed.size(); ++i) {
        QString clear;
        EXPECT_TRUE(openSecret(sealed[i], &clear)) << i;
        EXPECT_EQ(clear, QString::number(i));
    }
    EXPECT_EQ(QDir(QFileInfo(secretKeyPath()).absolutePath()).entryList(QDir::Files).size(), 1);
}

TEST_F(SecretKey, KeyFileOfTheWrongLengthIsReportedAndLeftAsItIs)
{
    const QString sealed = sealSecret(QStringLiteral("口令"));
    const QString path = secretKeyPath();
    const QString expected = QStringLiteral("密钥文件 %1 已损坏：长度不对").arg(path);
    // 31 and 33 sit on either side of the 32 bytes of a key. Truncating keeps the file's
    // permissions, so the last check still sees the original ones.
    for (const int length : {0, 1, 31, 33, 64}) {
        const QByteArray broken(length, 'k');
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(broken);
        f.close();

        // A new key in place of the bad one could not open the value sealed above, so both calls
        // must throw.
        EXPECT_EQ(errorOf([] { sealSecret(QStringLiteral("x")); }), expected) << length;
        QString clear;
        EXPECT_EQ(errorOf([&] { openSecret(sealed, &clear); }), expected) << length;
        EXPECT_EQ(contentsOf(path), broken) << length;
        EXPECT_EQ(QFile::permissions(path), ownerOnly) << length;
    }
}

TEST_F(SecretKey, KeyFileThatCannotBeMadeIsReported)
{
    QFile blocker(config.filePath(QStringLiteral("QuennickERP")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the key's folder belongs
    blocker.close();
    // Only the text up to the colon is compared; the reason after it is left open.
    EXPECT_TRUE(errorOf([] {
                    sealSecret(QStringLiteral("x"));
                }).startsWith(QStringLiteral("无法写入密钥文件 %1：").arg(secretKeyPath())));
}

} // namespace
