/*
 * Hosts the history viewer in a non-modal dialog and finds it a place beside another rectangle.
 * build() makes the themed content and is run again by the language follower, replacing the
 * earlier content. showClearOf() measures the screen and the window frame, leaves the geometry to
 * the static placeClearOf(), and then shows the window.
 */
#include "Quorvel/Power/BatteryHistoryWindow.h"

#include "Quorvel/Power/BatteryHistoryViewer.h"
#include "Quorvel/Parts/LanguageFollower.h"

#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

BatteryHistoryWindow::BatteryHistoryWindow(std::function<BatteryHistoryViewer*()> makeViewer, ColorSchemeSource& scheme,
                                           QWidget* parent)
    : QDialog(parent), m_makeViewer(std::move(makeViewer)), m_scheme(scheme)
{
    // Closing destroys the object, so it has to be created with new, and pointers to it are
    // invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setMinimumSize(640, 540);
    resize(680, 720);
    build();
    new LanguageFollower(*this, [this] { build(); });
}

// Runs at construction, when there is no old root, and on each language change. Pointers obtained
// from viewer() before a rebuild must not be kept, as the old content is deleted.
void BatteryHistoryWindow::build()
{
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery History")));
    QWidget* old = m_root;
    m_viewer = m_makeViewer();
    m_root = new QuorvelThemedRoot(m_scheme, m_viewer);
    layout()->addWidget(m_root);
    connect(m_viewer, &BatteryHistoryViewer::closeRequested, this, &QDialog::close);
    if (old) {
        old->hide();
        // Deferred to the event loop, so code of the old widgets that is still running can return
        // first.
        old->deleteLater();
    }
}

// With a 1920x1080 area at the origin and a 400x600 rectangle to avoid at (1500, 40), the left
// room ends at 1491. A 680x720 window with minimum 640x540 goes to (812, 40), leaving columns 1492
// to 1499 free; the other sides are too small.
std::optional<QRect> BatteryHistoryWindow::placeClearOf(const QSize& size, const QSize& minimum, const QRect& avoid,
                                                        const QRect& available)
{
    // The room on each side of `avoid`, across the whole available area.
    const QRect sides[] = {
        QRect(QPoint(available.left(), available.top()), QPoint(avoid.left() - clearance - 1, available.bottom())),
        QRect(QPoint(avoid.right() + clearance + 1, available.top()), QPoint(available.right(), available.bottom())),
        QRect(QPoint(available.left(), avoid.bottom() + clearance + 1), QPoint(available.right(), available.bottom())),
        QRect(QPoint(available.left(), available.top()), QPoint(available.right(), avoid.top() - clearance - 1)),
    };
    std::optional<QRect> best;
    for (int side = 0; side < 4; ++side) {
        const QRect room = sides[side].intersected(available);
        if (room.width() < minimum.width() || room.height() < minimum.height())
            continue;
        // The room holds the minimum here, so the fitted size never exceeds the room. The clamps
        // below depend on that, since their upper bound must not fall under the lower one.
        const QSize fitted = size.boundedTo(room.size()).expandedTo(minimum);
        QRect placed(QPoint(), fitted);
        if (side < 2) {
            // Left or right: against the avoided rectangle, its top level with it.
            placed.moveLeft(side == 0 ? room.right() - fitted.width() + 1 : room.left());
            placed.moveTop(std::clamp(avoid.top(), room.top(), room.bottom() - fitted.height() + 1));
        } else {
            // Below or above: against it, centred on it.
            placed.moveTop(side == 2 ? room.top() : room.bottom() - fitted.height() + 1);
            const int left = avoid.center().x() - fitted.width() / 2;
            placed.moveLeft(std::clamp(left, room.left(), room.right() - fitted.width() + 1));
        }
        const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
        // The comparison is strict, so on equal areas the earlier side wins, in the order left,
        // right, below, above.
        if (!best || area(placed) > area(*best))
            best = placed;
    }
    return best;
}

void BatteryHistoryWindow::showClearOf(const std::optional<QRect>& avoid, const std::function<void()>& closeAvoided)
{
    if (avoid) {
        const QScreen* screen = QGuiApplication::screenAt(avoid->center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // Without any screen the area is empty, no side fits, and the closeAvoided branch is
        // taken.
        const QRect available = screen ? screen->availableGeometry() : QRect();
        // The frame's decorations are known once it has been shown; move()
        // places the frame, resize() sizes what is inside it.
        const QSize decorations = frameGeometry().size() - size();
        // The frame is what must stay clear, so the decorations are added to both sizes for the
        // search and taken off again before resize().
        if (const auto placed = placeClearOf(size() + decorations, minimumSize() + decorations, *avoid, available)) {
            resize(placed->size() - decorations);
            move(placed->topLeft());
        } else if (closeAvoided) {
            closeAvoided();
        }
    }
    show();
    raise();
    activateWindow();
}

} // namespace quorvel
