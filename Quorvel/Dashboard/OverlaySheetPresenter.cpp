#include "Quorvel/Dashboard/OverlaySheetPresenter.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Foundation/PopoverDismissHold.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {
constexpr int sheetMargin = 12;
constexpr double sheetRadius = 12;
} // namespace

// Covers its window, follows its size, and holds the sheet in the middle.
// The overlay is a child of the window, above the themed root the sheet was
// opened from, so it carries that root's theme and colour scheme itself (and
// follows them while open): the plate, the sheet's own labels and any plain
// Qt widget in it draw with the screen's colours, never the defaults.
class OverlaySheetPresenter::Overlay : public QWidget {
public:
    Overlay(QWidget* from, QWidget* sheet, std::function<void()> onClosed, PopoverDismissGuard& guard)
        : QWidget(from->window())
        , m_from(from)
        , m_sheet(sheet)
        , m_wanted(sheet->minimumSize() == sheet->maximumSize() ? sheet->minimumSize() : sheet->sizeHint())
        , m_onClosed(std::move(onClosed))
        , m_hold(guard)
    {
        // A fixed-size sheet larger than the window is let shrink to it.
        m_sheet->setMinimumSize(0, 0);
        setAttribute(Qt::WA_DeleteOnClose);
        setFocusPolicy(Qt::StrongFocus);
        m_sheet->setParent(this);
        // After the sheet is a child: the change reaches its widgets too.
        takeEnvironment();
        parentWidget()->installEventFilter(this);
        m_from->installEventFilter(this);
        m_hold.setActive(true);
        follow();
        show();
        raise();
        m_sheet->show();
        m_sheet->setFocus(Qt::OtherFocusReason);
    }

    ~Overlay() override { finish(); }

    QWidget* sheet() const { return m_sheet; }

    // Runs the close action once and lets the overlay go.
    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_hold.setActive(false);
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        if (m_from)
            m_from->removeEventFilter(this);
        if (auto onClosed = std::move(m_onClosed))
            onClosed();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            follow();
        if (watched == m_from && event->type() == ViewEnvironment::changeEventType())
            takeEnvironment();
        return QWidget::eventFilter(watched, event);
    }

    bool event(QEvent* event) override
    {
        // Esc belongs to the sheet while it is up, before any shortcut of the
        // screen under it (a detail screen goes back on Esc).
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QWidget::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(0, 0, 0, 110));
        if (!m_sheet)
            return;
        const QuorvelTheme theme = ViewEnvironment::theme(this);
        const QRectF plate = QRectF(m_sheet->geometry());
        p.fillPath(paint::roundedRect(plate, sheetRadius), theme.surfaceRaised);
        p.strokePath(paint::innerBorder(plate, sheetRadius, 1.0), QPen(theme.hairline, 1.0));
    }

    void closeEvent(QCloseEvent* event) override
    {
        finish();
        QWidget::closeEvent(event);
    }

private:
    // The theme and scheme in force where the sheet was opened, and a palette
    // of that scheme's text colours on the theme's raised surface for widgets
    // that draw with the palette.
    void takeEnvironment()
    {
        if (!m_from)
            return;
        const ColorScheme scheme = ViewEnvironment::colorScheme(m_from);
        const QuorvelTheme theme = ViewEnvironment::theme(m_from);
        const SystemColors colors = SystemColors::forScheme(scheme);
        QPalette palette = this->palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, colors.primary);
        palette.setColor(QPalette::PlaceholderText, colors.secondary);
        palette.setColor(QPalette::Window, theme.surfaceRaised);
        palette.setColor(QPalette::Base, theme.surface);
        palette.setColor(QPalette::Button, theme.surface);
        setPalette(palette);
        ViewEnvironment::setTheme(this, theme);
        ViewEnvironment::setColorScheme(this, scheme);
        ViewEnvironment::setCardPresentation(this, ViewEnvironment::cardPresentation(m_from));
    }

    void follow()
    {
        if (!parentWidget() || !m_sheet)
            return;
        setGeometry(parentWidget()->rect());
        const QSize room = (size() - QSize(2 * sheetMargin, 2 * sheetMargin)).expandedTo(QSize(0, 0));
        QRect box(QPoint(0, 0), m_wanted.boundedTo(room));
        box.moveCenter(rect().center());
        m_sheet->setGeometry(box);
    }

    QPointer<QWidget> m_from;
    QPointer<QWidget> m_sheet;
    QSize m_wanted;
    std::function<void()> m_onClosed;
    PopoverDismissHold m_hold;
    bool m_finished = false;
};

OverlaySheetPresenter::OverlaySheetPresenter(PopoverDismissGuard& guard)
    : m_guard(guard)
{
}

OverlaySheetPresenter::~OverlaySheetPresenter()
{
    for (const QPointer<Overlay>& overlay : std::as_const(m_overlays))
        if (overlay)
            overlay->finish();
}

void OverlaySheetPresenter::present(QWidget* from, QWidget* sheet, std::function<void()> onClosed)
{
    QWidget* window = from ? from->window() : nullptr;
    if (!window || !sheet) {
        delete sheet;
        if (onClosed)
            onClosed();
        return;
    }
    m_overlays.removeAll(nullptr);
    m_overlays.append(new Overlay(from, sheet, std::move(onClosed), m_guard));
}

void OverlaySheetPresenter::dismiss(QWidget* sheet)
{
    for (const QPointer<Overlay>& overlay : std::as_const(m_overlays))
        if (overlay && overlay->sheet() == sheet)
            overlay->close();
}

QList<QWidget*> OverlaySheetPresenter::shownSheets() const
{
    QList<QWidget*> out;
    for (const QPointer<Overlay>& overlay : m_overlays)
        if (overlay && overlay->sheet() && overlay->isVisible())
            out.append(overlay->sheet());
    return out;
}

} // namespace quorvel
