/*
 * Drives one pinned picture: it owns the image, the view state and the panel, and turns user
 * commands into changes of them. Commands that alter size go through setFrame(), which moves the
 * panel at once or by an animation, while rotation, mirroring and opacity only change the state.
 * Scale is tied to the frame both ways: showScale() derives a frame from a scale, and
 * syncScaleToWindow() derives the scale from the frame. Clipboard, editor, text recognition and
 * click-through support come from hooks in the environment, which are tested for presence before
 * they are called.
 */
#include "Quorvel/Capture/PinnedScreenshotWindowController.h"

#include "Quorvel/Capture/PinGeometry.h"
#include "Quorvel/Capture/PinnedScreenshotPanel.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QWindow>

#include <cmath>

Q_LOGGING_CATEGORY(lcPins, "quorvel.app.pins")

namespace quorvel {
namespace {

// Translates the pattern first and only then fills in the number, so the translated text has to
// keep the literal "%lld". If it is missing, the text is returned without a number.
QString pinPercentText(const char* pattern, double value)
{
    QString text = kit::tr(pattern);
    const qsizetype at = text.indexOf(QLatin1String("%lld"));
    if (at >= 0)
        text.replace(at, 4, QString::number(PinGeometry::percent(value)));
    return text;
}

QRect pinFrame(const QRectF& frame)
{
    return QRect(QPoint(qRound(frame.x()), qRound(frame.y())),
                 QSize(int(std::ceil(frame.width() - 1e-9)), int(std::ceil(frame.height() - 1e-9))));
}

} // namespace

// The state is built from m_image because the argument has already been moved from, so m_image
// must be initialised before m_state. The panel comes last, as it receives this controller with
// its state already in place.
PinnedScreenshotWindowController::PinnedScreenshotWindowController(QImage picture, int cascadeIndex,
                                                                   const std::optional<QRect>& visibleArea,
                                                                   PinEnvironment& environment, QObject* parent)
    : QObject(parent), m_environment(environment), m_image(std::move(picture)),
      m_state(std::make_unique<PinViewState>(m_image, environment.schedule))
{
    const QSizeF size = PinGeometry::contentSize(QSizeF(m_image.size()));
    const std::optional<QRectF> area = visibleArea ? std::optional<QRectF>(QRectF(*visibleArea)) : std::nullopt;
    const QRect frame = pinFrame(QRectF(PinGeometry::cascadeOrigin(area, size, cascadeIndex), size));
    m_panel = std::make_unique<PinnedScreenshotPanel>(*this);
    m_panel->setGeometry(frame);
}

PinnedScreenshotWindowController::~PinnedScreenshotWindowController()
{
    if (m_frameAnimation)
        m_frameAnimation->stop();
    // The panel goes first: its view reads the state.
    m_panel.reset();
}

// While an animation runs, the panel's geometry is only a step on the way, so the target is
// returned instead. A pin growing from 200 to 400 wide reports 400 from the start, and later
// calculations build on that.
QRect PinnedScreenshotWindowController::frame() const
{
    if (m_frameAnimation && m_frameAnimation->state() == QAbstractAnimation::Running)
        return m_frame;
    return m_panel->geometry();
}

void PinnedScreenshotWindowController::show()
{
    if (m_environment.keepOnAllWorkspaces)
        m_environment.keepOnAllWorkspaces(m_panel.get());
    m_panel->show();
    m_panel->raise();
    const QRect shown = m_panel->geometry();
    qCDebug(lcPins).nospace() << "pin opened: " << m_image.width() << "x" << m_image.height() << " at " << shown.x()
                              << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

void PinnedScreenshotWindowController::close()
{
    if (m_panel)
        m_panel->close();
}

void PinnedScreenshotWindowController::windowWillClose()
{
    // The callback runs at most once, however often closing is reported.
    if (m_closed)
        return;
    m_closed = true;
    qCDebug(lcPins) << "pin closed";
    if (onClose) {
        // A local copy keeps the callable alive during the call, even if the callback clears
        // onClose or destroys this controller. For the same reason no member is touched after it.
        const std::function<void()> closed = onClose;
        closed();
    }
}

// Finishes any running animation first, so two never move the panel together. frameChanged is
// emitted as soon as an animation starts, not when it ends; listeners that call frame() then
// already get the target.
void PinnedScreenshotWindowController::setFrame(const QRect& frame, bool animated)
{
    settleFrame();
    if (animated && m_environment.animationMs > 0 && m_panel->isVisible()) {
        m_frame = frame;
        auto* animation = new QPropertyAnimation(m_panel.get(), "geometry", this);
        animation->setDuration(m_environment.animationMs);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setStartValue(m_panel->geometry());
        animation->setEndValue(frame);
        m_frameAnimation = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        m_panel->setGeometry(frame);
    }
    emit frameChanged();
}

void PinnedScreenshotWindowController::setFrameNow(const QRect& frame)
{
    setFrame(frame, false);
}

void PinnedScreenshotWindowController::settleFrame()
{
    if (!m_frameAnimation || m_frameAnimation->state() != QAbstractAnimation::Running)
        return;
    // Stopping leaves the panel at an intermediate geometry, so the target has to be applied by
    // hand.
    m_frameAnimation->stop();
    m_panel->setGeometry(m_frame);
}

void PinnedScreenshotWindowController::setScale(double scale, bool animated)
{
    if (!m_panel || m_image.width() <= 0 || m_image.height() <= 0)
        return;
    showScale(PinGeometry::clampScale(scale), animated);
}

// Shared end of setScale() and scaleBy(). It applies the scale as given, so limiting it is up to
// the caller.
void PinnedScreenshotWindowController::showScale(double clamped, bool animated)
{
    m_state->setZoomScale(clamped);
    settleFrame();
    setFrame(pinFrame(PinGeometry::scaledFrame(QRectF(frame()), QSizeF(m_image.size()), clamped)), animated);
    m_state->showToast(pinPercentText(QT_TRANSLATE_NOOP("Quorvel", "Zoom: %lld%"), clamped));
}

void PinnedScreenshotWindowController::scaleBy(double factor)
{
    if (!m_panel || m_image.width() <= 0 || m_image.height() <= 0)
        return;
    settleFrame();
    // The step starts from the scale measured on the frame, not the stored zoom: a 400 pixel wide
    // picture in a 200 wide frame starts at 0.5. There is no animation, so repeated steps take
    // effect at once.
    showScale(PinGeometry::stepScale(QSizeF(m_image.size()), double(frame().width()) / m_image.width(), factor), false);
}

void PinnedScreenshotWindowController::syncScaleToWindow()
{
    if (!m_panel || m_image.width() <= 0)
        return;
    // Runs opposite to showScale(): an 800 pixel wide picture in a 600 wide frame stores 0.75. The
    // frame itself is not set again here.
    const double scale = double(frame().width()) / m_image.width();
    m_state->setZoomScale(scale);
    m_state->showToast(pinPercentText(QT_TRANSLATE_NOOP("Quorvel", "Size: %lld%"), scale));
}

void PinnedScreenshotWindowController::setOpacity(double opacity)
{
    const double clamped = PinGeometry::clampOpacity(opacity);
    m_state->setOpacity(clamped);
    m_state->showToast(pinPercentText(QT_TRANSLATE_NOOP("Quorvel", "Opacity: %lld%"), clamped));
}

void PinnedScreenshotWindowController::rotate(bool clockwise)
{
    m_state->setRotationAngle(PinGeometry::turned(m_state->rotationAngle(), clockwise));
}

void PinnedScreenshotWindowController::flipHorizontal()
{
    m_state->setFlippedHorizontal(!m_state->isFlippedHorizontal());
}

void PinnedScreenshotWindowController::flipVertical()
{
    m_state->setFlippedVertical(!m_state->isFlippedVertical());
}

void PinnedScreenshotWindowController::resetTransforms()
{
    m_state->setRotationAngle(0);
    m_state->setFlippedHorizontal(false);
    m_state->setFlippedVertical(false);
    // Set on the state directly, which skips the opacity toast of setOpacity(). The reset toast
    // comes after setScale() because that raises a zoom toast of its own.
    m_state->setOpacity(1.0);
    setScale(1.0, true);
    m_state->showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Transforms Reset")));
}

void PinnedScreenshotWindowController::toggleCollapse()
{
    if (!m_panel)
        return;
    settleFrame();
    if (!m_state->isCollapsed()) {
        const QRect expanded = frame();
        // The full frame must be saved before the panel shrinks, since expanding restores exactly
        // this rectangle. If the pin is collapsed while still growing, the animation's target is
        // saved, not a half-grown size.
        m_state->setUncollapsedFrame(expanded);
        setFrame(pinFrame(PinGeometry::collapsedFrame(QRectF(expanded))), true);
        m_state->setCollapsed(true);
        qCDebug(lcPins) << "pin collapsed";
        return;
    }
    // With no saved frame, only the collapsed flag changes and the panel keeps its geometry. In
    // both directions frameChanged is emitted before the flag flips, so a listener still sees the
    // old collapsed state.
    if (const std::optional<QRect> expanded = m_state->uncollapsedFrame())
        setFrame(*expanded, true);
    m_state->setCollapsed(false);
    qCDebug(lcPins) << "pin expanded";
}

bool PinnedScreenshotWindowController::canClickThrough() const
{
    // The hook returns a reason when click-through cannot be used and nothing when it can. An
    // absent hook counts as available.
    return !m_environment.clickThroughUnavailable || !m_environment.clickThroughUnavailable();
}

void PinnedScreenshotWindowController::setClickThrough(bool on)
{
    // Only switching on can be refused, so a pin can always be switched back. Dereferencing the
    // hook's result relies on canClickThrough() having just found a reason there.
    if (on && !canClickThrough()) {
        m_state->showToast(*m_environment.clickThroughUnavailable());
        return;
    }
    // The state changes first, because applyInputPassing() reads the mode from it.
    m_state->setClickThrough(on);
    qCDebug(lcPins) << (on ? "pin click-through on" : "pin click-through off");
    if (m_environment.clickThroughChanged)
        m_environment.clickThroughChanged();
    applyInputPassing();
    m_state->showToast(on ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Click-Through ON · Hold Alt to interact"))
                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Click-Through OFF")));
}

void PinnedScreenshotWindowController::altHeldChanged(bool)
{
    // The argument is ignored and the key is read again through the altHeld hook, so the
    // environment must have updated its own value before calling this.
    applyInputPassing();
}

void PinnedScreenshotWindowController::applyInputPassing()
{
    // Clicks pass only with click-through on and Alt up; holding Alt makes the pin take input for
    // that time. Without an altHeld hook, Alt counts as up.
    const bool passes = m_state->isClickThrough() && !(m_environment.altHeld && m_environment.altHeld());
    if (passes == m_passesClicks)
        return;
    m_passesClicks = passes;
    // Set on the window itself: its input shape changes and nothing is made again.
    if (!m_panel->windowHandle())
        m_panel->winId();
    // A widget that has not been shown may have no window handle yet; winId() forces the native
    // window into being so that the flag has something to be set on.
    if (QWindow* window = m_panel->windowHandle())
        window->setFlag(Qt::WindowTransparentForInput, passes);
    if (m_state->isClickThrough())
        qCDebug(lcPins) << (passes ? "pin passes clicks" : "pin takes clicks (Alt held)");
}

void PinnedScreenshotWindowController::openInEditor()
{
    if (!m_environment.openInEditor)
        return;
    // The edited picture may arrive after the pin is gone; the guarded pointer is then null and
    // the result is dropped.
    QPointer<PinnedScreenshotWindowController> self(this);
    m_environment.openInEditor(m_image, kit::tr(editTitle), [self](const QImage& edited) {
        if (self)
            self->replaceImage(edited);
    });
}

void PinnedScreenshotWindowController::replaceImage(const QImage& picture)
{
    // No frame is set here, so the next scaleBy() measures the existing frame against the new
    // picture. After a crop from 800 to 400 pixels wide in a 400 wide frame, it starts from 1.0
    // instead of 0.5.
    m_image = picture;
    m_state->setCurrentImage(picture);
    m_state->showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pin Updated!")));
    qCDebug(lcPins).nospace() << "pin updated: " << picture.width() << "x" << picture.height();
}

void PinnedScreenshotWindowController::copyImage()
{
    if (m_environment.copyImage)
        m_environment.copyImage(m_image);
    m_state->showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Image copied!")));
}

void PinnedScreenshotWindowController::extractText()
{
    if (m_image.isNull() || m_image.width() <= 0 || m_image.height() <= 0 || !m_environment.recognizeText) {
        m_state->showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not process image")));
        return;
    }
    // The text reaches the clipboard even when the pin closes meanwhile;
    // the toast then goes nowhere.
    QPointer<PinViewState> state(m_state.get());
    // Copied out so that the continuation does not reach into the controller, which may be
    // destroyed before recognition ends.
    const std::function<void(const QString&)> copyText = m_environment.copyText;
    // Both continuations run in the application object's thread, where touching the state and its
    // toast is allowed. A failure of any kind skips the copy and ends in the "No text found"
    // toast.
    m_environment.recognizeText(m_image)
        .then(QCoreApplication::instance(),
              [state, copyText](const QString& text) {
                  if (copyText)
                      copyText(text);
                  if (state)
                      state->showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied OCR text!")));
              })
        .onFailed(QCoreApplication::instance(), [state] {
            if (state)
                state->showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No text found")));
        });
}

void PinnedScreenshotWindowController::closeAllPins()
{
    if (m_environment.closeAllPins)
        m_environment.closeAllPins(m_panel.get());
}

} // namespace quorvel
