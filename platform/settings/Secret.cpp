#include "Secret.h"

#include "SettingsError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace qe::settings {

namespace {

const QString sealedPrefix = QStringLiteral("enc:");

void ensureSodium()
{
    if (sodium_init() < 0)
        throw SettingsError(QStringLiteral("加密库 libsodium 无法初始化"));
}

SettingsError writeFailure(const QString &path, int error)
{
    return SettingsError(QStringLiteral("无法写入密钥文件 %1：%2")
                             .arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// The key kept at path; none when there is no file. A file of any other length is never
// replaced: every value sealed with the key it held would be lost.
std::optional<QByteArray> readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return std::nullopt;
        // A key another program linked in after the failed open is opened again.
        if (!file.open(QIODevice::ReadOnly))
            throw SettingsError(
                QStringLiteral("无法读取密钥文件 %1：%2").arg(path, file.errorString()));
    }
    const QByteArray key = file.read(crypto_secretbox_KEYBYTES + 1);
    if (file.error() != QFileDevice::NoError)
        throw SettingsError(
            QStringLiteral("无法读取密钥文件 %1：%2").arg(path, file.errorString()));
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw SettingsError(QStringLiteral("密钥文件 %1 已损坏：长度不对").arg(path));
    return key;
}

// Writes a fresh key into a temporary file of mode 0600 beside path and links it in under
// path only once it is complete, so the key file never exists half-written or readable by
// others. When another program made the key file meanwhile, its key stays and ours is dropped.
void createKey(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw writeFailure(path, errno);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC); // O_EXCL, mode 0600
    if (fd < 0)
        throw writeFailure(path, errno);
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_secretbox_keygen(key);
    const bool written = fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                         write(fd, key, sizeof key) == ssize_t(sizeof key) && fsync(fd) == 0;
    int error = errno;
    sodium_memzero(key, sizeof key);
    const bool complete = close(fd) == 0 && written;
    if (written && !complete)
        error = errno;
    const bool linked =
        complete && link(temp.constData(), QFile::encodeName(path).constData()) == 0;
    if (complete && !linked)
        error = errno;
    unlink(temp.constData());
    if (!linked && error != EEXIST)
        throw writeFailure(path, error);
}

QByteArray loadOrCreateKey()
{
    const QString path = secretKeyPath();
    if (const auto key = readKey(path))
        return *key;
    createKey(path);
    if (const auto key = readKey(path))
        return *key;
    throw writeFailure(path, ENOENT);
}

} // namespace

QString secretKeyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/QuennickERP/secret.key");
}

bool isSealed(const QString &value)
{
    return value.startsWith(sealedPrefix);
}

QString sealSecret(const QString &clear)
{
    ensureSodium();
    const QByteArray key = loadOrCreateKey();
    const QByteArray message = clear.toUtf8();
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(),
                   Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          quint64(message.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.constData()));
    return sealedPrefix + QString::fromLatin1(box.toBase64());
}

bool openSecret(const QString &sealed, QString *clear)
{
    if (!isSealed(sealed))
        return false;
    ensureSodium();
    const QByteArray box = QByteArray::fromBase64(sealed.mid(sealedPrefix.size()).toLatin1());
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (box.size() < overhead)
        return false;
    const QByteArray key = loadOrCreateKey();
    QByteArray message(box.size() - overhead, Qt::Uninitialized);
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char *>(key.constData())) != 0)
        return false;
    *clear = QString::fromUtf8(message);
    return true;
}

} // namespace qe::settings
