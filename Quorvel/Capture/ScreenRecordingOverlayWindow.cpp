/*
 * Shows a floating bar that reports what the recorder is doing and lets the user pause, stop or
 * change the microphone. The view keeps no copy of the recording's state: the engine's signals
 * lead to one refresh, which reads the engine and sets the widgets and the bar's size from it.
 * Clicks go the other way, to the engine directly or to the stop callback through the event queue.
 * The window controller builds the window on first use, chooses a screen, centres the bar near its
 * top and keeps the window between recordings.
 */
#include "Quorvel/Capture/ScreenRecordingOverlayWindow.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "QuorvelKit/Capture/RecordingQuality.h"
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWindow>

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcRecordingControls, "quorvel.app.recorder.controls")

namespace quorvel {
namespace {

// The ordinary width and the height are minimums that refresh() may exceed; the width for a
// failure is fixed, so that a long message wraps instead of stretching the bar.
constexpr int barWidth = 480;
constexpr int barHeight = 58;
constexpr int failedBarWidth = 640;
constexpr int belowWorkAreaTop = 12;

const QColor barRed(255, 59, 48);
const QColor barYellow(255, 204, 0);
const QColor barGreen(52, 199, 89);
const QColor barCyan(50, 173, 230);
const QColor barSecondary(255, 255, 255, 128);

// The recording dot; a red ring grows and fades from it while recording.
class IndicatorDot final : public QWidget {
public:
    // Room for the ring at its largest: radius 9 plus half of its 1.5 pen makes 9.75, just inside
    // the 10 from the centre to the edge.
    explicit IndicatorDot(QWidget* parent) : QWidget(parent) { setFixedSize(20, 20); }
    void set(bool paused, double pulse)
    {
        // qFuzzyCompare is relative and unreliable next to zero, where each pulse begins. Adding 1
        // to both sides compares values between 1 and 2 instead, and an unchanged dot is not
        // painted again.
        if (m_paused == paused && qFuzzyCompare(m_pulse + 1, pulse + 1))
            return;
        m_paused = paused;
        m_pulse = pulse;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        p.setPen(Qt::NoPen);
        p.setBrush(m_paused ? barYellow : barRed);
        p.drawEllipse(centre, 4.5, 4.5);
        if (m_paused)
            return;
        QColor ring = barRed;
        // As the pulse goes from 0 to 1 the ring fades from 0.6 to nothing while its radius
        // doubles from 4.5 to 9. At 0.5 it has alpha 0.3 and radius 6.75.
        ring.setAlphaF(0.6 * (1.0 - m_pulse));
        p.setPen(QPen(ring, 1.5));
        p.setBrush(Qt::NoBrush);
        const double radius = 4.5 * (1.0 + m_pulse);
        p.drawEllipse(centre, radius, radius);
    }

private:
    bool m_paused = false;
    double m_pulse = 0;
};

// A sound source: its symbol and a 48 × 6 level meter.
class MeterFace final : public QToolButton {
public:
    MeterFace(QColor tint, const char* on, const char* off, QWidget* parent)
        : QToolButton(parent), m_tint(tint), m_on(QString::fromLatin1(on)), m_off(QString::fromLatin1(off))
    {
        // Symbol, gap, meter and a margin at the end: 69 in all. The painting below relies on the
        // same numbers, with the track starting at 12 + 5 = 17.
        setFixedSize(12 + 5 + 48 + 4, 26);
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }
    // Levels outside 0…1 are clamped, so the fill cannot run past its track. The flag picks the
    // symbol and its colour; the fill follows the level alone.
    void set(bool capturing, float level)
    {
        m_capturing = capturing;
        m_level = std::clamp(double(level), 0.0, 1.0);
        update();
    }
    double level() const { return m_level; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The base class's painting is not called, so no button frame or style is drawn, only the
        // symbol and the meter. A level of 0.5 fills 24 of the track's 48.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = m_capturing ? m_tint : barSecondary;
        SymbolIcons::draw(p, QRectF(0, (height() - 12) / 2.0, 12, 12), m_capturing ? m_on : m_off, 11, colour);
        const QRectF track(17, (height() - 6) / 2.0, 48, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 31));
        p.drawRoundedRect(track, 3, 3);
        if (m_level > 0) {
            QColor fill = m_tint;
            fill.setAlphaF(0.85);
            p.setBrush(fill);
            p.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * m_level, track.height()), 3, 3);
        }
    }

