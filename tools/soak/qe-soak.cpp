#include "Soak.h"
#include "app/shell/ProgramApplication.h"
#include "windows/Desk.h"

#include <QDir>

#include <memory>

// qe-soak prepare --dir DIR --credentials FILE [--database NAME] [--windows]
// qe-soak work --dir DIR --seconds S --seed N [--windows]
// qe-soak check --dir DIR [--windows]
// scripts/soak.sh runs these: prepare once, many work processes at once, check at the end.
// With --windows the workstations save sales orders, stock-in notes and shipping notes
// through the windows themselves, offscreen, instead of calling the posting stores.
namespace {

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: qe-soak prepare --dir DIR --credentials FILE [--database NAME]\n"
                         "       qe-soak work --dir DIR --seconds S --seed N\n"
                         "       qe-soak check --dir DIR\n"
                         "       (each with --windows: through the windows)\n");
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    bool windows = false;
    for (int i = 1; i < argc; ++i)
        windows = windows || std::string_view(argv[i]) == "--windows";
    // The windows need the program's own application, whose trap catches what leaves an event
    // handler as the program does; the posting workstations need only the core one.
    std::unique_ptr<QCoreApplication> app =
        windows ? std::unique_ptr<QCoreApplication>(
                      std::make_unique<shell::ProgramApplication>(argc, argv))
                : std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeAll(QStringLiteral("--windows"));
    if (args.size() < 2)
        usage();
    soak::Options o;
    for (qsizetype i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            usage();
        const QString &name = args[i];
        const QString &value = args[i + 1];
        if (name == QLatin1String("--dir"))
            o.folder.root = QDir(value).absolutePath();
        else if (name == QLatin1String("--credentials"))
            o.credentials = value;
        else if (name == QLatin1String("--database"))
            o.database = value;
        else if (name == QLatin1String("--seconds"))
            o.seconds = value.toInt();
        else if (name == QLatin1String("--seed"))
            o.seed = value.toInt();
        else
            usage();
    }
    if (o.folder.root.isEmpty())
        usage();
    const QString mode = args[1];
    if (mode == QLatin1String("prepare") && !o.credentials.isEmpty())
        return windows ? soak::desk::prepare(o) : soak::prepare(o);
    if (mode == QLatin1String("work"))
        return windows ? soak::desk::work(o) : soak::work(o);
    if (mode == QLatin1String("check"))
        return windows ? soak::desk::check(o) : soak::check(o);
    usage();
}
