/*
 * Shows the sentinel's last detected leftover as a banner and hides itself when there is none. The
 * sentinel's change signal leads to refresh(), which discards the old plate and builds a new one
 * from the current finding. The two buttons change nothing here: they call the pane state, and the
 * banner follows only when the sentinel reports a change.
 */
#include "Quorvel/Cleaner/LeftoverBanner.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/OrphanHunterPaneState.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

LeftoverBanner::LeftoverBanner(TrashSentinelMonitor& sentinel, OrphanHunterPaneState& state, QWidget* parent)
    : QWidget(parent), m_sentinel(sentinel), m_state(state)
{
    setObjectName(QStringLiteral("leftoverBanner"));
    // The layout has to exist before the first refresh(), which fetches it back through layout().
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    connect(&m_sentinel, &TrashSentinelMonitor::lastDetectedLeftoverChanged, this, [this] { refresh(); });
    refresh();
}

void LeftoverBanner::refresh()
{
    // The cast holds because the constructor installs a QVBoxLayout on this widget.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    // Cleared before the check for a finding, so a hidden banner keeps no widgets from the
    // previous one.
    clearLayout(outer);
    const std::optional<TrashSentinelMonitor::DetectedLeftover>& found = m_sentinel.lastDetectedLeftover();
    // Visibility is set on every call, so a finding that arrives after an empty spell brings the
    // banner back.
    setVisible(found.has_value());
    if (!found)
        return;
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::indigo, 0.1, std::nullopt, 0, 10});
    auto* r = row(10, QMargins(8, 8, 8, 8));
    r->addWidget(new StorageSymbol(QStringLiteral("exclamationmark.triangle.fill"), 14, StorageHue::indigo), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Leftovers Found"), {found->appName}),
                                  CardStyle::caption(QFont::Bold), StorageHue::primary);
    title->setObjectName(QStringLiteral("bannerTitle"));
    texts->addWidget(title);
    // The item count picks the singular or plural form and fills %n, while the formatted size
    // fills %@.
    auto* detail = new StorageText(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%@ across %n items in your home folder"), found->itemCount,
                                            {Format::bytes(found->totalBytes)}),
                                   CardStyle::caption2(), StorageHue::secondary);
    detail->setObjectName(QStringLiteral("bannerDetail"));
    texts->addWidget(detail);
    // The stretch factor gives the texts the spare width and keeps both buttons at the right edge.
    r->addLayout(texts, 1);
    auto* clean = new StoragePlateButton(StoragePlateLook{StorageHue::indigo, 0.9, std::nullopt, 0, 6});
    clean->setObjectName(QStringLiteral("bannerClean"));
    clean->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean")));
    auto* cleanRow = row(0, QMargins(10, 4, 10, 4));
    cleanRow->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean")), CardStyle::caption(QFont::Bold),
                                        StorageHue::white));
    clean->setLayout(cleanRow);
    // Queued, because cleaning can change the finding, and the refresh() that follows would clear
    // away this button while its click is still being handled.
    connect(clean, &QAbstractButton::clicked, this, [this] { m_state.cleanDetectedLeftover(); }, Qt::QueuedConnection);
    r->addWidget(clean, 0, Qt::AlignVCenter);
    auto* dismiss = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, -1});
    dismiss->setObjectName(QStringLiteral("bannerDismiss"));
    // The button shows only a symbol, so this name is what assistive tools can read out.
    dismiss->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dismiss")));
    auto* dismissRow = row(0, QMargins(2, 2, 2, 2));
    dismissRow->addWidget(new StorageSymbol(QStringLiteral("xmark.circle.fill"), 12, StorageHue::secondary));
    dismiss->setLayout(dismissRow);
    // Queued for the same reason as Clean: dismissing the finding takes down the plate this button
    // sits on.
    connect(dismiss, &QAbstractButton::clicked, this, [this] { m_state.dismissDetectedLeftover(); }, Qt::QueuedConnection);
    r->addWidget(dismiss, 0, Qt::AlignVCenter);
    plate->setLayout(r);
    outer->addWidget(plate);
}

} // namespace quorvel