private:
    QColor m_tint;
    QString m_on;
    QString m_off;
    bool m_capturing = false;
    double m_level = 0;
};

// A round button: a filled circle with a white symbol (or a stop square).
class CircleButton final : public QToolButton {
public:
    // A new button has no symbol and so paints the stop square; the stop button depends on this
    // and is never given one.
    CircleButton(QColor fill, QWidget* parent) : QToolButton(parent), m_fill(fill)
    {
        setFixedSize(26, 26);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }
    void setSymbol(const QString& symbol)
    {
        m_symbol = symbol;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? m_fill.darker(130) : m_fill);
        p.drawEllipse(QRectF(rect()));
        if (m_symbol.isEmpty()) { // stop
            p.setBrush(Qt::white);
            // Centred in the 26 × 26 button: 9 + 8 + 9. The symbol below is centred likewise, 7 +
            // 12 + 7.
            p.drawRoundedRect(QRectF(9, 9, 8, 8), 1.5, 1.5);
            return;
        }
        SymbolIcons::draw(p, QRectF(7, 7, 12, 12), m_symbol, 12, Qt::white);
    }

private:
    QColor m_fill;
    QString m_symbol;
};

QWidget* divider(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedSize(1, 18);
    line->setStyleSheet(QStringLiteral("background: rgba(255,255,255,64);"));
    return line;
}

// The states for which statusText() gives a time, where Completed and Idle show zero. Idle shows a
// sentence while consent is awaited, which this cannot see, so the caller tests for that as well.
bool isTimeText(const RecordingState& state)
{
    return state.is<RecordingState::Recording>() || state.is<RecordingState::Paused>()
        || state.is<RecordingState::Completed>() || (state.is<RecordingState::Idle>());
}

} // namespace

// Consent changes the text only in Idle; in the other states the state's own text wins. Completed,
// and Idle without a consent dialog, fall through to the zero time at the end.
QString ScreenRecordingOverlayView::statusText(const RecordingState& state, bool awaitingConsent)
{
    // The texts are the recorder's own, in English like its messages.
    if (const auto* c = state.as<RecordingState::Countdown>())
        return QStringLiteral("Starting in %1…").arg(c->secondsLeft);
    if (const auto* r = state.as<RecordingState::Recording>())
        return ScreenRecorderEngine::formattedDuration(r->duration);
    if (const auto* p = state.as<RecordingState::Paused>())
        return ScreenRecorderEngine::formattedDuration(p->duration);
    // The percentage is cut, not rounded: 0.426 shows 42 and 0.999 shows 99, so 100 appears only
    // when the fraction reaches 1. The clamp keeps stray fractions within 0 to 100.
    if (const auto* c = state.as<RecordingState::Compressing>())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compressing… %@%"), {QString::number(int(std::clamp(c->fraction, 0.0, 1.0) * 100.0))});
    if (state.is<RecordingState::Processing>())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Processing…"));
    if (const auto* f = state.as<RecordingState::Failed>())
        return f->message;
    if (state.is<RecordingState::Idle>() && awaitingConsent)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Waiting for the screen-sharing dialog…"));
    return QStringLiteral("00:00.0");
}

// A selected microphone that is not in the list is shown under the system default's name, the same
// as when none is selected.
QString ScreenRecordingOverlayView::microphoneHelpText(const std::optional<QString>& selected,
                                                       const QList<MicrophoneOption>& microphones)
{
    const QString systemDefault = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Default"));
    QString name = systemDefault;
    if (selected)
        for (const MicrophoneOption& microphone : microphones)
            if (microphone.id == *selected) {
                name = microphone.name;
                break;
            }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone: %@"), {name});
}

