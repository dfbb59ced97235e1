/*
 * Keeps the data behind the photo cleaner pane and carries out its scans, ticks, swipes and file
 * moves. A change to that data copies m_data, edits the copy and passes it to setData, which
 * signals only real differences. Long work goes to the service functions, and their callbacks copy
 * m_data afresh, so whatever changed during the wait is kept. Scans, deck loads and access checks
 * are numbered, and an answer overtaken by a newer request of its kind does not reach the data.
 * Trash moves and Live Photo conversions pass through a method that asks the user first, and
 * isDeleting keeps a second one from starting meanwhile.
 */
#include "Quorvel/Cleaner/PhotoPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSet>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

namespace {

using Category = PhotoCleanupCandidate::Category;

// Maps a category to its list inside the given data, so reading and ticking share one mapping. The
// pointer is never null and points into data, so it must not outlive it.
QList<PhotoCleanupCandidate>* listOf(PhotoPaneData& data, Category category)
{
    switch (category) {
    case Category::similar: return &data.similarItems;
    case Category::blurryOrDark: return &data.blurryItems;
    case Category::screenshot: return &data.screenshotItems;
    case Category::largeVideo: return &data.videoItems;
    case Category::livePhoto: return &data.livePhotoItems;
    }
    // Reached only by a value outside the enumerators above; callers dereference the result
    // without a check, so some list has to come back.
    return &data.similarItems;
}

// The ticked entries' ids and sizes, each id once, in list order.
struct Chosen {
    QStringList ids;
    quint64 bytes = 0;
};

// An id counts as seen only once a ticked entry with it is met, so an unticked copy in an earlier
// list does not hide a ticked one later. Example: photo A of 3 MB ticked in two of the lists, and
// B of 5 MB not ticked, give the ids [A] and 3 MB.
Chosen chosenOf(const QList<QList<PhotoCleanupCandidate>>& lists)
{
    Chosen chosen;
    QSet<QString> seen;
    for (const QList<PhotoCleanupCandidate>& list : lists) {
        for (const PhotoCleanupCandidate& candidate : list) {
            if (!candidate.isSelected || seen.contains(candidate.id))
                continue;
            seen.insert(candidate.id);
            chosen.ids.append(candidate.id);
            chosen.bytes += candidate.fileSizeBytes;
        }
    }
    return chosen;
}

} // namespace

// ---- The services over the engine ----

PhotoPaneServices PhotoPaneServices::over(std::function<AIPhotoPurgerEngine&()> engine, QStringList folders, QString homeFolder)
{
    // Every closure keeps its own copy of the engine function and calls it only when the service
    // is used, so building the services does not touch the engine. The function must therefore
    // stay callable for as long as any copy of the services lives.
    PhotoPaneServices s;
    // The folders' library asks nothing of the user: its answer to a request
    // is the status, read on the engine's thread like every other call.
    s.authorizationStatus = [engine] { return engine().requestAuthorization(); };
    s.requestAuthorization = [engine] { return engine().requestAuthorization(); };
    s.countAssets = [engine] { return engine().countAssets(); };
    s.scanLibrary = [engine] { return engine().scanLibrary(); };
    s.scanSwipeDeck = [engine](bool onThisDayOnly, int limit) { return engine().scanSwipeDeck(onThisDayOnly, limit); };
    s.compressVideo = [engine](const QString& id, CancellationToken cancellation) {
        return engine().compressVideo(id, std::move(cancellation));
    };
    s.convertLivePhotos = [engine](const QStringList& ids) { return engine().convertLivePhotosToStill(ids); };
    s.moveToTrash = [engine](const QStringList& ids) { return engine().moveToRecentlyDeleted(ids); };
    s.thumbnail = [engine](const QString& id, QSize target) { return engine().thumbnail(id, target); };
    s.folders = std::move(folders);
    s.homeFolder = std::move(homeFolder);
    return s;
}

// ---- Derived values and texts ----

bool PhotoPaneData::hasAccess() const
{
    return authStatus == PhotoAuthorizationStatus::authorized || authStatus == PhotoAuthorizationStatus::limited;
}

