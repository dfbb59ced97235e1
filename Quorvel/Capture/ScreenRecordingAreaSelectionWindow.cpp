/*
 * Lets the user drag out the part of a screen to record, over a frozen picture of that screen. The
 * view holds a drag in progress and a confirmed rectangle; selectionRect() picks between them, and
 * painting, button places and tool tips are all worked out from it. Changes to the selection go
 * through changeSelection(), which repaints what the old and the new one cover. The window
 * controller finds the recorder's display, takes the picture, shows the view and holds the
 * keyboard for Escape. On confirmation it closes the window first and hands over the area one turn
 * of the event loop later.
 */
#include "Quorvel/Capture/ScreenRecordingAreaSelectionWindow.h"

#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QCursor>
#include <QLoggingCategory>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

Q_LOGGING_CATEGORY(lcAreaPicker, "quorvel.app.recorder.picker")

namespace quorvel {
namespace {

const QColor pickerRed(255, 59, 48);
const QColor pickerGreen(52, 199, 89);
const QColor pickerCyan(50, 173, 230);
const QColor pickerSecondary(255, 255, 255, 128);

// These sizes are used by barSize(), by the button rectangles and by the painting, so the bar is
// laid out, clicked and drawn from the same numbers.
constexpr double barPadX = 12;
constexpr double barPadY = 7;
constexpr double barSpacing = 10;
constexpr double switchSize = 26;
constexpr double cancelSize = 24;

QFont startFont()
{
    return QuorvelFont::system(12, QFont::Bold);
}

QString startText()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start Recording"));
}

QSizeF startButtonSize()
{
    const QFontMetricsF metrics(startFont());
    // From left to right: 12 of padding, the 8 wide dot, a gap of 6, the text and 12 of padding.
    // paintEvent() repeats these numbers to place the dot and the text. A text 100 wide and 15
    // high gives 138 × 27; the height does not fall below 26.
    return {12 + 8 + 6 + metrics.horizontalAdvance(startText()) + 12, std::max(26.0, 6 + metrics.height() + 6)};
}

QSizeF barSize()
{
    const QSizeF start = startButtonSize();
    // The order is padding, start button, divider, microphone, system audio, divider, cancel,
    // padding. All but the start button add up to 152, so a start button of 138 × 27 gives a bar
    // of 290 × 41. The button rectangles step through the same order, so a new item has to be
    // added in both places.
    return {barPadX + start.width() + barSpacing + 1 + barSpacing + switchSize + barSpacing + switchSize + barSpacing + 1
                + barSpacing + cancelSize + barPadX,
            barPadY + std::max(start.height(), switchSize) + barPadY};
}

void drawCapsule(QPainter& p, const QRectF& r, const QColor& fill, const QColor& outline)
{
    // A fully transparent outline means no pen at all. The painter keeps the pen and brush set
    // here, so callers set their own before they draw on.
    p.setPen(outline.alpha() ? QPen(outline, 1) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

} // namespace

ScreenRecordingAreaSelectionView::ScreenRecordingAreaSelectionView(ScreenRecorderEngine& engine, QImage backdrop,
                                                                   QWidget* parent)
    : QWidget(parent), m_engine(engine), m_backdrop(std::move(backdrop))
{
    setObjectName(QStringLiteral("recordingAreaPicker"));
    // Without tracking, move events come only while a button is held, so plain hovering does not
    // reach the drag code.
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent() must cover the whole exposed region
    // itself; it does so with the picture or a plain grey.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_engine, &ScreenRecorderEngine::settingsChanged, this, [this] {
        // Only the bar shows the engine's settings, so only the bar is repainted, with a margin
        // for its edge and shadow.
        if (m_confirmed)
            update(barRect(*m_confirmed).toAlignedRect().adjusted(-12, -12, 12, 12));
    });
}

