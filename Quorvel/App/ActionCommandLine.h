#pragma once

#include "Quorvel/Shell/ShortcutActions.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace quorvel {

// `quorvel --action NAME [--notify]`: run one of the program's actions, print
// its answer and end, without the tray or any window of the running program.
// --notify also shows the answer as a desktop notification (what the desktop
// entry's actions use, having no terminal to print to). `--help` and
// `--version` print and end the same way, never reaching a running copy;
// `--pairing-code` and `--join-account` pair this computer with another over
// the sync folder, and a running copy only picks up the key they store.
struct ActionCommandLine {
    ShortcutAction action;
    bool notify = false;

    // An empty command line: the program starts in the tray as usual, and
    // takes over from a running copy. Nothing else given does.
    struct NotAnAction {};
    // `--help` / `-h` and `--version`: print `usage()` or the version and end.
    struct Help {};
    struct Version {};
    // `--pairing-code`: print a one-time pairing code, wait until a computer
    // has joined through it or it has expired, and end.
    struct ShowPairingCode {};
    // `--join-account CODE`: join the account of another computer's code;
    // with CODE "-" the code is read from standard input, so it stays out of
    // the shell's history.
    struct JoinAccount {
        QString code;
        bool fromStandardInput = false;
    };
    // A command line that is wrong: an option the program does not know, a
    // word that is no option, or an action or account option given wrongly.
    // The text says why (and lists the actions' names where one is wrong);
    // with `showUsage` the usage follows it. It ends the program with
    // `usageError` and never reaches a running copy.
    struct Invalid {
        QString message;
        bool showUsage = false;
    };
    using Parsed = std::variant<NotAnAction, Invalid, ActionCommandLine, Help, Version, ShowPairingCode, JoinAccount>;

    // `arguments` without the program's own name.
    static Parsed parse(const QStringList& arguments);

    // The options and the actions' names, as `--help` prints them.
    static QString usage();

    // Exit codes of an action run.
    static constexpr int usageError = 64;
};

} // namespace quorvel