// The const_cast only lets listOf serve const data too: it picks an address and writes nothing.
// The reference points into this object and goes stale with it.
const QList<PhotoCleanupCandidate>& PhotoPaneData::items(Category category) const
{
    return *listOf(const_cast<PhotoPaneData&>(*this), category);
}

// A plain joining of the four lists: a photo found in two categories appears twice here, unlike in
// chosenNonLiveIDs.
QList<PhotoCleanupCandidate> PhotoPaneData::nonLiveItems() const
{
    return similarItems + blurryItems + screenshotItems + videoItems;
}

// Counts ticks, not files: a photo ticked both as similar and as blurry adds 2 here but gives one
// id in chosenNonLiveIDs.
int PhotoPaneData::selectedCount() const
{
    int count = 0;
    // Pointers to the lists, so that the loop does not copy them.
    for (const QList<PhotoCleanupCandidate>* list : {&similarItems, &blurryItems, &screenshotItems, &videoItems, &livePhotoItems})
        count += int(std::count_if(list->begin(), list->end(), [](const PhotoCleanupCandidate& c) { return c.isSelected; }));
    return count;
}

quint64 PhotoPaneData::selectedBytes() const
{
    // A ticked Live Photo frees its video; the same photo ticked in another
    // list goes whole, so its sizes add up.
    return chosenOf({similarItems, blurryItems, screenshotItems, videoItems}).bytes + chosenOf({livePhotoItems}).bytes;
}

QStringList PhotoPaneData::chosenNonLiveIDs() const
{
    return chosenOf({similarItems, blurryItems, screenshotItems, videoItems}).ids;
}

// Kept apart from the other ids because these go to the conversion, which takes only the video
// part, and must not end up in a move of whole files.
QStringList PhotoPaneData::chosenLivePhotoIDs() const
{
    return chosenOf({livePhotoItems}).ids;
}

// Until a first scan has ended there is nothing to add up, so a fixed title stands in place of a
// size that would read as zero.
QString PhotoPaneData::summaryTitle() const
{
    if (!hasScanned)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Photo & Video Scan"));
    return Format::bytes(selectedBytes());
}

QString PhotoPaneData::summarySubtitle() const
{
    if (!hasScanned)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On this computer · Moves to the Trash"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ similar · %@ blurry/dark · %@ live · %@ large videos"),
             {QString::number(similarItems.size()), QString::number(blurryItems.size()), QString::number(livePhotoItems.size()), QString::number(videoItems.size())});
}

QString PhotoPaneData::chipText(Category category) const
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (%@)"), {PhotoCleanupCandidate::localizedTitle(category), QString::number(items(category).size())});
}

// swipeIndex counts from zero and equals the number of cards decided, so the card on show is one
// further: index 4 in a deck of 20 reads "5 / 20".
QString PhotoPaneData::counterText() const
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ / %@ · Swipe left to trash, right to keep"),
             {QString::number(swipeIndex + 1), QString::number(swipeDeck.size())});
}

// A deck with cards has been gone through; an empty one had nothing to offer, and the mode then
// decides which reason is given.
QString PhotoPaneData::endText() const
{
    if (!swipeDeck.isEmpty())
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Deck finished! Reviewed %n photos."), swipeDeck.size());
    if (mode == PhotoCleanerMode::onThisDay)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No photos found on this day in past years."));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No photos available to swipe."));
}

// ---- The deck's gesture ----

std::optional<bool> PhotoPaneState::decisionFor(double width)
{
    if (width > decisionPoints)
        return false;
    if (width < -decisionPoints)
        return true;
    return std::nullopt;
}

// Uses a threshold of its own, so the stamp shown during a drag is separate from the decision made
// on release. As above, a drag of exactly stampPoints still shows none.
PhotoPaneState::Stamp PhotoPaneState::stampFor(double width)
{
    if (width > stampPoints)
        return Stamp::keep;
    if (width < -stampPoints)
        return Stamp::trash;
    return Stamp::none;
}

// ---- The state ----

