#include "Quorvel/Media/OnDemandMoviePreviewPlayerFactory.h"

#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

std::unique_ptr<MoviePreviewPlayer> OnDemandMoviePreviewPlayerFactory::makePlayer(MoviePreviewPlayer::Events events)
{
    if (!m_real) {
        m_real = m_open ? m_open() : nullptr;
        if (!m_real)
            throw Error(QStringLiteral("the preview player could not be opened"));
    }
    return m_real->makePlayer(std::move(events));
}

MoviePreviewPlayerFactory* OnDemandMoviePreviewPlayerFactory::openProgramModule()
{
    using Entry = MoviePreviewPlayerFactory* (*)();
    try {
        return reinterpret_cast<Entry>(quorvel::openProgramModule(programModules::player))();
    } catch (const ProgramModuleError& error) {
        // The editor shows the reason in place of the preview.
        throw ProgramModuleError(moduleProblem(error, moduleUses::playRecordings), error.missingPackage());
    }
}

} // namespace quorvel
