/*
 * Sorts the widget program's arguments into a plain start, a request for help or the version, or
 * an error with its text, and leaves printing and exit codes to the caller.
 */
#include "QuorvelWidgets/Host/HostCommandLine.h"

namespace quorvel {

HostCommandLine::Parsed HostCommandLine::parse(const QStringList& arguments)
{
    // Asking for help or the version wins over anything else given with it.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return Help{};
    if (arguments.contains(QLatin1String("--version")))
        return Version{};
    if (arguments.isEmpty())
        return Start{};
    // Only the first argument is reported, and an option is named without its value: "--size=3"
    // gives unknown option "--size", while a lone "-" counts as an unexpected argument.
    const QString& first = arguments.first();
    if (first.startsWith(QLatin1Char('-')) && first != QLatin1String("-"))
        return Invalid{QStringLiteral("unknown option \"%1\"").arg(first.section(QLatin1Char('='), 0, 0))};
    return Invalid{QStringLiteral("unexpected argument \"%1\"").arg(first)};
}

QString HostCommandLine::usage()
{
    return QStringLiteral(
        "Usage: quorvel-widgets                show the widgets placed on the desktop\n"
        "       quorvel-widgets --help | -h    print this and end\n"
        "       quorvel-widgets --version      print the version and end\n");
}

} // namespace quorvel