// The engine is held by reference and read on each refresh and click, so it must outlive the view.
// The widgets are children of the view and are deleted with it.
ScreenRecordingOverlayView::ScreenRecordingOverlayView(ScreenRecorderEngine& engine, std::function<void()> stop,
                                                       QWidget* parent)
    : QWidget(parent), m_engine(engine), m_stop(std::move(stop))
{
    setObjectName(QStringLiteral("recordingControls"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(14);

    auto* status = new QHBoxLayout;
    status->setSpacing(7);
    m_dot = new IndicatorDot(this);
    status->addWidget(m_dot);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("recorderStatus"));
    m_status->setMinimumWidth(74);
    m_status->setStyleSheet(QStringLiteral("color: white;"));
    status->addWidget(m_status, 1);
    row->addLayout(status, 1);

    m_dividers.append(divider(this));
    row->addWidget(m_dividers.last());
    auto* audio = new QHBoxLayout;
    audio->setSpacing(8);
    auto* mic = new MeterFace(barGreen, "mic.fill", "mic.slash.fill", this);
    m_mic = mic;
    m_mic->setObjectName(QStringLiteral("recorderMicrophone"));
    // The menu stays empty until it is about to open; filling it then means the list and the check
    // mark match the engine at that moment.
    m_micMenu = new QMenu(this);
    m_mic->setMenu(m_micMenu);
    m_mic->setPopupMode(QToolButton::InstantPopup);
    m_mic->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    connect(m_micMenu, &QMenu::aboutToShow, this, &ScreenRecordingOverlayView::fillMicrophoneMenu);
    audio->addWidget(m_mic);
    auto* speaker = new MeterFace(barCyan, "speaker.wave.2.fill", "speaker.slash.fill", this);
    m_speaker = speaker;
    m_speaker->setObjectName(QStringLiteral("recorderSystemAudio"));
    audio->addWidget(m_speaker);
    row->addLayout(audio);
    m_dividers.append(divider(this));
    row->addWidget(m_dividers.last());

    m_quality = new QLabel(this);
    m_quality->setObjectName(QStringLiteral("recorderQuality"));
    m_quality->setFont(QuorvelFont::system(11, QFont::DemiBold));
    m_quality->setStyleSheet(QStringLiteral(
        "color: rgba(255,255,255,191); background: rgba(255,255,255,31); border-radius: 9px; padding: 2px 8px;"));
    row->addWidget(m_quality, 0, Qt::AlignVCenter);
    row->addSpacing(8);

    auto* pause = new CircleButton(QColor(255, 255, 255, 36), this);
    m_pause = pause;
    m_pause->setObjectName(QStringLiteral("recorderPause"));
    // The click goes by the engine's state now, not by the symbol last painted. Any state other
    // than Paused asks for a pause.
    connect(m_pause, &QToolButton::clicked, this, [this] {
        if (m_engine.state().is<RecordingState::Paused>())
            m_engine.resumeRecording();
        else
            m_engine.pauseRecording();
    });
    row->addWidget(m_pause);
    m_stopButton = new CircleButton(barRed, this);
    m_stopButton->setObjectName(QStringLiteral("recorderStop"));
    m_stopButton->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stop & Open in Editor")));
    // Never inline: the stop sequence may outlive this click.
    connect(m_stopButton, &QToolButton::clicked, this, [this] { QMetaObject::invokeMethod(this, m_stop, Qt::QueuedConnection); });
    row->addWidget(m_stopButton);
    m_close = new QPushButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")), this);
    m_close->setObjectName(QStringLiteral("recorderClose"));
    m_close->setFocusPolicy(Qt::NoFocus);
    // Close runs the same callback as Stop. refresh() shows just one of the two: Close after a
    // failure, Stop otherwise.
    connect(m_close, &QPushButton::clicked, this, [this] { QMetaObject::invokeMethod(this, m_stop, Qt::QueuedConnection); });
    row->addWidget(m_close);

    // Runs from 0 to 1 in 1.4 s and repeats until refresh() stops it. The curve is quick at first:
    // halfway through the time the value is already 0.875, which gives a ring of radius about 8.4
    // and alpha 0.075.
    m_pulse = new QVariantAnimation(this);
    m_pulse->setStartValue(0.0);
    m_pulse->setEndValue(1.0);
    m_pulse->setDuration(1400);
    m_pulse->setEasingCurve(QEasingCurve::OutCubic);
    m_pulse->setLoopCount(-1);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        static_cast<IndicatorDot*>(m_dot)->set(m_engine.state().is<RecordingState::Paused>(), value.toDouble());
    });

    // The signals share one type, which the braced list needs; one with other parameters would
    // have to be connected separately.
    for (auto signal : {&ScreenRecorderEngine::stateChanged, &ScreenRecorderEngine::settingsChanged,
                        &ScreenRecorderEngine::levelsChanged, &ScreenRecorderEngine::sourcesChanged,
                        &ScreenRecorderEngine::consentChanged})
        connect(&m_engine, signal, this, &ScreenRecordingOverlayView::refresh);
    // Must come after the widgets, the animation and the dividers are made, since it touches them
    // all. It fills the bar before the engine has sent any signal.
    refresh();
    // Every text is set again in a new language: the fixed ones here, the rest by refresh().
    new LanguageFollower(*this, [this] {
        m_stopButton->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stop & Open in Editor")));
        m_close->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
        // The title belongs to the window around the view, so it is set here only when there is
        // one.
        if (QWidget* bar = window(); bar != this)
            bar->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording")));
        refresh();
    });
}

