// The composition of the account's command-line runs (`quorvel --pairing-code`,
// `quorvel --join-account CODE`): the account key's storage as the program
// keeps it and the pairing over the sync folder in use, nothing else. A
// running copy sees the key's marker change and picks the new key up itself.
#include "Quorvel/App/ActionCommandLine.h"
#include "Quorvel/App/AppAssembly.h"
#include "Quorvel/App/KitGraph.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/TerminationSignals.h"
#include "QuorvelKit/Platform/AccountPairing.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/Linux/DBus/SecretServiceKeyStorage.h"
#include "QuorvelKit/Platform/PairingCode.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/SyncFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace quorvel {
namespace {

void sayProblem(const QString& text)
{
    std::fprintf(stderr, "quorvel: %s\n", text.toLocal8Bit().constData());
}

void say(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace

namespace {

// The key's storage as the program keeps it.
struct KeyStorage {
    QString folder = appConfigFolder();
    SecretServiceKeyStorage secretService;
    FileCloudKeyStorage keyFile{folder + QStringLiteral("/cloud-account.key")};
    FallbackCloudKeyStorage storage{secretService, keyFile, folder + QStringLiteral("/cloud-account.json")};
    QString lockPath() const { return folder + QStringLiteral("/cloud-account.lock"); }
};

// One line of standard input; at a terminal the code typed is not echoed
// (as a password prompt does), and a prompt goes to the error output.
std::string readCodeLine()
{
    std::string line;
    termios saved{};
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        std::fprintf(stderr, "%s", kit::tr("Pairing code: ").toLocal8Bit().constData());
        std::fflush(stderr);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet); // typed-ahead input is kept
    }
    std::getline(std::cin, line);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    return line;
}

// The Secret Service is asked over the session bus, which needs the application object.
void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QDir().mkpath(appConfigFolder());
}

} // namespace

// This computer's side of pairing over the folder in use, for one command.
struct CommandPairing {
    KeyStorage keys;
    CloudAccount account;
    Settings settings{Settings::defaultFilePath()};
    AccountPairing pairing;

    CommandPairing(bool createKeyWhenMissing, AccountPairing::Options options)
        : account(keys.storage, keys.lockPath(), createKeyWhenMissing)
        , pairing(account,
                  JoinOffers(SyncFolder(SyncFolder::configuredRoot(settings)), SyncFolder::writerIDForThisProgram(settings)),
                  std::move(options))
    {
    }
};

int AppAssembly::joinAccount(const QString& givenCode, bool fromStandardInput, int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    QString code = givenCode;
    if (fromStandardInput) {
        const std::string line = readCodeLine();
        code = QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size())).trimmed();
        if (code.isEmpty()) {
            sayProblem(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No pairing code was given on standard input.")));
            return 1;
        }
    }
    // A typo is told before anything is read or made.
    try {
        PairingCode::normalized(code);
    } catch (const PairingCodeError& error) {
        sayProblem(error.description());
        return 1;
    }
    AccountPairing::Options options;
    options.watchFolder = false;
    // An account not yet made here is not made now: this computer takes the other's.
    CommandPairing here(false, options);
    const AccountPairing::Entered entered =
        AccountPairing::lookUp(code, here.pairing.offers(), here.account.seal(), options, [] {
            sayProblem(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No offer for this pairing code is in the sync folder yet: "
                                                            "waiting up to a minute for the other computer's to arrive…")));
        });
    using Outcome = AccountPairing::Entered::Outcome;
    if (entered.outcome != Outcome::ready && entered.outcome != Outcome::alreadyInAccount) {
        sayProblem(entered.message);
        return 1;
    }
    try {
        // Already in the account, the code is still spent: it works once.
        here.pairing.join(*entered.offer);
    } catch (const Error& error) {
        sayProblem(error.description());
        return 1;
    }
    if (entered.outcome == Outcome::alreadyInAccount) {
        say(entered.message);
        return 0;
    }
    say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer joined the account. Files sealed with its earlier key no longer open; a running "
                "Quorvel takes the new key at once.")));
    return 0;
}

int AppAssembly::showPairingCode(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    // The first computer of an account makes the key, as the program does at its first start.
    CommandPairing here(true, AccountPairing::Options{});
    if (!here.account.hasKey()) {
        sayProblem(here.account.unavailableReason());
        return 1;
    }
    QObject::connect(&here.pairing, &AccountPairing::codeShown, &app, [](const QString& code) {
        // The one place the code is printed: the user asked for it.
        say(code);
        sayProblem(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Enter this code on the other computer within 10 minutes "
                                                        "(quorvel --join-account -, or Join Another Computer… in "
                                                        "Settings, Remote & Sync). It works once; this command waits "
                                                        "until a computer has joined through it.")));
    });
    QObject::connect(&here.pairing, &AccountPairing::showFailed, &app, [&app](const QString& reason) {
        sayProblem(reason);
        app.exit(1);
    });
    QObject::connect(&here.pairing, &AccountPairing::codeUsed, &app, [&app] {
        say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A computer joined the account through the code. The code works no "
                                                 "more.")));
        app.exit(0);
    });
    QObject::connect(&here.pairing, &AccountPairing::codeExpired, &app, [&app] {
        sayProblem(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The pairing code expired unused and works no more.")));
        app.exit(1);
    });
    here.pairing.showCode();
    quitOnTerminationSignals(app);
    const int status = app.exec();
    // Stopped while the code was shown: it is taken back with the command.
    if (here.pairing.isShowingCode()) {
        here.pairing.withdrawCode();
        sayProblem(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The pairing code was taken back and works no more.")));
        return 1;
    }
    return status;
}

} // namespace quorvel
