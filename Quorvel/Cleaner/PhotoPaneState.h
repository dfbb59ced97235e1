#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/AIPhotoPurgerEngine.h"
#include "QuorvelKit/Cleaner/PhotoCleanupCandidate.h"
#include "QuorvelKit/Foundation/CancellationToken.h"
#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Platform/PhotoLibrary.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

// The photo cleaner's three modes, in the order of its picker; the raw value
// is the segment's label.
enum class PhotoCleanerMode { list, swipe, onThisDay };

template <>
struct EnumTraits<PhotoCleanerMode> {
    static constexpr std::array<EnumCase<PhotoCleanerMode>, 3> cases{{
        {PhotoCleanerMode::list, "Smart Scan", QT_TRANSLATE_NOOP("Quorvel", "Smart Scan")},
        {PhotoCleanerMode::swipe, "Swipe", QT_TRANSLATE_NOOP("Quorvel", "Swipe")},
        {PhotoCleanerMode::onThisDay, "On This Day", QT_TRANSLATE_NOOP("Quorvel", "On This Day")},
    }};
};

// What the photo cleaner calls, each answering a future taken back on the
// main thread. The library behind them (the Pictures and Videos folders) is
// used from the engine's executor only.
struct PhotoPaneServices {
    std::function<QFuture<PhotoAuthorizationStatus>()> authorizationStatus;
    std::function<QFuture<PhotoAuthorizationStatus>()> requestAuthorization;
    // How many photos and videos a scan is about to look through.
    std::function<QFuture<int>()> countAssets;
    std::function<QFuture<PhotoScanResult>()> scanLibrary;
    std::function<QFuture<QList<PhotoCleanupCandidate>>(bool onThisDayOnly, int limit)> scanSwipeDeck;
    std::function<QFuture<AIPhotoPurgerEngine::VideoCompressionResult>(const QString& id, CancellationToken cancellation)>
        compressVideo;
    std::function<QFuture<AIPhotoPurgerEngine::LivePhotoConversion>(const QStringList& ids)> convertLivePhotos;
    // Moves the assets' files to the Trash; answers how many were found.
    std::function<QFuture<int>(const QStringList& ids)> moveToTrash;
    std::function<QFuture<QImage>(const QString& id, QSize target)> thumbnail;
    // The folders the library reads, named when none of them can be.
    QStringList folders;
    // Written "~" in the folders shown.
    QString homeFolder;
    // Which package to install, told in place of the library while the
    // module that reads it is not installed; empty once it is.
    std::function<QString()> notInstalled;

    // Every call on the engine `engine` answers (made on the first call), which outlives the services.
    static PhotoPaneServices over(std::function<AIPhotoPurgerEngine&()> engine, QStringList folders, QString homeFolder);
};

// How a status message reads: done (green tick), a plain note (an encode
// that saved nothing, a cancelled one), or not done (orange warning).
enum class PhotoMessageTone { success, note, failure };

// The photo cleaner's state, as the pane shows it.
struct PhotoPaneData {
    using Category = PhotoCleanupCandidate::Category;

    PhotoAuthorizationStatus authStatus = PhotoAuthorizationStatus::notDetermined;
    // A library scan or a deck load runs.
    bool isScanning = false;
    bool hasScanned = false;
    // The photos and videos the running scan looks through, once counted.
    std::optional<int> libraryCount;
    PhotoCleanerMode mode = PhotoCleanerMode::list;
    Category selectedCategory = Category::similar;
    QList<PhotoCleanupCandidate> similarItems;
    QList<PhotoCleanupCandidate> blurryItems;
    QList<PhotoCleanupCandidate> screenshotItems;
    QList<PhotoCleanupCandidate> videoItems;
    QList<PhotoCleanupCandidate> livePhotoItems;
    // The review deck: the card shown is at `swipeIndex`, every card before
    // it decided; `swipeHistory` holds (id, marked for the Trash), newest last.
    QList<PhotoCleanupCandidate> swipeDeck;
    int swipeIndex = 0;
    QStringList swipeTrashedIDs;
    QList<QPair<QString, bool>> swipeHistory;
    std::optional<QString> compressingVideoID;
    // A conversion, a move or the deck's commit runs.
    bool isDeleting = false;
    std::optional<QString> statusMessage;
    PhotoMessageTone statusTone = PhotoMessageTone::success;

    bool operator==(const PhotoPaneData&) const = default;