QRectF ScreenRecordingAreaSelectionView::spanned(QPointF from, QPointF to)
{
    // Works for a drag in any direction: from (300, 200) to (100, 260) gives the corner (100, 200)
    // and the size 200 × 60.
    return QRectF(QPointF(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                  QSizeF(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
}

std::optional<QRectF> ScreenRecordingAreaSelectionView::selectionRect() const
{
    // A drag under way hides the confirmed rectangle, which stays stored until the button is
    // released.
    if (m_dragStart && m_dragCurrent)
        return spanned(*m_dragStart, *m_dragCurrent);
    return m_confirmed;
}

QPointF ScreenRecordingAreaSelectionView::labelCentre(const QRectF& selection)
{
    // Sits 16 above the selection but no nearer than 20 to the top of the view: a selection from
    // 100 puts it at 84, one from 10 at 20, which is inside the selection.
    return {selection.center().x(), std::max(selection.top() - 16, 20.0)};
}

QPointF ScreenRecordingAreaSelectionView::barCentre(const QRectF& selection, double viewHeight)
{
    // Below the selection when more than 50 is free there, else above when its top lies past 40,
    // else in its middle. In a view 1080 high, a bottom edge at 900 gives 928; edges at 300 and
    // 1060 give 272; a selection of the whole screen gives 540.
    double y = selection.center().y();
    if (viewHeight > selection.bottom() + 50)
        y = selection.bottom() + 28;
    else if (selection.top() - 40 > 0)
        y = selection.top() - 28;
    return {selection.center().x(), y};
}

QString ScreenRecordingAreaSelectionView::sizeText(const QRectF& selection)
{
    // The fractions are cut off, not rounded: 640.9 shows as 640.
    return QStringLiteral("%1 × %2").arg(qint64(selection.width())).arg(qint64(selection.height()));
}

QRectF ScreenRecordingAreaSelectionView::barRect(const QRectF& selection) const
{
    const QSizeF size = barSize();
    const QPointF centre = barCentre(selection, height());
    // Kept on the screen when the selection touches its side.
    const double x = std::clamp(centre.x() - size.width() / 2, 8.0, std::max(8.0, width() - 8 - size.width()));
    return QRectF(x, centre.y() - size.height() / 2, size.width(), size.height());
}

QRectF ScreenRecordingAreaSelectionView::startButtonRect() const
{
    const std::optional<QRectF> selection = selectionRect();
    // An empty rectangle means that no bar is shown. The other three buttons are placed from this
    // one and turn empty with it, and an empty rectangle contains no point, so hidden buttons
    // cannot be hit.
    if (!selection || !showsChrome(*selection))
        return {};
    const QRectF bar = barRect(*selection);
    const QSizeF start = startButtonSize();
    return QRectF(bar.left() + barPadX, bar.center().y() - start.height() / 2, start.width(), start.height());
}

QRectF ScreenRecordingAreaSelectionView::microphoneButtonRect() const
{
    const QRectF start = startButtonRect();
    if (start.isEmpty())
        return {};
    // Skips the gap, the divider of 1 and the second gap, 21 in all.
    const double x = start.right() + barSpacing + 1 + barSpacing;
    return QRectF(x, start.center().y() - switchSize / 2, switchSize, switchSize);
}

QRectF ScreenRecordingAreaSelectionView::systemAudioButtonRect() const
{
    const QRectF mic = microphoneButtonRect();
    return mic.isEmpty() ? QRectF() : mic.translated(switchSize + barSpacing, 0);
}

QRectF ScreenRecordingAreaSelectionView::cancelButtonRect() const
{
    const QRectF speaker = systemAudioButtonRect();
    if (speaker.isEmpty())
        return {};
    // With a bar of 290 from x = 8 and a start button of 138, the buttons lie at 20 to 158, 179 to
    // 205, 215 to 241 and 262 to 286. The padding of 12 then ends at 298, the bar's right edge.
    const double x = speaker.right() + barSpacing + 1 + barSpacing;
    return QRectF(x, speaker.center().y() - cancelSize / 2, cancelSize, cancelSize);
}

QRect ScreenRecordingAreaSelectionView::chromeBounds(const std::optional<QRectF>& selection) const
{
    // The instruction card sits in the middle while nothing is selected.
    if (!selection || !showsHole(*selection))
        return QRect(width() / 2 - 200, height() / 2 - 90, 400, 180);
    QRectF bounds = selection->adjusted(-8, -8, 8, 8); // the frame's glow
    if (showsChrome(*selection)) {
        const QPointF label = labelCentre(*selection);
        // Fixed room for the size label, which is drawn as wide as its text. A larger font or a
        // longer text needs more room here, or traces of it stay behind while dragging.
        bounds |= QRectF(label.x() - 80, label.y() - 14, 160, 28);
        bounds |= barRect(*selection).adjusted(-12, -8, 12, 16); // its shadow
    }
    return bounds.toAlignedRect();
}

void ScreenRecordingAreaSelectionView::changeSelection(const std::function<void()>& change)
{
    // Only what the old and the new selection draw is painted again.
    const QRect before = chromeBounds(selectionRect());
    const bool hadCard = !selectionRect() || !showsHole(*selectionRect());
    change();
    const QRect after = chromeBounds(selectionRect());
    const bool hasCard = !selectionRect() || !showsHole(*selectionRect());
    QRegion dirty = QRegion(before) + QRegion(after);
    if (hadCard != hasCard)
        dirty += chromeBounds(std::nullopt);
    update(dirty);
}

void ScreenRecordingAreaSelectionView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Painting stays within the exposed region, so a drag does not redraw the whole picture of the
    // screen.
    p.setClipRegion(event->region());
    const QRect all = rect();
    if (!m_backdrop.isNull())
        p.drawImage(QRectF(all), m_backdrop);
    else
        p.fillRect(all, QColor(40, 40, 40));
    const std::optional<QRectF> selection = selectionRect();
    // The dimming covers the view except the selection, which therefore shows the picture at full
    // brightness.
    QRegion veil(all);
    if (selection && showsHole(*selection))
        veil -= QRegion(selection->toAlignedRect());
    // The veil needs a clip of its own; restoring brings back the event's clip for the frame, the
    // label and the bar.
    p.save();
    p.setClipRegion(veil.intersected(event->region()));
    p.fillRect(all, QColor(0, 0, 0, 102));
    p.restore();
    p.setRenderHint(QPainter::Antialiasing);

    if (!selection || !showsHole(*selection)) {
        // A drag that is still too small for a hole shows only the dimmed picture, without the
        // card or a frame.
        if (selection)
            return;
        // The instruction card.
        const QString title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Drag to select the recording area"));
        const QString hint = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Press Esc to cancel"));
        const QFont titleFont = QuorvelFont::system(14, QFont::DemiBold);
        const QFont hintFont = QuorvelFont::system(11, QFont::Normal);
        const double textWidth = std::max(QFontMetricsF(titleFont).horizontalAdvance(title),
                                          QFontMetricsF(hintFont).horizontalAdvance(hint));
        const double h = 20 + 32 + 8 + QFontMetricsF(titleFont).height() + 8 + QFontMetricsF(hintFont).height() + 20;
        const QRectF card(width() / 2.0 - (textWidth + 40) / 2, height() / 2.0 - h / 2, textWidth + 40, h);
        p.setPen(QPen(QColor(255, 255, 255, 51), 1));
        p.setBrush(QColor(0, 0, 0, 166));
        p.drawRoundedRect(card, 14, 14);
        double y = card.top() + 20;
        SymbolIcons::draw(p, QRectF(card.center().x() - 16, y, 32, 32), QStringLiteral("viewfinder"), 32, Qt::white);
        y += 32 + 8;
        p.setFont(titleFont);
        p.setPen(Qt::white);
        const double titleHeight = QFontMetricsF(titleFont).height();
        p.drawText(QRectF(card.left(), y, card.width(), titleHeight), Qt::AlignCenter, title);
        y += titleHeight + 8;
        p.setFont(hintFont);
        p.setPen(QColor(255, 255, 255, 179));
        p.drawText(QRectF(card.left(), y, card.width(), QFontMetricsF(hintFont).height()), Qt::AlignCenter, hint);
        return;
    }
    // A selection that has a hole but is too small for the frame, the label and the bar ends here.
    if (!showsChrome(*selection))
        return;

    // The red frame with its glow, inside the selection's edges.
    for (int glow = 3; glow >= 1; --glow) {
        // Pens of 8, 6 and 4 are laid over each other, so the faint red grows stronger towards the
        // line. The widest reaches 3 past the selection's edge, within the 8 that chromeBounds()
        // adds.
        p.setPen(QPen(QColor(255, 59, 48, 40), 2 + glow * 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(selection->adjusted(1, 1, -1, -1));
    }
    p.setPen(QPen(pickerRed, 2));
    p.drawRect(selection->adjusted(1, 1, -1, -1));

    // The size label.
    const QFont labelFont = QuorvelFont::system(11, QFont::Bold, QuorvelFont::Design::monospaced);
    const QString size = sizeText(*selection);
    const QFontMetricsF labelMetrics(labelFont);
    // 8 of padding at each side and 4 above and below the text.
    const QSizeF labelSize(labelMetrics.horizontalAdvance(size) + 16, labelMetrics.height() + 8);
    const QPointF labelAt = labelCentre(*selection);
    const QRectF label(labelAt.x() - labelSize.width() / 2, labelAt.y() - labelSize.height() / 2, labelSize.width(),
                       labelSize.height());
    drawCapsule(p, label, QColor(0, 0, 0, 191), QColor(255, 255, 255, 51));
    p.setFont(labelFont);
    p.setPen(Qt::white);
    p.drawText(label, Qt::AlignCenter, size);

    // The control bar.
    const QRectF bar = barRect(*selection);
    // Drawn before the bar and 4 lower, so only its lower edge shows; chromeBounds() leaves more
    // room below the bar for this.
    drawCapsule(p, bar.translated(0, 4), QColor(0, 0, 0, 60), QColor(0, 0, 0, 0)); // shadow
    drawCapsule(p, bar, QColor(0, 0, 0, 217), QColor(255, 255, 255, 51));
    const QRectF start = startButtonRect();
    drawCapsule(p, start, QColor(255, 59, 48, 217), QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(start.left() + 12, start.center().y() - 4, 8, 8));
    p.setFont(startFont());
    p.setPen(Qt::white);
    p.drawText(QRectF(start.left() + 12 + 8 + 6, start.top(), start.width() - 12 - 8 - 6 - 12, start.height()),
               Qt::AlignVCenter | Qt::AlignLeft, startText());
    const auto dividerAt = [&](double x) {
        p.setPen(QPen(QColor(255, 255, 255, 77), 1));
        p.drawLine(QPointF(x, bar.center().y() - 8), QPointF(x, bar.center().y() + 8));
    };
    // The divider has a place 1 wide between two gaps; the half puts the line in the middle of it.
    dividerAt(start.right() + barSpacing + 0.5);
    const QRectF mic = microphoneButtonRect();
    const QRectF speaker = systemAudioButtonRect();
    const QRectF cancel = cancelButtonRect();
    const auto circle = [&](const QRectF& r, const QString& symbol, const QColor& colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 31));
        p.drawEllipse(r);
        SymbolIcons::draw(p, QRectF(r.center().x() - 6, r.center().y() - 6, 12, 12), symbol, 11, colour);
    };
    // A source that cannot be recorded shows off, whatever the user chose.
    const bool micOn = m_engine.recordsMicrophone();
    const bool speakerOn = m_engine.recordsSystemAudio();
    circle(mic, micOn ? QStringLiteral("mic.fill") : QStringLiteral("mic.slash.fill"), micOn ? pickerGreen : pickerSecondary);
    circle(speaker, speakerOn ? QStringLiteral("speaker.wave.2.fill") : QStringLiteral("speaker.slash.fill"),
           speakerOn ? pickerCyan : pickerSecondary);
    dividerAt(speaker.right() + barSpacing + 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 31));
    p.drawEllipse(cancel);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = cancel.center();
    p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
    p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
}

QString ScreenRecordingAreaSelectionView::toolTipAt(QPointF at) const
{
    // When the source cannot be recorded, the tip gives the reason in place of the button's name.
    if (microphoneButtonRect().contains(at))
        return m_engine.microphoneUnavailableReason().value_or(
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone Audio")));
    if (systemAudioButtonRect().contains(at))
        return m_engine.systemAudioUnavailableReason().value_or(
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Audio (Speaker / Meeting)")));
    return {};
}

bool ScreenRecordingAreaSelectionView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Asks for a confirmed selection, so no tip appears during the first drag.
        const QString text = m_confirmed ? toolTipAt(help->pos()) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Reported as handled also when no tip is shown, so QWidget does not put up one of its
        // own.
        return true;
    }
    return QWidget::event(event);
}

void ScreenRecordingAreaSelectionView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit cancelled();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenRecordingAreaSelectionView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    // The buttons are tried first and each hit returns before m_pressAt is set, so a press on a
    // button cannot start a drag. A press anywhere else, even between the buttons of the bar, may
    // begin a new selection.
    if (m_confirmed) {
        if (startButtonRect().contains(at)) {
            emit confirmed(*m_confirmed);
            return;
        }
        if (microphoneButtonRect().contains(at)) {
            // An unavailable source is not switched; the reason shows at the pointer instead.
            // Otherwise the user's choice is flipped, and the bar is repainted when the engine
            // signals settingsChanged.
            if (const std::optional<QString>& why = m_engine.microphoneUnavailableReason())
                QToolTip::showText(event->globalPosition().toPoint(), *why, this);
            else
                m_engine.setCaptureMicrophone(!m_engine.captureMicrophone());
            return;
        }
        if (systemAudioButtonRect().contains(at)) {
            if (const std::optional<QString>& why = m_engine.systemAudioUnavailableReason())
                QToolTip::showText(event->globalPosition().toPoint(), *why, this);
            else
                m_engine.setCaptureSystemAudio(!m_engine.captureSystemAudio());
            return;
        }
        if (cancelButtonRect().contains(at)) {
            emit cancelled();
            return;
        }
    }
    // Only remembered here. The confirmed selection stays until the pointer moves, so a plain
    // click does not lose it.
    m_pressAt = at;
}

