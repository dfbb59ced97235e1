#include "Quorvel/Media/ProgramModule.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace quorvel {

namespace {
Q_LOGGING_CATEGORY(programModuleLog, "quorvel.module")
} // namespace

QStringList programModuleCandidates(const QString& fileName)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QLatin1Char('/') + fileName,
            QDir::cleanPath(programFolder + QStringLiteral("/../lib/quorvel/") + fileName)};
}

void* openProgramModule(const QStringList& candidates, const char* entryPoint)
{
    QString why;
    for (const QString& path : candidates) {
        if (!QFile::exists(path))
            continue;
        // RTLD_LOCAL: the module's libraries stay out of the program's own
        // symbol lookups. The handle is never closed.
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            why = QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (void* entry = dlsym(handle, entryPoint)) {
            qCInfo(programModuleLog) << "opened" << path;
            return entry;
        }
        why = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ belongs to another version of the program."), {path});
    }
    if (why.isEmpty() && !candidates.isEmpty())
        why = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The file %@ was not found beside the program."),
                      {QFileInfo(candidates.first()).fileName()});
    qCWarning(programModuleLog) << "cannot open a module:" << why;
    throw Error(why);
}

} // namespace quorvel
