// The composition of the account's command-line runs (`quorvel --pairing-code`,
// `quorvel --join-account CODE`): the account key's storage as the program
// keeps it, and nothing else. A running copy sees the key's marker change and
// picks the new key up itself.
#include "Quorvel/App/ActionCommandLine.h"
#include "Quorvel/App/AppAssembly.h"
#include "Quorvel/App/KitGraph.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/Linux/DBus/SecretServiceKeyStorage.h"
#include "QuorvelKit/Platform/PairingCode.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Platform/SyncFolderAccountCheck.h"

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
    QByteArray key;
    try {
        key = PairingCode::decode(code);
    } catch (const PairingCodeError& error) {
        sayProblem(error.description());
        return 1;
    }
    KeyStorage keys;
    // An account not yet made here is not made now: this computer takes the other's.
    CloudAccount account(keys.storage, keys.lockPath(), false);
    if (account.pairingCode() == PairingCode::encode(key)) {
        say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer is already in that account.")));
        return 0;
    }
    // A code of another account than the one whose files are in the folder
    // opens nothing there: refused, and this computer keeps its key.
    {
        Settings settings(Settings::defaultFilePath());
        const QString root = SyncFolder::configuredRoot(settings);
        // Joined to a folder that cannot be used, this computer would share nothing.
        if (!SyncFolder(root).prepare()) {
            sayProblem(kit::tr("The sync folder %1 cannot be used: it cannot be made or written to. Choose another "
                               "folder (Settings, Remote & Sync) and join again. This computer keeps its key.")
                           .arg(root));
            return 1;
        }
        if (SyncFolderAccountCheck::of(root, account.seal(), CloudSeal(key)).belongsToAnotherAccount()) {
            sayProblem(kit::tr(SyncFolderAccountCheck::anotherAccountMessage));
            return 1;
        }
    }
    try {
        account.join(code);
    } catch (const Error& error) {
        sayProblem(error.description());
        return 1;
    }
    say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer joined the account. Files sealed with its earlier key no longer open; a running "
                "Quorvel takes the new key at once.")));
    return 0;
}

int AppAssembly::showPairingCode(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    KeyStorage keys;
    // The first computer of an account makes the key, as the program does at its first start.
    CloudAccount account(keys.storage, keys.lockPath(), true);
    const QString code = account.pairingCode();
    if (code.isEmpty()) {
        sayProblem(account.unavailableReason());
        return 1;
    }
    // The one place the code is printed: the user asked for it.
    say(code);
    return 0;
}

} // namespace quorvel