    bool hasAccess() const;
    const QList<PhotoCleanupCandidate>& items(Category category) const;
    // The look-alikes, blurry or dark photos, screenshots and large videos, in this order.
    QList<PhotoCleanupCandidate> nonLiveItems() const;
    // Ticks over all five lists.
    int selectedCount() const;
    // What the ticked items take on disk, each file once (a photo can be a
    // look-alike and blurry at once).
    quint64 selectedBytes() const;
    // The ticked look-alikes, blurry photos, screenshots and videos, each once, in list order.
    QStringList chosenNonLiveIDs() const;
    QStringList chosenLivePhotoIDs() const;
    bool reviewing() const { return swipeIndex < swipeDeck.size(); }

    // Texts in the current language.
    QString summaryTitle() const;
    QString summarySubtitle() const;
    QString chipText(Category category) const;
    // The deck's line under its buttons, while reviewing.
    QString counterText() const;
    // The end panel's text, once every card is decided or the deck is empty.
    QString endText() const;
};

// The photo cleaner's state and actions, made fresh with its pane (leaving
// the section discards it). Main thread. Every engine answer is taken back
// with whenFinished on this object; of the library scans, and of the deck
// loads, only the newest request's answer is shown. The Trash, a
// conversion and the deck's commit ask first, naming what goes.
class PhotoPaneState : public QObject {
    Q_OBJECT
public:
    using Category = PhotoCleanupCandidate::Category;

    // The deck loads at most this many photos.
    static constexpr int deckLimit = 80;
    // A drag decides beyond this many points either way (strictly); the
    // stamps show beyond `stampPoints`.
    static constexpr double decisionPoints = 90;
    static constexpr double stampPoints = 30;

    enum class Stamp { none, keep, trash };
    // What releasing a drag `width` points across decides: keep (false),
    // the Trash (true), or nothing.
    static std::optional<bool> decisionFor(double width);
    static Stamp stampFor(double width);

    PhotoPaneState(PhotoPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QObject* parent = nullptr);
    ~PhotoPaneState() override;

    const PhotoPaneData& data() const { return m_data; }
    const PhotoPaneServices& services() const { return m_services; }
    // The deck card's drag translation; zero at rest.
    QPointF dragOffset() const { return m_dragOffset; }

    // Each time the pane is shown: reads the access, and scans once it has it.
    void shown();
    // Scans the library and replaces the five lists; `then` runs once this scan has ended.
    void runScan(std::function<void()> then = {});
    // Reads the access again (nothing is asked of the user here) and scans when granted.
    void requestAccess();
    // A change into Swipe or On This Day loads a fresh deck; into Smart Scan nothing.
    void setMode(PhotoCleanerMode mode);
    void loadSwipeDeck(bool onThisDayOnly);

    // Smart Scan.
    void selectCategory(Category category);
    // Flips the tick of the candidate's entry in its own category's list; nothing when it is gone.
    void toggleSelection(const PhotoCleanupCandidate& candidate);
    void compressLargeVideo(const PhotoCleanupCandidate& candidate);
    // Stops the running encode; the video stays as it was.
    void cancelCompression();
    // Asks, naming the count and what is saved, then converts the ticked Live Photos.
    void requestConvertLivePhotos();
    void convertSelectedLivePhotos();
    // Asks, naming each category's count and size, then moves every ticked
    // look-alike, blurry photo, screenshot and video to the Trash.
    void requestMoveToTrash();
    void moveSelectedToTrash();

    // The deck. Decisions, undo and drags wait while a commit runs.
    void recordSwipe(bool trash);
    void undoLastSwipe();
    void setDragOffset(QPointF offset);
    // The end of a drag at `translation`: decides, then the card springs back (the view animates it).
    void releaseDrag(QPointF translation);
    // Asks, naming the count and size of the marked photos, then moves them to the Trash.
    void requestCommitSwipeTrash();
    void commitSwipeTrash();

    // The questions, as texts in the current language.
    static CleanerQuestion moveQuestion(const PhotoPaneData& data);
    static CleanerQuestion convertQuestion(const PhotoPaneData& data);
    static CleanerQuestion commitQuestion(const PhotoPaneData& data);

signals:
    void changed();
    void dragOffsetChanged();

private:
    void setData(const PhotoPaneData& data);
    void setStatus(PhotoPaneData& data, const QString& message, PhotoMessageTone tone);
    void updateScanning(PhotoPaneData& data) const;

    PhotoPaneServices m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    PhotoPaneData m_data;
    QPointF m_dragOffset;
    CancellationToken m_compression;

    // Request numbers: the newest scan writes the lists, the newest deck load the deck.
    quint64 m_serial = 0;
    quint64 m_scanRequest = 0, m_deckRequest = 0, m_statusRequest = 0;
    bool m_scanPending = false, m_deckPending = false;
};

} // namespace quorvel