QString ScreenRecordingOverlayView::shownStatus() const
{
    return m_status->text();
}

// Sets everything from the engine's present state rather than from what changed, so it can be
// called at any time and any number of times. Level changes come through here too, which is why
// the texts that are logged and the bar's size are compared before they are set.
void ScreenRecordingOverlayView::refresh()
{
    const RecordingState& state = m_engine.state();
    const bool failed = state.is<RecordingState::Failed>();
    const bool paused = state.is<RecordingState::Paused>();
    const QString text = statusText(state, m_engine.isAwaitingConsent());
    if (text != m_status->text()) {
        m_status->setText(text);
        // The log names each second of the time and every other text once.
        const bool tick = state.is<RecordingState::Recording>() || state.is<RecordingState::Paused>();
        if (!tick || text.endsWith(QStringLiteral(".0")))
            qCDebug(lcRecordingControls) << "recording controls status:" << text;
    }
    // Has to be set before the height is worked out below, because only a wrapping label makes the
    // height depend on the width.
    m_status->setWordWrap(failed);
    // Times in large fixed-width digits, sentences in the body size.
    m_status->setFont(isTimeText(state) && !m_engine.isAwaitingConsent()
                          ? QuorvelFont::system(16, QFont::Bold, QuorvelFont::Design::monospaced)
                          : QuorvelFont::system(failed ? 12 : 14, QFont::DemiBold));
    // A text on one line is never cut; a failure wraps beside Close.
    m_status->setMinimumWidth(failed ? 74 : std::max(74, QFontMetrics(m_status->font()).horizontalAdvance(text) + 2));
    // A failed start shows only what went wrong and Close.
    m_mic->setVisible(!failed);
    m_speaker->setVisible(!failed);
    m_quality->setVisible(!failed);
    for (QWidget* line : std::as_const(m_dividers))
        line->setVisible(!failed);
    // A source that cannot be recorded shows off, and its help text says why.
    static_cast<MeterFace*>(m_mic)->set(m_engine.recordsMicrophone(), m_engine.micVolumeLevel());
    // The casts here and below hold because the constructor puts exactly these types in the
    // members; a member made as another class has to change in both places.
    static_cast<MeterFace*>(m_speaker)->set(m_engine.recordsSystemAudio(), m_engine.systemVolumeLevel());
    // A disabled button does not open its menu, so another microphone can be chosen only while the
    // microphone is being recorded.
    m_mic->setEnabled(m_engine.recordsMicrophone());
    // The reason a microphone cannot be used takes precedence over the name of the one selected.
    m_mic->setToolTip(m_engine.microphoneUnavailableReason().value_or(
        microphoneHelpText(m_engine.selectedMicrophoneID(), m_engine.availableMicrophones())));
    m_speaker->setToolTip(m_engine.systemAudioUnavailableReason().value_or(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Audio (Speaker / Meeting)"))));
    // The size the recording's picture has, not the preset's name.
    const QString picture = frameText(m_engine.selectedQuality(), m_engine.recordingSize());
    if (picture != m_quality->text()) {
        m_quality->setText(picture);
        qCDebug(lcRecordingControls) << "recording controls picture:" << picture;
    }
    static_cast<CircleButton*>(m_pause)->setSymbol(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"));
    m_pause->setToolTip(paused ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resume Recording"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pause Recording")));
    m_pause->setVisible(!failed);
    m_stopButton->setVisible(!failed);
    m_close->setVisible(failed);
    // The ring runs while the dot shows a recording under way.
    const bool pulsing = !paused && !failed && isVisible();
    if (pulsing && m_pulse->state() != QAbstractAnimation::Running)
        m_pulse->start();
    else if (!pulsing && m_pulse->state() == QAbstractAnimation::Running)
        m_pulse->stop();
    // Passing the animation's current value leaves the ring where it is when a refresh falls
    // between two steps. With the animation stopped, 0 puts the ring on the dot's edge.
    static_cast<IndicatorDot*>(m_dot)->set(paused, pulsing ? m_pulse->currentValue().toDouble() : 0.0);
    if (QWidget* top = window(); top && top != this) {
        // As wide as the desktop's fonts need, never narrower than the bar's
        // own width; it grows and shrinks about its centre.
        layout()->activate();
        // With a hint of 530 the bar is 530 wide, with one of 430 it stays at 480. The hints count
        // the visibility and text set above only because the layout has just been activated.
        const int width = failed ? failedBarWidth : std::max(barWidth, minimumSizeHint().width());
        // A failure takes the height its wrapped message needs at 640. heightForWidth() gives -1
        // when nothing in the layout depends on the width, and the larger value is then barHeight.
        const int height = std::max(barHeight, failed ? heightForWidth(width) : minimumSizeHint().height());
        if (top->size() != QSize(width, height)) {
            // Only a visible bar is moved along with the resize: x comes afresh from placement(),
            // centred in the work area of the screen it is on, and y stays as it is. A hidden bar
            // is just resized, because show() places it later.
            const QScreen* screen = top->isVisible() ? top->screen() : nullptr;
            if (screen)
                top->setGeometry(QRect(ScreenRecordingOverlayWindowController::placement(screen->availableGeometry(),
                                                                                         QSize(width, height)).x(),
                                       top->y(), width, height));
            else
                top->resize(width, height);
        }
    }
}

void ScreenRecordingOverlayView::fillMicrophoneMenu()
{
    // Clearing deletes the actions made for the last opening, and their connections with them.
    m_micMenu->clear();
    const std::optional<QString>& selected = m_engine.selectedMicrophoneID();
    QAction* systemDefault = m_micMenu->addAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Default")));
    systemDefault->setCheckable(true);
    // No selection means the system default. If the selected microphone is not in the list, no
    // entry is checked.
    systemDefault->setChecked(!selected);
    connect(systemDefault, &QAction::triggered, this, [this] { m_engine.setMicrophone(std::nullopt); });
    m_micMenu->addSeparator();
    for (const MicrophoneOption& microphone : m_engine.availableMicrophones()) {
        QAction* item = m_micMenu->addAction(microphone.name);
        item->setCheckable(true);
        item->setChecked(selected && *selected == microphone.id);
        // The id is copied into the handler, since the loop's reference is gone by the time an
        // entry is chosen.
        connect(item, &QAction::triggered, this, [this, id = microphone.id] { m_engine.setMicrophone(id); });
    }
}

void ScreenRecordingOverlayView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel border inside the widget instead of cutting off its
    // outer half.
    const QRectF bar = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // At the usual height of 58 the inset bar is 57 high, so the radius is 28.5 and the ends are
    // full half circles. A taller bar with a wrapped message stops at 29 and keeps straight sides.
    const double radius = std::min(bar.height() / 2, 29.0);
    p.setPen(QPen(QColor(255, 255, 255, 38), 1));
    p.setBrush(QColor(28, 28, 30, 235));
    p.drawRoundedRect(bar, radius, radius);
}

