/*
 * Shows a pairing code on one computer and looks up a typed code on another, with offers in a
 * shared sync folder as the link between them. Folder work runs on Qt's thread pool with copies of
 * what it needs, and its results come back to the main thread, where the members are changed. On
 * the showing side, showCode makes an offer, and repeated steps then find out whether it was used
 * or has expired. On the joining side, lookUp only finds and judges an offer, and join, called
 * afterwards, marks it as used and changes the account.
 */
#include "QuorvelKit/Platform/AccountPairing.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/PairingCode.h"
#include "QuorvelKit/Platform/SyncFolderAccountCheck.h"
#include "QuorvelKit/Platform/SyncFolderWatcher.h"

#include <QPointer>
#include <QThread>
#include <QThreadPool>

namespace quorvel {
namespace {

// Folder events are gathered this long before one read; without events the
// folder is still read this often, for leftovers.
constexpr int debounceMs = 300;
constexpr int sweepIntervalMs = 60000;

// Runs `work` on Qt's pool and then `done` with its result on the main
// thread, unless `context` is gone by then. The guard is made here, on the
// main thread, and read there only.
template <typename Work, typename Done>
void runThenOnMain(QObject* context, Work work, Done done)
{
    // The work runs even when the context goes away meanwhile, so it must capture copies and not
    // the context. The done callback may use the context, since it runs behind the guard.
    QThreadPool::globalInstance()->start([guard = QPointer<QObject>(context), work = std::move(work),
                                          done = std::move(done)]() mutable {
        auto result = work();
        postToMain([guard, done = std::move(done), result = std::move(result)]() mutable {
            if (guard)
                done(std::move(result));
        });
    });
}

QString expiredMessage()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This pairing code has expired: a code works for 10 minutes. Show a "
                                                "new one on the other computer."));
}

} // namespace

// What one read of the folder found for the code shown.
struct AccountPairing::Step {
    // With none, no code was shown when the read began; waiting means the code is still open, and
    // the other two end it.
    enum class Shown { none, waiting, used, expired };
    QString offerID;
    Shown shown = Shown::none;
};

AccountPairing::AccountPairing(CloudAccount& account, JoinOffers offers, Options options, QObject* parent)
    : QObject(parent)
    , m_account(account)
    , m_offers(std::move(offers))
    , m_options(std::move(options))
{
    // Only the interval is set here: the timer runs while a code is shown and the folder is
    // watched.
    m_poll.setInterval(m_options.pollMs);
    connect(&m_poll, &QTimer::timeout, this, &AccountPairing::runStep);
    connect(&m_account, &CloudAccount::keyChanged, this, &AccountPairing::onKeyChanged);
    if (m_options.watchFolder) {
        // Made only when the folder is watched, which is why finishStep tests the pointer. Without
        // it, reads happen when check is called.
        m_watcher = new SyncFolderWatcher(debounceMs, sweepIntervalMs, this);
        connect(m_watcher, &SyncFolderWatcher::rescanDue, this, &AccountPairing::runStep);
        // What an earlier run left (an expired offer of a command that was
        // stopped, markers of long ago) goes at start.
        runStep();
    }
}

AccountPairing::~AccountPairing()
{
    // A look-up waiting for its offer ends at its next poll.
    m_cancelled->store(true);
}

void AccountPairing::showCode()
{
    // A request that comes while an offer is being made is dropped, as that offer will be shown
    // anyway.
    if (m_making)
        return;
    const auto maker = m_account.joinOfferMaker(m_offers);
    // Returns before withdrawCode, so a code that is already shown stays valid when no new one can
    // be made.
    if (!maker) {
        const QString reason = m_account.unavailableReason();
        emit showFailed(reason.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cloud account key is not available."))
                                         : reason);
        return;
    }
    withdrawCode();
    m_making = true;
    // Remembered to notice a key change during the making, which takes place on another thread.
    const QString fingerprint = m_account.fingerprint();
    runThenOnMain(this, [maker, offers = m_offers, now = m_options.clock()]() -> std::optional<JoinOffers::Made> {
        if (!offers.prepare())
            return std::nullopt;
        // A failure to make the offer travels back as an empty result, like an unusable folder,
        // and both end in the same message.
        try {
            return maker(now);
        } catch (const Error&) {
            return std::nullopt;
        }
    }, [this, fingerprint](std::optional<JoinOffers::Made> made) {
        // Cleared before anything else, since the call to showCode below would otherwise return at
        // once.
        m_making = false;
        if (!made) {
            emit showFailed(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The sync folder %@ cannot be used: it cannot be made or "
                                                                 "written to. Choose another folder (Settings, Remote & "
                                                                 "Sync) and show a code again."),
                                    {m_offers.folder().root()}));
            return;
        }
        // While the offer was being made m_shown was empty, so onKeyChanged had nothing to
        // withdraw. Comparing fingerprints catches the change here.
        if (m_account.fingerprint() != fingerprint) {
            // The key changed while the offer was made: it would join the old one.
            m_offers.withdraw(made->offer.offerID);
            showCode();
            return;
        }
        m_shown = std::move(made);
        if (m_options.watchFolder) {
            m_watcher->watch({m_offers.folder().pairingFolder()});
            m_poll.start();
        }
        emit codeShown(m_shown->code, m_shown->offer.expiresAt);
    });
}

