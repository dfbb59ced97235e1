#include "Quorvel/App/ActionCommandLine.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace quorvel {
namespace {

QString actionNames()
{
    QStringList names;
    for (const ShortcutActionInfo& info : shortcutActions())
        names.append(QLatin1String(info.name));
    return names.join(QStringLiteral(", "));
}

// The options that take a value, given as the next word or after "=".
const QLatin1String optionsWithValue[] = {QLatin1String("--action"), QLatin1String("--join-account")};
// The options that stand alone, without a value.
const QLatin1String optionsWithoutValue[] = {QLatin1String("--notify"), QLatin1String("--pairing-code"),
                                             QLatin1String("--help"), QLatin1String("-h"), QLatin1String("--version")};

// The refusal of the first word that looks like an option but is none of
// ours, or gives a value to an option that takes none. Only the option's
// name is repeated, never a value after its "=": that may be a pairing code.
std::optional<ActionCommandLine::Invalid> unknownOption(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (std::find(std::begin(optionsWithValue), std::end(optionsWithValue), argument) != std::end(optionsWithValue)) {
            ++i; // its value, which may even begin with "-" ("--join-account -")
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            continue;
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        const bool hasValue = name.size() < argument.size();
        if (hasValue && std::find(std::begin(optionsWithValue), std::end(optionsWithValue), name) != std::end(optionsWithValue))
            continue;
        const bool known = std::find(std::begin(optionsWithoutValue), std::end(optionsWithoutValue), name)
            != std::end(optionsWithoutValue);
        if (known && !hasValue)
            continue;
        if (known)
            return ActionCommandLine::Invalid{QStringLiteral("%1 takes no value").arg(name)};
        return ActionCommandLine::Invalid{QStringLiteral("unknown option \"%1\"").arg(name), true};
    }
    return std::nullopt;
}

} // namespace

ActionCommandLine::Parsed ActionCommandLine::parse(const QStringList& arguments)
{
    // Asking for help or the version wins over anything else given with it.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return Help{};
    }
    if (arguments.contains(QLatin1String("--version")))
        return Version{};
    // Only an empty command line starts the tray (and so takes over from a
    // running copy): a mistyped option ends here, the running copy untouched.
    if (arguments.isEmpty())
        return NotAnAction{};
    if (auto refused = unknownOption(arguments))
        return *refused;

    // The account's two options stand alone.
    const QString joinOption = QStringLiteral("--join-account");
    const auto isJoin = [&](const QString& argument) {
        return argument == joinOption || argument.startsWith(joinOption + QLatin1Char('='));
    };
    if (arguments.contains(QLatin1String("--pairing-code"))) {
        if (arguments.size() != 1)
            return Invalid{QStringLiteral("--pairing-code takes nothing else")};
        return ShowPairingCode{};
    }
    if (!arguments.isEmpty() && std::any_of(arguments.cbegin(), arguments.cend(), isJoin)) {
        QString code;
        if (arguments.first() == joinOption && arguments.size() == 2)
            code = arguments.at(1);
        else if (arguments.size() == 1 && arguments.first() != joinOption)
            code = arguments.first().mid(joinOption.size() + 1);
        else
            return Invalid{QStringLiteral("--join-account needs one pairing code, or \"-\" to read it from standard input")};
        if (code.trimmed().isEmpty())
            return Invalid{QStringLiteral("--join-account needs one pairing code, or \"-\" to read it from standard input")};
        if (code == QLatin1String("-"))
            return JoinAccount{{}, true};
        return JoinAccount{code, false};
    }

    const QString actionOption = QStringLiteral("--action");
    const bool asksForAction = std::any_of(arguments.cbegin(), arguments.cend(), [&](const QString& argument) {
        return argument == actionOption || argument.startsWith(actionOption + QLatin1Char('='));
    });
    if (!asksForAction) {
        if (arguments.contains(QLatin1String("--notify")))
            return Invalid{QStringLiteral("--notify goes with --action NAME")};
        // What is left are words that are no option at all.
        return Invalid{QStringLiteral("unexpected argument \"%1\"").arg(arguments.first()), true};
    }

    std::optional<QString> name;
    bool notify = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--notify")) {
            notify = true;
        } else if (argument == actionOption || argument.startsWith(actionOption + QLatin1Char('='))) {
            if (name)
                return Invalid{QStringLiteral("only one --action may be given")};
            if (argument == actionOption) {
                if (i + 1 >= arguments.size())
                    return Invalid{QStringLiteral("--action needs a name; the actions are: ") + actionNames()};
                name = arguments.at(++i);
            } else {
                name = argument.mid(actionOption.size() + 1);
            }
        } else {
            return Invalid{QStringLiteral("unexpected argument \"%1\" with --action").arg(argument)};
        }
    }
    const std::optional<ShortcutAction> action = shortcutActionNamed(*name);
    if (!action)
        return Invalid{QStringLiteral("unknown action \"%1\"; the actions are: %2").arg(*name, actionNames())};
    return ActionCommandLine{*action, notify};
}

QString ActionCommandLine::usage()
{
    QString text = QStringLiteral(
        "Usage: quorvel                        start in the tray (a running copy hands over)\n"
        "       quorvel --action NAME [--notify]\n"
        "                                      run one action, print its answer and end;\n"
        "                                      --notify also shows it as a notification\n"
        "       quorvel --pairing-code         print a one-time pairing code for another computer\n"
        "                                      and wait until it has joined (10 minutes at most)\n"
        "       quorvel --join-account CODE|-  join the account of another computer's code\n"
        "                                      (\"-\" reads the code from standard input)\n"
        "       quorvel --help | -h            print this and end\n"
        "       quorvel --version              print the version and end\n"
        "\nActions:\n");
    for (const ShortcutActionInfo& info : shortcutActions())
        text += QStringLiteral("  %1%2\n").arg(QLatin1String(info.name), -17).arg(QString::fromUtf8(info.description));
    return text;
}

} // namespace quorvel