// Only presses that no child has accepted arrive here, so the buttons keep their clicks. The
// window system carries out the whole move, so no move or release events are handled; it needs the
// native window, hence the check.
void ScreenRecordingOverlayView::mousePressEvent(QMouseEvent* event)
{
    // The bar moves when dragged by its background.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

ScreenRecordingOverlayWindowController::ScreenRecordingOverlayWindowController(
    ScreenRecorderEngine& engine, std::function<void()> stop, std::function<QList<OverlayScreen>()> screens)
    : m_engine(engine), m_stop(std::move(stop)), m_screens(std::move(screens))
{
}

// Runs once at most, guarded by the flag in show(). The stop callback is moved into the view, so a
// second run would build a bar whose Stop has nothing to call.
void ScreenRecordingOverlayWindowController::makeWindow()
{
    m_made = true;
    // The flags keep the bar above other windows and leave the keyboard focus with the application
    // being recorded.
    auto* window = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                            | Qt::WindowDoesNotAcceptFocus);
    window->setObjectName(QStringLiteral("recordingControlsWindow"));
    window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording")));
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    // Without this the corners outside the rounded bar would be painted as an opaque rectangle.
    window->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new ScreenRecordingOverlayView(m_engine, std::move(m_stop), window);
    layout->addWidget(m_view);
    // Gives the window its size before it is first shown, because show() centres it by that size.
    window->resize(std::max(barWidth, m_view->minimumSizeHint().width()), barHeight);
    m_window = window;
}