PhotoPaneState::PhotoPaneState(PhotoPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_ask(std::move(ask))
{
}

PhotoPaneState::~PhotoPaneState()
{
    // An encode the pane no longer shows stops.
    if (m_data.compressingVideoID)
        m_compression.cancel();
}

// The one place where m_data is replaced. Equal data returns early, so listeners are not woken for
// nothing, and the assignment comes before the signal so that they read the new values.
void PhotoPaneState::setData(const PhotoPaneData& data)
{
    if (m_data == data)
        return;
    m_data = data;
    emit changed();
}

// Writes only into the caller's copy; nothing shows until the caller passes that copy to setData.
// This lets a message and the change it reports appear in one signal.
void PhotoPaneState::setStatus(PhotoPaneData& data, const QString& message, PhotoMessageTone tone)
{
    data.statusMessage = message;
    data.statusTone = tone;
    qCDebug(lcCleanerTab).noquote() << "photo status:" << message;
}

// Derives the busy flag from both kinds of work, so a deck load that ends while a library scan
// still runs does not switch the ring off. The library count belongs to the scan alone and goes as
// soon as no scan is pending. Call it after changing either pending flag and before setData.
void PhotoPaneState::updateScanning(PhotoPaneData& data) const
{
    data.isScanning = m_scanPending || m_deckPending;
    if (!m_scanPending)
        data.libraryCount.reset();
}

void PhotoPaneState::shown()
{
    if (!m_services.authorizationStatus)
        return;
    // All requests draw from one counter, but each kind remembers its own latest number. With an
    // access check at 1, a scan at 2 and a deck load at 3, a new scan at 4 overtakes only the scan
    // at 2. The access check shares its number with requestAccess, so the later of the two wins.
    const quint64 request = m_statusRequest = ++m_serial;
    whenFinished(m_services.authorizationStatus(), this, [this, request](const QFuture<PhotoAuthorizationStatus>& future) {
        if (request != m_statusRequest)
            return;
        const auto answer = cleanerAnswer::take(future);
        PhotoPaneData data = m_data;
        // A check that failed counts as restricted, which hasAccess treats as no access.
        data.authStatus = answer.value.value_or(PhotoAuthorizationStatus::restricted);
        qCDebug(lcCleanerTab) << "photo access:" << (data.hasAccess() ? "granted" : "none");
        setData(data);
        // Reads m_data after setData, so the new status is what counts. The other two conditions
        // keep a repeated call from scanning again after a scan has ended or while one is running.
        if (m_data.hasAccess() && !m_data.hasScanned && !m_scanPending)
            runScan();
    });
}

void PhotoPaneState::requestAccess()
{
    if (!m_services.requestAuthorization)
        return;
    const quint64 request = m_statusRequest = ++m_serial;
    whenFinished(m_services.requestAuthorization(), this, [this, request](const QFuture<PhotoAuthorizationStatus>& future) {
        if (request != m_statusRequest)
            return;
        const auto answer = cleanerAnswer::take(future);
        PhotoPaneData data = m_data;
        data.authStatus = answer.value.value_or(PhotoAuthorizationStatus::restricted);
        setData(data);
        // Unlike shown, this scans even if a scan has already been made, since the access just
        // asked for may bring other photos into reach.
        if (m_data.hasAccess())
            runScan();
    });
}

// Reads the whole library again and replaces all five lists, ticks included. The continuation runs
// on each way out: without a scan service, when a newer scan has overtaken this one, and after the
// results or the failure are stored. The moves and conversions rely on that, because their
// continuation is what clears isDeleting; if it were skipped, later actions would stay blocked.
void PhotoPaneState::runScan(std::function<void()> then)
{
    if (!m_services.scanLibrary) {
        if (then)
            then();
        return;
    }
    const quint64 request = m_scanRequest = ++m_serial;
    m_scanPending = true;
    PhotoPaneData data = m_data;
    // Takes away the message of an earlier action, so that a message present after the scan comes
    // from the scan or from its continuation.
    data.statusMessage.reset();
    data.statusTone = PhotoMessageTone::success;
    updateScanning(data);
    // updateScanning keeps the count while a scan is pending, which is already the case here;
    // without this reset, a scan started during another would go on showing the earlier count.
    data.libraryCount.reset();
    setData(data);
    qCDebug(lcCleanerTab) << "photo scan started";
    // The count is optional and runs beside the scan only to give the user a number while waiting.
    if (m_services.countAssets) {
        whenFinished(m_services.countAssets(), this, [this, request](const QFuture<int>& future) {
            const auto answer = cleanerAnswer::take(future);
            // The count may arrive after its scan has ended or been replaced. It is dropped then,
            // or a finished pane would show a number that belongs to scanning.
            if (request != m_scanRequest || !m_scanPending || !answer.value)
                return;
            PhotoPaneData data = m_data;
            data.libraryCount = *answer.value;
            setData(data);
        });
    }
    whenFinished(m_services.scanLibrary(), this, [this, request, then = std::move(then)](const QFuture<PhotoScanResult>& future) {
        // A scan older than a newer one writes nothing (what waited on it goes on).
        if (request != m_scanRequest) {
            if (then)
                then();
            return;
        }
        const auto answer = cleanerAnswer::take(future);
        // A failed scan gives an empty result, so the old lists are cleared rather than left
        // standing next to the failure message.
        const PhotoScanResult result = answer.value.value_or(PhotoScanResult{});
        m_scanPending = false;
        PhotoPaneData data = m_data;
        data.similarItems = result.similar;
        data.blurryItems = result.blurryOrDark;
        data.screenshotItems = result.screenshots;
        data.videoItems = result.largeVideos;
        data.livePhotoItems = result.livePhotos;
        // Set after a failure as well, so shown does not start another scan by itself; runScan has
        // to be called for a new try.
        data.hasScanned = true;
        if (!answer.value)
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The scan could not finish: %@"), {answer.failure}), PhotoMessageTone::failure);
        updateScanning(data);
        qCDebug(lcCleanerTab).noquote() << "photo scan finished:" << result.similar.size() << "similar," << result.blurryOrDark.size()
                                        << "blurry or dark," << result.screenshots.size() << "screenshots," << result.largeVideos.size()
                                        << "large videos," << result.livePhotos.size() << "live photos";
        setData(data);
        // Comes after setData, so the continuation's own copy of m_data holds the new lists and
        // its message is laid over them.
        if (then)
            then();
    });
}

// Picking the mode already on show does nothing, so the deck and its marks survive it. The new
// mode is stored before the load starts, because loadSwipeDeck copies m_data and sets the busy
// flag; the other order would write that flag back to its old value.
void PhotoPaneState::setMode(PhotoCleanerMode mode)
{
    if (mode == m_data.mode)
        return;
    PhotoPaneData data = m_data;
    data.mode = mode;
    setData(data);
    qCDebug(lcCleanerTab).noquote() << "photo mode:" << rawValue(mode);
    if (mode != PhotoCleanerMode::list)
        loadSwipeDeck(mode == PhotoCleanerMode::onThisDay);
}

// Fetches at most deckLimit cards. The former deck stays in place until the answer comes, and is
// then replaced together with its index, marks and history.
void PhotoPaneState::loadSwipeDeck(bool onThisDayOnly)
{
    if (!m_services.scanSwipeDeck)
        return;
    const quint64 request = m_deckRequest = ++m_serial;
    m_deckPending = true;
    PhotoPaneData data = m_data;
    updateScanning(data);
    setData(data);
    whenFinished(m_services.scanSwipeDeck(onThisDayOnly, deckLimit), this,
                 [this, request](const QFuture<QList<PhotoCleanupCandidate>>& future) {
                     // An overtaken load leaves m_deckPending alone, because the newer load is
                     // still under way and will clear it.
                     if (request != m_deckRequest)
                         return;
                     const auto answer = cleanerAnswer::take(future);
                     m_deckPending = false;
                     PhotoPaneData data = m_data;
                     data.swipeDeck = answer.value.value_or(QList<PhotoCleanupCandidate>{});
                     // Index, marks and history all refer to the deck being replaced. Old marks
                     // left here would be sent to the Trash by the next commit although their
                     // cards are no longer on show.
                     data.swipeIndex = 0;
                     data.swipeTrashedIDs.clear();
                     data.swipeHistory.clear();
                     updateScanning(data);
                     qCDebug(lcCleanerTab) << "photo deck loaded:" << data.swipeDeck.size() << "photos";
                     setData(data);
                 });
}

void PhotoPaneState::selectCategory(Category category)
{
    PhotoPaneData data = m_data;
    data.selectedCategory = category;
    qCDebug(lcCleanerTab).noquote() << "photo category:" << rawValue(category);
    setData(data);
}

// Flips the entry in the candidate's own category only; the same photo listed under another
// category keeps its tick. The entry is looked up by id in the current data, as the candidate
// passed in may come from an older drawing of the list.
void PhotoPaneState::toggleSelection(const PhotoCleanupCandidate& candidate)
{
    PhotoPaneData data = m_data;
    QList<PhotoCleanupCandidate>* list = listOf(data, candidate.category);
    const auto found = std::find_if(list->begin(), list->end(), [&](const PhotoCleanupCandidate& c) { return c.id == candidate.id; });
    if (found == list->end())
        return; // the lists were replaced meanwhile
    found->isSelected = !found->isSelected;
    qCDebug(lcCleanerTab).noquote() << "photo ticked:" << rawValue(candidate.category) << (found->isSelected ? "on" : "off");
    setData(data);
}

// ---- Smart Scan's actions ----

void PhotoPaneState::compressLargeVideo(const PhotoCleanupCandidate& candidate)
{
    // One encode at a time, since compressingVideoID and m_compression can each describe only one.
    if (!m_services.compressVideo || m_data.compressingVideoID || m_data.isDeleting)
        return;
    // Copied first, because the candidate may refer to an entry in a list that setData replaces
    // below, and the callback needs the id long after this call has returned.
    const QString id = candidate.id;
    // A fresh token for each encode, so that a cancel meant for an earlier one does not stop this
    // one.
    m_compression = CancellationToken();
    PhotoPaneData data = m_data;
    data.compressingVideoID = id;
    data.statusMessage.reset();
    setData(data);
    qCDebug(lcCleanerTab) << "photo compression started";
    whenFinished(m_services.compressVideo(id, m_compression), this,
                 [this, id](const QFuture<AIPhotoPurgerEngine::VideoCompressionResult>& future) {
                     using Result = AIPhotoPurgerEngine::VideoCompressionResult;
                     using Failure = AIPhotoPurgerEngine::VideoCompressionError;
                     PhotoPaneData data = m_data;
                     data.compressingVideoID.reset();
                     // The future is read by hand instead of through cleanerAnswer::take, because
                     // each kind of exception gets its own text and tone here. waitForFinished
                     // does not block on a finished future; it rethrows what the work threw.
                     try {
                         QFuture<Result> finished = future;
                         finished.waitForFinished();
                         // A future can finish without a result, and asking it for one would then
                         // be an error, so this case is turned into a failure message.
                         if (finished.resultCount() < 1)
                             throw Error(cleanerAnswer::unknownFailure());
                         const Result result = finished.result();
                         // Only this video leaves the list, without a new scan, so the other lists
                         // and ticks stay as they are. After a cancel or a failure the row
                         // remains.
                         data.videoItems.removeIf([&id](const PhotoCleanupCandidate& c) { return c.id == id; });
                         setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compressed with HEVC — saved %@."), {Format::bytes(result.savedBytes)}),
                                   PhotoMessageTone::success);
                     } catch (const CancellationError&) {
                         setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compression cancelled; the video is as it was.")),
                                   PhotoMessageTone::note);
                     } catch (const Failure& failure) {
                         // A video already as small as HEVC makes it is no failure.
                         setStatus(data, failure.description(),
                                   failure.kind() == Failure::Kind::noSpaceSaved ? PhotoMessageTone::note : PhotoMessageTone::failure);
                     } catch (const Error& error) {
                         setStatus(data, error.description(), PhotoMessageTone::failure);
                     } catch (...) {
                         setStatus(data, cleanerAnswer::unknownFailure(), PhotoMessageTone::failure);
                     }
                     setData(data);
                 });
}

