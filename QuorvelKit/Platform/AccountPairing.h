#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/CloudSeal.h"
#include "QuorvelKit/Platform/JoinOffers.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CloudAccount;
class SyncFolderWatcher;

// Pairing on this computer, both ways, over the join offers of the sync folder.
//
// Showing a code: showCode() writes a join offer of the account key under a
// new one-time code (the previous code shown here is taken back). While it is
// shown, the folder is read on its changes and on a short timer: once a
// computer has joined through it, the offer is turned into a used one
// (codeUsed); once its ten minutes are over, it is removed (codeExpired). A new
// account key takes it back too. Every read also sweeps what this computer left
// there (JoinOffers::sweep), at start as well.
//
// Entering a code: lookUp() finds the offer the code opens and says whether it
// can be joined; a sync program may still be carrying the offer, so it waits
// up to `arrivalWaitSeconds` for one to arrive. join() then marks the offer
// used and takes its key.
//
// Main thread, but for lookUp(), which may run anywhere; every scrypt and
// every read of the folder of showCode() and the checks runs on Qt's pool.
class AccountPairing : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::function<Date()> clock = [] { return Date::now(); };
        double arrivalWaitSeconds = 60;
        // How often the folder is read while a code is shown or awaited.
        int pollMs = 1000;
        // Whether to read the folder on its events and timers at all (tests call check()).
        bool watchFolder = true;
        // Waits one poll while a code's offer is awaited. Default: sleeps pollMs.
        std::function<void()> pause;
    };

    AccountPairing(CloudAccount& account, JoinOffers offers, Options options, QObject* parent = nullptr);
    ~AccountPairing() override;

    const JoinOffers& offers() const { return m_offers; }

    // --- Showing a code ---

    // Makes a new code; codeShown or showFailed follows.
    void showCode();
    bool isShowingCode() const { return m_shown.has_value(); }
    // Takes the code shown back: its offer is removed.
    void withdrawCode();
    // Reads the folder now (see above); checked() follows.
    void check();

    // --- Entering a code ---

    struct Entered {
        enum class Outcome {
            invalidCode,      // not a code (a typo)
            folderUnusable,   // the sync folder cannot be made or written
            noOffer,          // no offer in the folder opens with it
            used,             // a computer joined through it already
            expired,          // its ten minutes are over
            alreadyInAccount, // its key is the one held here
            anotherAccount,   // nothing the account's computers wrote opens with its key
            ready,            // join() can take it
        };
        Outcome outcome = Outcome::noOffer;
        std::optional<JoinOffer> offer; // ready and alreadyInAccount
        QString message;                // what the user is told (localized); empty when ready
    };
    // What the code `typed` finds in the sync folder of `offers`; `current`:
    // the key held now. Blocks while it waits for an offer to arrive, calling
    // `waiting` once when it starts to; `cancelled` ends the wait. Any thread.
    static Entered lookUp(const QString& typed, const JoinOffers& offers, const std::optional<CloudSeal>& current,
                          const Options& options, const std::function<void()>& waiting = {},
                          const std::function<bool()>& cancelled = {});
    // lookUp() with this computer's folder and key on Qt's pool; `done` runs
    // on the main thread unless `context` is gone, `waiting` likewise.
    void lookUpLater(const QString& typed, QObject* context, std::function<void(Entered)> done,
                     std::function<void()> waiting = {});
    // Marks the offer used by this computer and takes its key (even when it is
    // the key held here already: the code then works no more). Throws Error
    // when the marker or the key cannot be written; the old key stays then.
    void join(const JoinOffer& offer);

signals:
    void codeShown(const QString& code, Date expiresAt);
    void showFailed(const QString& reason);
    // A computer joined through the code shown; it works no more.
    void codeUsed();
    // The code shown ran out unused and was removed.
    void codeExpired();
    void checked();

private:
    struct Step;
    void runStep();
    void finishStep(const Step& step);
    void onKeyChanged();

    CloudAccount& m_account;
    JoinOffers m_offers;
    Options m_options;
    std::optional<JoinOffers::Made> m_shown;
    bool m_making = false;
    bool m_stepRunning = false;
    bool m_stepAgain = false;
    QTimer m_poll;
    SyncFolderWatcher* m_watcher = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
};

} // namespace quorvel
