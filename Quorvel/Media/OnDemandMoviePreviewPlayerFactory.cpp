/*
 * Hands out preview players from a module that is loaded with dlopen when the first one is asked
 * for. makePlayer() wraps the real player in a CountedPlayer, which keeps m_livePlayers up to
 * date, and release() closes the module only while that count is zero. The static
 * openProgramModule() and closeProgramModule() share one file-wide handle and fit the opener and
 * closer the constructor takes.
 */
#include "Quorvel/Media/OnDemandMoviePreviewPlayerFactory.h"

#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelKit/Foundation/Error.h"

#include <utility>

#include <dlfcn.h>

namespace quorvel {

namespace {

// What openProgramModule() opened, for closeProgramModule().
void* openedPlayerModule = nullptr;

} // namespace

// A player of the module, counted while it lives: the module is not closed under it.
class OnDemandMoviePreviewPlayerFactory::CountedPlayer final : public MoviePreviewPlayer {
public:
    CountedPlayer(std::unique_ptr<MoviePreviewPlayer> real, int& live) : m_real(std::move(real)), m_live(live)
    {
        ++m_live;
    }
    ~CountedPlayer() override
    {
        // The real player's destructor is code of the module, so it runs while this player is
        // still counted. Left to the member's own destruction it would run after the count had
        // fallen.
        m_real.reset();
        --m_live;
    }
    void open(const QString& path) override { m_real->open(path); }
    void play() override { m_real->play(); }
    void pause() override { m_real->pause(); }
    void seek(double seconds) override { m_real->seek(seconds); }
    void setVolume(double volume) override { m_real->setVolume(volume); }
    void setMuted(bool muted) override { m_real->setMuted(muted); }

private:
    std::unique_ptr<MoviePreviewPlayer> m_real;
    int& m_live;
};

std::unique_ptr<MoviePreviewPlayer> OnDemandMoviePreviewPlayerFactory::makePlayer(MoviePreviewPlayer::Events events)
{
    if (!m_real) {
        m_real = m_open ? m_open() : nullptr;
        if (!m_real)
            throw Error(QStringLiteral("the preview player could not be opened"));
    }
    // The real player is made first, so a throw there leaves the count as it was.
    return std::make_unique<CountedPlayer>(m_real->makePlayer(std::move(events)), m_livePlayers);
}

void OnDemandMoviePreviewPlayerFactory::release()
{
    if (!m_real || m_livePlayers > 0 || !m_close)
        return;
    // Cleared first, as the factory it points to is gone once the module is closed.
    m_real = nullptr;
    m_close();
}

MoviePreviewPlayerFactory* OnDemandMoviePreviewPlayerFactory::openProgramModule()
{
    using Entry = MoviePreviewPlayerFactory* (*)();
    try {
        void* handle = nullptr;
        auto* factory = reinterpret_cast<Entry>(quorvel::openProgramModule(programModules::player, &handle))();
        openedPlayerModule = handle;
        return factory;
    } catch (const ProgramModuleError& error) {
        // The editor shows the reason in place of the preview.
        throw ProgramModuleError(moduleProblem(error, moduleUses::playRecordings), error.missingPackage());
    }
}

void OnDemandMoviePreviewPlayerFactory::closeProgramModule()
{
    // The exchange empties the variable, so a second call closes nothing.
    if (void* handle = std::exchange(openedPlayerModule, nullptr))
        dlclose(handle);
}

} // namespace quorvel
