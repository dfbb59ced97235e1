/*
 * Opens the media module under a lock, keeps the pointer its entry point returns and hands out
 * that same module from then on. A failure is thrown again as a ProgramModuleError with a text
 * worded for the user.
 */
#include "Quorvel/Media/MediaModuleLoader.h"

#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelMedia/MediaModule.h"

namespace quorvel {

MediaModuleLoader::MediaModuleLoader(QStringList candidates) : m_candidates(std::move(candidates)) {}

QStringList MediaModuleLoader::standardCandidates()
{
    return programModuleCandidates(QLatin1String(programModules::media.fileName));
}

MediaModule& MediaModuleLoader::module(const char* installToUse)
{
    // Held during the opening too, so threads that arrive together wait and then find m_module
    // set.
    std::lock_guard lock(m_mutex);
    if (m_module)
        return *m_module;
    try {
        // Assigned only after the entry point has returned: a throw leaves m_module null, and the
        // next call starts afresh.
        m_module = reinterpret_cast<MediaModuleEntry>(
            openProgramModule(m_candidates, programModules::media.entryPoint, QLatin1String(programModules::media.package)))();
    } catch (const ProgramModuleError& error) {
        if (!error.missingPackage().isEmpty())
            throw ProgramModuleError(moduleProblem(error, installToUse), error.missingPackage());
        throw ProgramModuleError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The picture and movie libraries could not be loaded: %@"),
                                         {error.description()}),
                                 QString());
    }
    return *m_module;
}

} // namespace quorvel
