#include "Quorvel/Media/MediaModuleLoader.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelMedia/MediaModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace quorvel {

namespace {
Q_LOGGING_CATEGORY(mediaModuleLog, "quorvel.media.module")
} // namespace

MediaModuleLoader::MediaModuleLoader(QStringList candidates) : m_candidates(std::move(candidates)) {}

QStringList MediaModuleLoader::standardCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("quorvel-media.so");
    return {programFolder + QLatin1Char('/') + name,
            QDir::cleanPath(programFolder + QStringLiteral("/../lib/quorvel/") + name)};
}

MediaModule& MediaModuleLoader::module()
{
    std::lock_guard lock(m_mutex);
    if (m_module)
        return *m_module;
    QString why = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The file quorvel-media.so was not found beside the program."));
    for (const QString& path : m_candidates) {
        if (!QFile::exists(path))
            continue;
        // RTLD_LOCAL: the media libraries' symbols stay out of the program's
        // own lookups. The handle is never closed.
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            why = QString::fromLocal8Bit(dlerror());
            continue;
        }
        const auto entry = reinterpret_cast<MediaModuleEntry>(dlsym(handle, mediaModuleEntryPoint));
        if (!entry) {
            why = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ belongs to another version of the program."), {path});
            continue;
        }
        m_module = entry();
        qCInfo(mediaModuleLog) << "opened" << path;
        return *m_module;
    }
    qCWarning(mediaModuleLog) << "cannot open the media module:" << why;
    throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The picture and movie libraries could not be loaded: %@"), {why}));
}

} // namespace quorvel