// Only asks the encode to stop. compressingVideoID stays set until the callback has run, so no
// other encode can begin before this one has really ended.
void PhotoPaneState::cancelCompression()
{
    if (!m_data.compressingVideoID)
        return;
    qCDebug(lcCleanerTab) << "photo compression cancel asked";
    m_compression.cancel();
}

// The question may run an event loop in which the pane, and this object with it, is destroyed; the
// QPointer is checked before any member is touched again. Without an ask function nothing counts
// as confirmed and nothing is converted.
void PhotoPaneState::requestConvertLivePhotos()
{
    if (m_data.isDeleting || m_data.chosenLivePhotoIDs().isEmpty())
        return;
    const QPointer<PhotoPaneState> self(this);
    const bool confirmed = m_ask && m_ask(convertQuestion(m_data));
    if (self && confirmed)
        convertSelectedLivePhotos();
}

void PhotoPaneState::convertSelectedLivePhotos()
{
    // Read again rather than handed over by the question, and checked again, since this method can
    // also be called without it.
    const QStringList ids = m_data.chosenLivePhotoIDs();
    if (!m_services.convertLivePhotos || ids.isEmpty() || m_data.isDeleting)
        return;
    PhotoPaneData data = m_data;
    data.isDeleting = true;
    setData(data);
    whenFinished(m_services.convertLivePhotos(ids), this, [this](const QFuture<AIPhotoPurgerEngine::LivePhotoConversion>& future) {
        const auto answer = cleanerAnswer::take(future);
        if (!answer.value) {
            PhotoPaneData data = m_data;
            data.isDeleting = false;
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Conversion failed: %@"), {answer.failure}), PhotoMessageTone::failure);
            setData(data);
            return;
        }
        const AIPhotoPurgerEngine::LivePhotoConversion done = *answer.value;
        qCDebug(lcCleanerTab) << "live photos converted:" << done.convertedCount;
        // The lists are read again; the message and the busy flag follow the new scan.
        runScan([this, done] {
            PhotoPaneData data = m_data;
            data.isDeleting = false;
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Converted %@ Live Photos to Still — saved %@."),
                              {QString::number(done.convertedCount), Format::bytes(done.savedBytes)}),
                      PhotoMessageTone::success);
            setData(data);
        });
    });
}

