#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace quorvel {

// The widget program's command line: it starts without options; `--help`
// (`-h`) and `--version` print and end without a display or home folder;
// anything else is refused with the usage.
struct HostCommandLine {
    struct Start {};
    struct Help {};
    struct Version {};
    // The text names what was wrong; the usage follows it.
    struct Invalid {
        QString message;
    };
    using Parsed = std::variant<Start, Help, Version, Invalid>;

    // `arguments` without the program's own name.
    static Parsed parse(const QStringList& arguments);

    // What `--help` prints, in the manual page's words.
    static QString usage();

    // The exit code of a wrong command line.
    static constexpr int usageError = 64;
};

} // namespace quorvel