void AccountPairing::withdrawCode()
{
    if (!m_shown)
        return;
    // A step already running for this code finds m_shown empty when it finishes, and so reports
    // neither use nor expiry.
    m_offers.withdraw(m_shown->offer.offerID);
    m_shown.reset();
    m_poll.stop();
}

void AccountPairing::check()
{
    runStep();
}

void AccountPairing::runStep()
{
    // One step runs at a time. Requests during a step are folded into one: three timer ticks
    // during a slow read lead to a single further step.
    if (m_stepRunning) {
        m_stepAgain = true;
        return;
    }
    m_stepRunning = true;
    // The step works on a snapshot of the shown code, taken on the main thread; finishStep
    // compares it with the code shown by then.
    runThenOnMain(this, [offers = m_offers, shown = m_shown, seal = m_account.seal(), now = m_options.clock()] {
        Step step;
        if (shown) {
            step.offerID = shown->offer.offerID;
            step.shown = Step::Shown::waiting;
            // Use is tested before expiry, so a code joined in its ninth minute but read in the
            // eleventh counts as used. Without a seal only expiry can be told.
            if (seal && offers.isJoined(shown->offer.offerID, *seal)) {
                offers.retire(*shown);
                step.shown = Step::Shown::used;
            } else if (shown->offer.isExpiredAt(now)) {
                offers.withdraw(shown->offer.offerID);
                step.shown = Step::Shown::expired;
            }
        }
        offers.sweep(seal, now);
        return step;
    }, [this](Step step) { finishStep(step); });
}

void AccountPairing::finishStep(const Step& step)
{
    m_stepRunning = false;
    if (m_watcher)
        m_watcher->watch({m_offers.folder().pairingFolder()});
    // The code may have been withdrawn or replaced during the read. Comparing the offer IDs keeps
    // an old result from ending a newer code.
    if (m_shown && m_shown->offer.offerID == step.offerID && step.shown != Step::Shown::waiting) {
        // Forgotten before the signals go out, so that a receiver that calls showCode finds no old
        // code left to withdraw.
        m_shown.reset();
        m_poll.stop();
        if (step.shown == Step::Shown::used)
            emit codeUsed();
        else
            emit codeExpired();
    }
    emit checked();
    // The flag is lowered first, because runStep may raise it again for requests that arrive
    // during the next step.
    if (m_stepAgain) {
        m_stepAgain = false;
        runStep();
    }
}

void AccountPairing::onKeyChanged()
{
    // The offer holds the old key: whoever joined through it would join that.
    withdrawCode();
}

