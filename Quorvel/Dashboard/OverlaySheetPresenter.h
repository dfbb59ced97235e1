#pragma once

#include "Quorvel/Parts/SheetPresenter.h"

#include <QPointer>

namespace quorvel {

class PopoverDismissGuard;

// Sheets drawn inside the window they are opened from: a dimming scrim over
// the whole window and the sheet centred on a raised rounded plate, kept
// within the window. Escape closes the top sheet. While a sheet is up the
// popover's dismissal guard is held, so the popover stays open under it.
class OverlaySheetPresenter : public SheetPresenter {
public:
    explicit OverlaySheetPresenter(PopoverDismissGuard& guard);
    ~OverlaySheetPresenter() override;

    void present(QWidget* from, QWidget* sheet, std::function<void()> onClosed = {}) override;
    void dismiss(QWidget* sheet) override;

    // The sheets shown now, oldest first.
    QList<QWidget*> shownSheets() const;

private:
    class Overlay;
    PopoverDismissGuard& m_guard;
    QList<QPointer<Overlay>> m_overlays;
};

} // namespace quorvel