void ScreenRecordingAreaSelectionView::mouseMoveEvent(QMouseEvent* event)
{
    // Empty unless the left button went down outside the bar's buttons, so moves with another
    // button do nothing.
    if (!m_pressAt)
        return;
    const QPointF at = event->position();
    // A drag starts once the pointer moved at least one point.
    if (!m_dragStart && QLineF(*m_pressAt, at).length() < 1)
        return;
    changeSelection([&] {
        if (!m_dragStart)
            m_dragStart = *m_pressAt;
        m_dragCurrent = at;
    });
}

void ScreenRecordingAreaSelectionView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared before the early return, or a later move would start a drag from this old press.
    m_pressAt.reset();
    if (!m_dragStart)
        return; // a click without movement changes nothing
    changeSelection([&] {
        const QRectF dragged = spanned(*m_dragStart, event->position());
        // A drag that is not kept also drops the selection confirmed before it, and the
        // instruction card comes back.
        m_confirmed = isKept(dragged) ? std::optional<QRectF>(dragged) : std::nullopt;
        // Both ends are cleared after `dragged` was worked out from them; from then on
        // selectionRect() answers the confirmed rectangle.
        m_dragStart.reset();
        m_dragCurrent.reset();
    });
    if (m_confirmed) {
        // Read after the change, when the button has its new place. It serves the log only.
        const QPoint start = mapToGlobal(startButtonRect().center().toPoint());
        qCDebug(lcAreaPicker).noquote() << QStringLiteral("recording area selected: %1,%2 %3x%4, start at %5,%6")
                                               .arg(m_confirmed->x()).arg(m_confirmed->y())
                                               .arg(m_confirmed->width()).arg(m_confirmed->height())
                                               .arg(start.x()).arg(start.y());
    }
}

