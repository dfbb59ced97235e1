// Homebrew's outdated report (JSON) and its autoremove dry run (text), read by
// the Homebrew engine: every package read has a name, and every orphan name is
// one trimmed line, listed once.
#include "FuzzSupport.h"

#include "QuorvelKit/Cleaner/HomebrewPackageManagerEngine.h"

#include <QSet>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    for (const HomebrewOutdatedPackage& package : HomebrewPackageManagerEngine::parseOutdatedJSON(bytes)) {
        if (package.name.isEmpty() || (package.kind == HomebrewPackageKind::cask && package.pinned))
            fuzz::broken("a package without a name, or a pinned cask", __FILE__, __LINE__);
    }
    const QStringList orphans = HomebrewPackageManagerEngine::parseAutoremoveDryRun(QString::fromUtf8(bytes));
    if (QSet<QString>(orphans.cbegin(), orphans.cend()).size() != orphans.size())
        fuzz::broken("an orphan listed twice", __FILE__, __LINE__);
    for (const QString& name : orphans) {
        if (name.isEmpty() || name != name.trimmed() || name.startsWith(QLatin1String("==>")))
            fuzz::broken("an orphan name that is not one trimmed line", __FILE__, __LINE__);
    }
    return 0;
}
