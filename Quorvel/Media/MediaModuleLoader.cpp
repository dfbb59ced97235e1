#include "Quorvel/Media/MediaModuleLoader.h"

#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelMedia/MediaModule.h"

namespace quorvel {

MediaModuleLoader::MediaModuleLoader(QStringList candidates) : m_candidates(std::move(candidates)) {}

QStringList MediaModuleLoader::standardCandidates()
{
    return programModuleCandidates(QStringLiteral("quorvel-media.so"));
}

MediaModule& MediaModuleLoader::module()
{
    std::lock_guard lock(m_mutex);
    if (m_module)
        return *m_module;
    try {
        m_module = reinterpret_cast<MediaModuleEntry>(openProgramModule(m_candidates, mediaModuleEntryPoint))();
    } catch (const Error& error) {
        throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The picture and movie libraries could not be loaded: %@"),
                            {error.description()}));
    }
    return *m_module;
}

} // namespace quorvel