ScreenRecordingOverlayWindowController::~ScreenRecordingOverlayWindowController()
{
    // The window has no parent; deleting it also deletes the view, which ends the view's
    // connections to the engine.
    delete m_window.data();
}

// Uses the available geometry, which leaves out the space reserved for panels, so the bar is
// placed below a panel at the top.
QList<OverlayScreen> ScreenRecordingOverlayWindowController::qtScreens()
{
    QList<OverlayScreen> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append({screen->name(), screen->availableGeometry(), screen == primary});
    return screens;
}

// The order is the named screen, then the primary one, then the first in the list. A name no
// longer present, such as that of an unplugged display, therefore leads to the primary screen, and
// only an empty list gives none.
std::optional<OverlayScreen> ScreenRecordingOverlayWindowController::screenFor(const std::optional<QString>& screenName,
                                                                               const QList<OverlayScreen>& screens)
{
    if (screenName)
        for (const OverlayScreen& screen : screens)
            if (screen.name == *screenName)
                return screen;
    for (const OverlayScreen& screen : screens)
        if (screen.isPrimary)
            return screen;
    if (!screens.isEmpty())
        return screens.first();
    return std::nullopt;
}

QPoint ScreenRecordingOverlayWindowController::placement(const QRect& available, const QSize& bar)
{
    // For a work area at (1920, 30) that is 1920 wide, a 480 bar goes to x = 1920 + 720 = 2640 and
    // y = 42. A bar wider than the area sticks out equally on both sides.
    return {available.x() + (available.width() - bar.width()) / 2, available.y() + belowWorkAreaTop};
}

void ScreenRecordingOverlayWindowController::show(std::optional<quint32> displayID)
{
    if (!m_made)
        makeWindow();
    // The flag stays set even if the window has been destroyed, so it is not built again and the
    // call ends here.
    if (!m_window)
        return;
    m_engine.refreshAvailableMicrophones();
    // The screen the recorder's display is (its output, else its pixels).
    const std::optional<QString> shownOn = displayID ? m_engine.screenForDisplay(*displayID) : std::nullopt;
    const std::optional<OverlayScreen> screen = screenFor(shownOn, m_screens());
    if (!screen)
        return; // no screen: the recording goes on without the bar
    m_window->move(placement(screen->available, m_window->size()));
    m_window->show();
    m_window->raise();
    // Asked for again because a window manager may choose its own position when a window appears,
    // overriding the first move.
    m_window->move(placement(screen->available, m_window->size()));
    qCDebug(lcRecordingControls) << "recording controls shown on" << screen->name << "at" << m_window->pos();
}

void ScreenRecordingOverlayWindowController::hide()
{
    // The window is hidden, not deleted, and is used again next time. show() places it anew, so a
    // position it was dragged to does not last until the next recording.
    if (m_window && m_window->isVisible()) {
        m_window->hide();
        qCDebug(lcRecordingControls) << "recording controls hidden";
    }
}

} // namespace quorvel
