#pragma once

#include <QWidget>

#include <functional>

namespace quorvel {

// Shows a sheet (a configuration form, a history viewer) over the window a
// view lives in, the way a card opens one from the popover.
class SheetPresenter {
public:
    virtual ~SheetPresenter() = default;

    // Shows `sheet` (taking ownership) over the window of `from`, at the
    // sheet's own fixed or hinted size; `onClosed` runs once when it closes,
    // however it closes.
    virtual void present(QWidget* from, QWidget* sheet, std::function<void()> onClosed = {}) = 0;
    // Closes the sheet (a no-op for one that is not shown).
    virtual void dismiss(QWidget* sheet) = 0;
};

} // namespace quorvel