// Works like requestConvertLivePhotos: nothing ticked means no question, and the QPointer covers
// the pane being closed while the question is open.
void PhotoPaneState::requestMoveToTrash()
{
    if (m_data.isDeleting || m_data.chosenNonLiveIDs().isEmpty())
        return;
    const QPointer<PhotoPaneState> self(this);
    const bool confirmed = m_ask && m_ask(moveQuestion(m_data));
    if (self && confirmed)
        moveSelectedToTrash();
}

void PhotoPaneState::moveSelectedToTrash()
{
    // Each file once, though it be ticked as a look-alike and as blurry: a
    // second move of a file already in the Trash would fail the whole move.
    const QStringList ids = m_data.chosenNonLiveIDs();
    if (!m_services.moveToTrash || ids.isEmpty() || m_data.isDeleting)
        return;
    PhotoPaneData data = m_data;
    data.isDeleting = true;
    setData(data);
    qCDebug(lcCleanerTab) << "photos to the Trash:" << ids.size();
    whenFinished(m_services.moveToTrash(ids), this, [this](const QFuture<int>& future) {
        const auto answer = cleanerAnswer::take(future);
        // A failed move skips the new scan, so the lists and ticks stay for another try.
        if (!answer.value) {
            PhotoPaneData data = m_data;
            data.isDeleting = false;
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleanup cancelled or failed: %@"), {answer.failure}), PhotoMessageTone::failure);
            setData(data);
            return;
        }
        const int moved = *answer.value;
        qCDebug(lcCleanerTab) << "photos moved to the Trash:" << moved;
        // isDeleting stays set until the new scan has ended. Until then the lists still hold the
        // ids just moved, and a second move would send them again.
        runScan([this, moved] {
            PhotoPaneData data = m_data;
            data.isDeleting = false;
            setStatus(data, kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Moved %n items to the Trash."), moved), PhotoMessageTone::success);
            setData(data);
        });
    });
}

// ---- The deck ----

void PhotoPaneState::recordSwipe(bool trash)
{
    if (m_data.isDeleting || !m_data.reviewing())
        return;
    PhotoPaneData data = m_data;
    const QString id = data.swipeDeck.at(data.swipeIndex).id;
    // Kept cards go into the history too, so that undo can step back over them.
    data.swipeHistory.append({id, trash});
    if (trash)
        data.swipeTrashedIDs.append(id);
    ++data.swipeIndex;
    qCDebug(lcCleanerTab).noquote() << "photo deck:" << (trash ? "marked for the Trash" : "kept") << data.swipeIndex << "of"
                                    << data.swipeDeck.size();
    setData(data);
}

// Takes back one decision, whichever way it went. Example: A trashed, B kept and C trashed stand
// at index 3 with the marks [A, C]; one undo gives index 2 and [A], and the next gives index 1
// with [A] unchanged, because B had no mark.
void PhotoPaneState::undoLastSwipe()
{
    if (m_data.isDeleting || m_data.swipeHistory.isEmpty())
        return;
    PhotoPaneData data = m_data;
    const QPair<QString, bool> last = data.swipeHistory.takeLast();
    if (last.second)
        data.swipeTrashedIDs.removeAll(last.first);
    data.swipeIndex = std::max(0, data.swipeIndex - 1);
    qCDebug(lcCleanerTab) << "photo deck: undone," << data.swipeIndex << "decided";
    setData(data);
}

// Held outside m_data and with a signal of its own, so a card following the pointer does not set
// off changed() at each step.
void PhotoPaneState::setDragOffset(QPointF offset)
{
    if (m_dragOffset == offset)
        return;
    m_dragOffset = offset;
    emit dragOffsetChanged();
}

void PhotoPaneState::releaseDrag(QPointF translation)
{
    if (m_data.isDeleting)
        return;
    // The condition asks whether there is a decision, not what it is: a drag to the right holds
    // false and still enters the branch, recording a kept card.
    if (const std::optional<bool> trash = decisionFor(translation.x()))
        recordSwipe(*trash);
    else
        qCDebug(lcCleanerTab) << "photo deck: drag released without a decision";
}

// Asks before the marked cards are moved, with the same check afterwards that this object still
// exists.
void PhotoPaneState::requestCommitSwipeTrash()
{
    if (m_data.isDeleting || m_data.swipeTrashedIDs.isEmpty())
        return;
    const QPointer<PhotoPaneState> self(this);
    const bool confirmed = m_ask && m_ask(commitQuestion(m_data));
    if (self && confirmed)
        commitSwipeTrash();
}

// Moves the marked cards and then edits the deck in place instead of loading it again, so the user
// goes on from the same card.
void PhotoPaneState::commitSwipeTrash()
{
    if (!m_services.moveToTrash || m_data.swipeTrashedIDs.isEmpty() || m_data.isDeleting)
        return;
    const QStringList sent = m_data.swipeTrashedIDs;
    PhotoPaneData data = m_data;
    data.isDeleting = true;
    setData(data);
    whenFinished(m_services.moveToTrash(sent), this, [this, sent](const QFuture<int>& future) {
        const auto answer = cleanerAnswer::take(future);
        PhotoPaneData data = m_data;
        data.isDeleting = false;
        if (!answer.value) {
            // Everything stays for another try.
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete cancelled or failed.")), PhotoMessageTone::failure);
            qCDebug(lcCleanerTab).noquote() << "photo deck commit failed:" << answer.failure;
            setData(data);
            return;
        }
        const QSet<QString> gone(sent.begin(), sent.end());
        const qsizetype before = data.swipeDeck.size();
        // Only cards of the deck shown now: a deck loaded meanwhile holds none of them.
        int removedBeforeIndex = 0;
        // Counts the removed cards that lie before the current one, by which the index must move
        // back. Example: in the deck A, B, C, D at index 3 with A and C sent, two are counted; the
        // deck becomes B, D and the index 1, which is still D. This has to run before the cards
        // are removed.
        for (int i = 0; i < data.swipeIndex && i < data.swipeDeck.size(); ++i)
            removedBeforeIndex += gone.contains(data.swipeDeck.at(i).id) ? 1 : 0;
        data.swipeDeck.removeIf([&gone](const PhotoCleanupCandidate& c) { return gone.contains(c.id); });
        data.swipeTrashedIDs.removeIf([&gone](const QString& id) { return gone.contains(id); });
        // The history still names cards that have left the deck, and undoing them would move the
        // index back past cards that are no longer there. Undo therefore reaches back only to the
        // last commit.
        data.swipeHistory.clear();
        data.swipeIndex = std::max(0, data.swipeIndex - removedBeforeIndex);
        setStatus(data, kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Moved %n photos to the Trash."), *answer.value), PhotoMessageTone::success);
        qCDebug(lcCleanerTab) << "photo deck committed:" << before - data.swipeDeck.size() << "cards removed";
        setData(data);
    });
}

// ---- The questions ----

CleanerQuestion PhotoPaneState::moveQuestion(const PhotoPaneData& data)
{
    QStringList lines;
    // Each line counts its own category, while the title and total count each file once. A 4 MB
    // photo ticked as similar and as blurry shows on both lines, yet adds one item and 4 MB to the
    // whole.
    for (Category category : {Category::similar, Category::blurryOrDark, Category::screenshot, Category::largeVideo}) {
        const Chosen chosen = chosenOf({data.items(category)});
        if (chosen.ids.isEmpty())
            continue;
        lines.append(QStringLiteral("• %1: %2 (%3)").arg(PhotoCleanupCandidate::localizedTitle(category), QString::number(chosen.ids.size()),
                                                         Format::bytes(chosen.bytes)));
    }
    const Chosen all = chosenOf({data.similarItems, data.blurryItems, data.screenshotItems, data.videoItems});
    CleanerQuestion question;
    question.title = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Move %n Items to the Trash?"), all.ids.size());
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "These ticked photos and videos move from your Pictures and Videos folders "
                                                      "to the Trash (%@ in all):"),
                         {Format::bytes(all.bytes)})
                       + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                       + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "You can restore them from the Trash until it is emptied."));
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash"));
    return question;
}

