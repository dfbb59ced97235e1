#pragma once

#include "Quorvel/Cleaner/PhotoPaneState.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class PhotoSwipeCard;
class PhotoThumbnails;

// The cleaner's photos section over the Pictures and Videos folders. Top to
// bottom: without a readable folder the access card (which names the
// folders looked in); else the summary card (the ticked size, the counts,
// the refresh button and, while scanning, the spinning ring with the number
// of photos and videos looked through), the mode picker and the mode's
// content: Smart Scan's category chips, candidate rows and action bar, or the
// swipe deck with its card, buttons, counter, end panel and commit button;
// below everything the status row (a failure in orange with the warning
// symbol). Made fresh each time the section is shown, with a state of its own.
class PhotoCleanerView : public QWidget {
    Q_OBJECT
public:
    PhotoCleanerView(PhotoPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QWidget* parent = nullptr);
    ~PhotoCleanerView() override;

    PhotoPaneState& state() { return *m_state; }
    PhotoSwipeCard* card() const { return m_card; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    QWidget* makeAccessCard();
    QWidget* makeSummaryCard();
    QWidget* makeModePicker();
    void fillSmartScan(QVBoxLayout* into);
    QWidget* makeCandidateRow(const PhotoCleanupCandidate& candidate);
    void fillDeck(QVBoxLayout* above, QVBoxLayout* below);
    QWidget* makeStatusRow();

    PhotoPaneState* m_state = nullptr;
    PhotoThumbnails* m_thumbnails = nullptr;
    QVBoxLayout* m_topSlot = nullptr;
    QVBoxLayout* m_aboveCard = nullptr;
    PhotoSwipeCard* m_card = nullptr;
    QVBoxLayout* m_belowCard = nullptr;
    QPointer<QScrollArea> m_list;
    // Where the list was scrolled to, kept while the same category is redrawn.
    int m_listScroll = 0;
    std::optional<PhotoCleanupCandidate::Category> m_listCategory;
};

} // namespace quorvel