// Works on its arguments alone and blocks the calling thread while it waits for an offer to
// arrive. Refusals come back as an outcome with a message, and even a ready result joins nothing.
AccountPairing::Entered AccountPairing::lookUp(const QString& typed, const JoinOffers& offers,
                                               const std::optional<CloudSeal>& current, const Options& options,
                                               const std::function<void()>& waiting,
                                               const std::function<bool()>& cancelled)
{
    using Outcome = Entered::Outcome;
    Entered entered;
    // Returns a copy of entered, so an offer stored in it before the call goes back with the
    // refusal.
    const auto refuse = [&entered](Outcome outcome, QString message) {
        entered.outcome = outcome;
        entered.message = std::move(message);
        return entered;
    };
    QString code;
    try {
        code = PairingCode::normalized(typed);
    } catch (const PairingCodeError& error) {
        return refuse(Outcome::invalidCode, error.description());
    }
    // Joined to a folder that cannot be used, this computer would share nothing.
    if (!offers.prepare()) {
        return refuse(Outcome::folderUnusable,
                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The sync folder %@ cannot be used: it cannot be made or "
                                                           "written to. Choose another folder (Settings, Remote & Sync) "
                                                           "and join again. This computer keeps its key."),
                              {offers.folder().root()}));
    }

    // The offer is looked for again only when something in the folder changed.
    const Date deadline = options.clock().addingSeconds(options.arrivalWaitSeconds);
    JoinOffers::Found found;
    QStringList seen;
    // Forces the first search, since the listing of an empty folder equals the initial value of
    // seen.
    bool first = true;
    bool told = false;
    for (;;) {
        const QStringList names = offers.fileNames();
        if (first || names != seen) {
            seen = names;
            first = false;
            try {
                // A search that throws counts as having found nothing, and is tried again once the
                // listing of names changes.
                found = offers.find(code, options.clock());
            } catch (const Error&) {
                found = {};
            }
        }
        // Tested after the search, so a wait of 0 seconds still looks once. An expired or used
        // offer ends the wait just as an open one does.
        if (found.outcome != JoinOffers::Found::Outcome::none || !(options.clock() < deadline) || (cancelled && cancelled()))
            break;
        // Told once at most, and only after a first search found nothing, so a code whose offer is
        // already there causes no waiting notice.
        if (!told && waiting)
            waiting();
        told = true;
        // A given pause replaces the sleep, so the caller decides how the time between two looks
        // passes.
        if (options.pause)
            options.pause();
        else
            QThread::msleep(static_cast<unsigned long>(options.pollMs));
    }

    switch (found.outcome) {
    case JoinOffers::Found::Outcome::none:
        return refuse(Outcome::noOffer,
                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No join offer in the sync folder opens with this pairing "
                                                           "code. A code works once and for 10 minutes: show a new one "
                                                           "on the other computer, and check that both computers use "
                                                           "the same sync folder.")));
    case JoinOffers::Found::Outcome::used:
        return refuse(Outcome::used, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This pairing code has already been used: a "
                                                                          "code works once. Show a new one on the "
                                                                          "other computer.")));
    case JoinOffers::Found::Outcome::expired:
        return refuse(Outcome::expired, expiredMessage());
    case JoinOffers::Found::Outcome::open:
        break;
    }
    // Built from the offer's key to compare accounts by fingerprint and to test the folder's
    // contents; the account itself is untouched.
    const CloudSeal next(found.offer->accountKey);
    if (current && current->fingerprint() == next.fingerprint()) {
        // Set before refusing, so the caller receives the offer along with this outcome.
        entered.offer = found.offer;
        return refuse(Outcome::alreadyInAccount,
                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer is already in that account.")));
    }
    // A key under which nothing the folder's computers wrote opens is another
    // account's than theirs (an offer a stranger put there): refused.
    if (SyncFolderAccountCheck::of(offers.folder().root(), current, next).belongsToAnotherAccount())
        return refuse(Outcome::anotherAccount, kit::tr(SyncFolderAccountCheck::anotherAccountMessage));
    entered.outcome = Outcome::ready;
    entered.offer = found.offer;
    return entered;
}

// Call it on the main thread: the account's seal is read and the guard made before the work moves
// to the pool.
void AccountPairing::lookUpLater(const QString& typed, QObject* context, std::function<void(Entered)> done,
                                 std::function<void()> waiting)
{
    // The guard is read on the main thread only, where the context lives.
    const auto toldWaiting = [guard = QPointer<QObject>(context), waiting] {
        // lookUp calls this on the pool's thread, so the notice is posted to the main thread and
        // dropped when the context is gone.
        if (waiting)
            postToMain([guard, waiting] {
                if (guard)
                    waiting();
            });
    };
    // Copies are captured because the look-up can outlast this object. The destructor sets the
    // flag behind m_cancelled, which the copied handle still reaches.
    runThenOnMain(context, [typed, offers = m_offers, current = m_account.seal(), options = m_options, toldWaiting,
                            cancelled = m_cancelled] {
        return lookUp(typed, offers, current, options, toldWaiting, [cancelled] { return cancelled->load(); });
    }, std::move(done));
}

void AccountPairing::join(const JoinOffer& offer)
{
    // The question asked before joining may have taken longer than the code lasts.
    if (offer.isExpiredAt(m_options.clock()))
        throw Error(expiredMessage());
    // Marked before the account changes: if the mark fails, the old key stays. In the reverse
    // order this computer could have joined while the code still looked unused.
    if (!m_offers.markJoined(offer, m_options.clock()))
        throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The pairing code could not be marked as used in the sync "
                                                         "folder, so this computer did not join. This computer keeps "
                                                         "its key.")));
    m_account.join(offer);
}

} // namespace quorvel