CleanerQuestion PhotoPaneState::convertQuestion(const PhotoPaneData& data)
{
    const Chosen chosen = chosenOf({data.livePhotoItems});
    CleanerQuestion question;
    question.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Convert %@ Live Photos to Still?"), {QString::number(chosen.ids.size())});
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The video part of each ticked Live Photo (%@ in all) moves to the Trash; "
                                                      "the photo stays where it is."),
                         {Format::bytes(chosen.bytes)});
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move Videos to Trash"));
    return question;
}

CleanerQuestion PhotoPaneState::commitQuestion(const PhotoPaneData& data)
{
    // The marks hold only ids, so the sizes are looked up in the deck; the set saves a search
    // through the marks for every card.
    const QSet<QString> marked(data.swipeTrashedIDs.begin(), data.swipeTrashedIDs.end());
    quint64 bytes = 0;
    for (const PhotoCleanupCandidate& card : data.swipeDeck)
        bytes += marked.contains(card.id) ? card.fileSizeBytes : 0;
    CleanerQuestion question;
    question.title = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Move %n Photos to the Trash?"), data.swipeTrashedIDs.size());
    question.message = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "The %n photos you swiped left (%@) move from your Pictures folder to the "
                                                         "Trash. The photos you kept stay."),
                          data.swipeTrashedIDs.size(), {Format::bytes(bytes)});
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash"));
    return question;
}

} // namespace quorvel
