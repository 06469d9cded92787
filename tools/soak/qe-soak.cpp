#include "Soak.h"

#include <QCoreApplication>
#include <QDir>

// qe-soak prepare --dir DIR --credentials FILE [--database NAME]
// qe-soak work --dir DIR --seconds S --seed N
// qe-soak check --dir DIR
// scripts/soak.sh runs these: prepare once, many work processes at once, check at the end.
namespace {

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: qe-soak prepare --dir DIR --credentials FILE [--database NAME]\n"
                         "       qe-soak work --dir DIR --seconds S --seed N\n"
                         "       qe-soak check --dir DIR\n");
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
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
        return soak::prepare(o);
    if (mode == QLatin1String("work"))
        return soak::work(o);
    if (mode == QLatin1String("check"))
        return soak::check(o);
    usage();
}
