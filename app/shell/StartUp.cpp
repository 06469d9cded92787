/*
 * Brings the program up and, when the server folder holds a newer one, hands over to an updater.
 * startUp goes in a fixed order: language, one-instance lock, session folders, main window and
 * login, name check, update check. Its result is 0 when another instance holds the lock or the
 * updater was started, 1 when the executable has the wrong name, and -1 otherwise. The updater
 * runs from a local copy of the bytes whose detached signature was checked against the key in the
 * settings.
 */
#include "StartUp.h"

#include "MDIMain.h"
#include "Session.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmProtocol.h"
#include "frmSUser.h"

#include "platform/settings/MyIni.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>

#include <sodium.h>

namespace shell {

namespace {

const QString programName = QStringLiteral("QuennickERP");
const QString updaterName = QStringLiteral("QuennickERPUpdate");

void info(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool signatureVerifies(const QByteArray &content, const QByteArray &signature,
                       const QString &publicKey)
{
    const QByteArray key = QByteArray::fromBase64(publicKey.toLatin1());
    // The sizes must be checked before the call below, which is given no lengths for key and
    // signature and reads fixed amounts. An empty key setting therefore ends here as false.
    if (sodium_init() < 0 || key.size() != crypto_sign_PUBLICKEYBYTES
        || signature.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(content.constData()),
                                       quint64(content.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData()))
           == 0;
}

bool updateFromServer(const QString &serverPath, const QString &programPath,
                      const QString &publicKey)
{
    if (serverPath.isEmpty())
        return false;
    const QFileInfo own(programPath);
    // Path and name are joined as they are, so serverPath has to end with a separator. Equal
    // modification times count as no update.
    const QFileInfo served(serverPath + own.fileName());
    if (!served.exists() || served.lastModified() <= own.lastModified())
        return false;
    const QString updater = serverPath + updaterName;
    const QByteArray content = contentOf(updater);
    if (content.isEmpty() || !signatureVerifies(content, contentOf(updater + QStringLiteral(".sig")), publicKey)) {
        info(QStringLiteral("服务器上有新版本的程序，但更新程序的签名无法验证，不能自动更新；"
                            "程序以当前版本继续运行。请联系系统管理员。"));
        return false;
    }
    // The copy beside the program is the verified content itself, not the server's file,
    // which could change between the check and the copy.
    const QString local = own.absolutePath() + QLatin1Char('/') + updaterName;
    QFile copy(local);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(content) != content.size()) {
        info(QStringLiteral("无法复制更新程序：%1").arg(local));
        return false;
    }
    // The copy is closed before it is started, so that its bytes are written out and the
    // executable is no longer open for writing.
    copy.close();
    copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // The updater gets one argument, folder and program name joined by a comma, such as
    // "/srv/erp/,QuennickERP". Detached, it outlives this program; if it cannot be started, the
    // result is false and the caller goes on.
    return QProcess::startDetached(local, {serverPath + QLatin1Char(',') + own.fileName()});
}

void registerShellWindows(WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    registry.add(QStringLiteral("frmProtocol"), [] { return new frmProtocol; });
}

bool speakChinese()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // The default locale is set first because QLocale() in the load below reads it. Once loaded,
    // the translator stays with the application, its parent.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

int startUp()
{
    speakChinese();
    // One running program per user of the workstation.
    static QLockFile running(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                 .filePath(QStringLiteral("QuennickERP-%1.lock")
                                               .arg(qEnvironmentVariable("USER"))));
    // Zero means no waiting for the other instance. The lock object is static, so the lock is held
    // beyond the return of this function.
    if (!running.tryLock(0)) {
        info(QStringLiteral("QuennickERP 已经在运行。"));
        return 0;
    }

    Session &session = Session::current();
    session.reportsPath = QCoreApplication::applicationDirPath() + QStringLiteral("/Reports");
    QDir().mkpath(session.reportsPath);
    session.serverPath = qe::settings::MyIni::value(QStringLiteral("serverPath"));

    auto *main = new MDIMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->LockScreen(false);
    main->show();
    frmSUser::show();

    const QString program = QCoreApplication::applicationFilePath();
    // The name is checked before the update, which looks on the server for a file with the running
    // program's own name.
    if (QFileInfo(program).fileName() != programName) {
        info(QStringLiteral("必须将QuennickERP的名称更改为: ") + programName);
        return 1;
    }
    if (updateFromServer(session.serverPath, program,
                         qe::settings::MyIni::value(QStringLiteral("updateKey"))))
        return 0;
    return -1;
}

} // namespace shell