ScreenRecordingAreaSelectionWindowController::ScreenRecordingAreaSelectionWindowController(ScreenRecorderEngine& engine)
    : m_engine(engine)
{
}

ScreenRecordingAreaSelectionWindowController::~ScreenRecordingAreaSelectionWindowController()
{
    // Deleted directly, as the event loop may not run again to close it. The connections use the
    // window as their context and end with it, so none can call a controller that is gone.
    // Deleting null does nothing.
    delete m_window.data();
}

void ScreenRecordingAreaSelectionWindowController::show(std::function<void(QRectF area, quint32 displayID)> onConfirm,
                                                        std::function<void(const QString& why)> onUnavailable)
{
    // At most one picker is open: a second request replaces the first, whose callbacks are then
    // not called.
    dismiss();
    // The picker opens where the pointer is, with the primary screen and then the first one as
    // fallbacks.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen && !QGuiApplication::screens().isEmpty())
        screen = QGuiApplication::screens().first();
    if (!screen)
        return;
    // The recorder's display of this screen, matched by its output (else by
    // its pixels); an area drawn where no display can be recorded would only
    // fail at the start, so the picker says why instead.
    const ScreenRecorderEngine::ScreenDisplay display = m_engine.displayForScreen(qtRecorderScreen(*screen));
    if (!display.displayID) {
        qCWarning(lcAreaPicker).noquote() << "no recording area picker on" << screen->name() << ":" << display.failure;
        if (onUnavailable)
            onUnavailable(display.failure);
        return;
    }
    // Kept by value for the confirmation, so the area goes with the display it was drawn on
    // wherever the pointer is later.
    const quint32 displayID = *display.displayID;
    // What the bar's switches show: the sources as they are now.
    m_engine.refreshAvailableMicrophones();

    // Taken before the window exists, or the picker would be in its own picture.
    QImage backdrop = screen->grabWindow(0).toImage();
    // The window manager does not handle this window, so it can cover panels but is not given the
    // focus; grabKeyboard() makes up for that.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                            | Qt::X11BypassWindowManagerHint);
    window->setObjectName(QStringLiteral("recordingAreaPickerWindow"));
    // dismiss() only closes the window; this is what frees it together with the view.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    // Without margins the view fills the window, and the window fills the screen, so view
    // coordinates count from the screen's top-left corner, as the receiver of the area expects.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new ScreenRecordingAreaSelectionView(m_engine, std::move(backdrop), window);
    layout->addWidget(view);
    const QRect frame = screen->geometry();
    window->setGeometry(frame);
    m_window = window;
    m_view = view;
    QObject::connect(view, &ScreenRecordingAreaSelectionView::cancelled, window, [this] { dismiss(); });
    QObject::connect(view, &ScreenRecordingAreaSelectionView::confirmed, window,
                     [this, onConfirm, displayID](QRectF area) {
                         // The window is closed from within its own view's signal. That works
                         // because closing only schedules the deletion, so the view and the values
                         // captured here last until this call is over.
                         dismiss();
                         const QRectF clamped(std::max(0.0, area.x()), std::max(0.0, area.y()), area.width(),
                                              area.height());
                         // After the picker is gone, so it is not in the first frames.
                         QTimer::singleShot(0, [onConfirm, clamped, displayID] { onConfirm(clamped, displayID); });
                     });
    window->show();
    window->raise();
    window->activateWindow();
    view->setFocus();
    // One try now and up to 40 more, 25 ms apart: about a second for the window to appear.
    grabKeyboard(40);
    qCDebug(lcAreaPicker) << "recording area picker shown on" << screen->name() << "display" << displayID;
}

