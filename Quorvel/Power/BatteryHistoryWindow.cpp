#include "Quorvel/Power/BatteryHistoryWindow.h"

#include "Quorvel/Power/BatteryHistoryViewer.h"

#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace quorvel {

BatteryHistoryWindow::BatteryHistoryWindow(BatteryHistoryViewer* viewer, ColorSchemeSource& scheme, PopoverDismissGuard& guard,
                                           QWidget* parent)
    : QDialog(parent), m_viewer(viewer), m_guard(guard)
{
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery History")));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QuorvelThemedRoot(scheme, viewer));
    setMinimumSize(640, 540);
    resize(680, 720);
    connect(viewer, &BatteryHistoryViewer::closeRequested, this, &QDialog::close);
}

BatteryHistoryWindow::~BatteryHistoryWindow()
{
    if (m_holding)
        m_guard.release();
}

void BatteryHistoryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_holding) {
        m_holding = true;
        m_guard.retain();
    }
}

void BatteryHistoryWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // A minimized window is still open; only a real hide lets the popover go.
    if (!event->spontaneous() && m_holding) {
        m_holding = false;
        m_guard.release();
    }
}

} // namespace quorvel