void ScreenRecordingAreaSelectionWindowController::grabKeyboard(int attemptsLeft)
{
    // Escape must reach the picker although the window manager never focuses
    // it; the grab succeeds only once the server has mapped the window.
    if (!m_window || m_grabbed)
        return;
    if (QWindow* handle = m_window->windowHandle()) {
        handle->requestActivate();
        // The grab is not even asked for until the window is exposed.
        m_grabbed = handle->isExposed() && handle->setKeyboardGrabEnabled(true);
        if (m_grabbed)
            qCDebug(lcAreaPicker) << "recording area picker holds the keyboard";
    }
    // The window is the timer's context, so its deletion cancels a retry still waiting. After the
    // last try the picker stays open without the grab.
    if (!m_grabbed && attemptsLeft > 0)
        QTimer::singleShot(25, m_window, [this, attemptsLeft] { grabKeyboard(attemptsLeft - 1); });
}

void ScreenRecordingAreaSelectionWindowController::dismiss()
{
    // Makes a second call harmless, as show() calls this whether or not a picker is open.
    if (!m_window)
        return;
    // The grab is given back while the window handle still exists, so the keyboard is free for
    // other programs before the window goes.
    if (QWindow* handle = m_window->windowHandle(); handle && m_grabbed)
        handle->setKeyboardGrabEnabled(false);
    // Reset for the next picker, whose grabKeyboard() would otherwise return at once.
    m_grabbed = false;
    m_window->close();
    qCDebug(lcAreaPicker) << "recording area picker closed";
    // Cleared at once because the window is deleted only later; until then it would still look
    // like an open picker.
    m_window = nullptr;
    m_view = nullptr;
}

} // namespace quorvel
