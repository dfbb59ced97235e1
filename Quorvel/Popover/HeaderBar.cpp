/*
 * Runs the popover's top bar: a status line about the machine and a row of buttons whose clicks go
 * to PopoverServices, the notification centre or the caller's Actions callbacks. The constructor
 * builds the child widgets once; afterwards the refresh methods push the current state into them,
 * on show, on a change of colour scheme, on service signals and after clicks that change state.
 * fitStatusLine shares out the width and hides chips so that the buttons stay whole. The RAM purge
 * is the one action that spans several asynchronous steps, with m_purging held until finishPurge.
 */
#include "Quorvel/Popover/HeaderBar.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/ElidedText.h"
#include "Quorvel/Popover/HeaderChip.h"
#include "Quorvel/Popover/HeaderIconButton.h"
#include "Quorvel/Popover/PopoverServices.h"

#include "QuorvelKit/Care/RAMPurgeReport.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelWidgets/Views/ColorScheme.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace quorvel {

Q_DECLARE_LOGGING_CATEGORY(lcPopover)
namespace {

const QColor statusGreen = QColor::fromRgbF(0.0f, 0.9f, 0.46f);
constexpr int uptimeRefreshMs = 60000;

// The green "alive" dot with its soft glow.
class StatusDot final : public QWidget {
public:
    explicit StatusDot(QWidget* parent) : QWidget(parent) { setFixedSize(16, 16); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath dot;
        // The dot sits 4 points in from each side, which leaves room for its glow within the
        // 16-point widget.
        dot.addEllipse(QRectF(4, 4, 8, 8));
        // The blurred glow is made once for each pixel ratio the dot is drawn at.
        if (m_glow.image.isNull() || m_glowScale != devicePixelRatioF()) {
            // The ratio is remembered with the image: on a screen with another ratio the stored
            // glow would have the wrong resolution.
            m_glowScale = devicePixelRatioF();
            m_glow = paint::renderShadow(dot, withOpacity(statusGreen, 0.8), 4, m_glowScale);
        }
        p.drawImage(m_glow.origin, m_glow.image);
        p.fillPath(dot, statusGreen);
    }

private:
    paint::ShadowImage m_glow;
    double m_glowScale = 0;
};

// One line of text that gives way first: it shrinks with an ellipsis when
// the actions need the room.
class ElidedLabel final : public QWidget {
public:
    ElidedLabel(const QString& text, const QFont& font, QWidget* parent) : QWidget(parent), m_text(text)
    {
        setFont(font);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setToolTip(text);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // Rounding up and adding a point keeps a name that just fits from being shortened over a
        // fraction.
        return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))) + 1,
                     static_cast<int>(std::ceil(metrics.height())));
    }
    // Lets the layout squeeze the name down to 24 points, where paintEvent draws a shortened text.
    // fitStatusLine hides chips first to keep the name wider than that.
    QSize minimumSizeHint() const override { return QSize(24, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(ViewEnvironment::colors(this).primary);
        p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, ElidedText::fitInto(this, m_text, font(), width()).shown);
    }

private:
    QString m_text;
};

// The settings capsule: a gear and "Settings", never cut.
class SettingsPill final : public QAbstractButton {
public:
    explicit SettingsPill(QWidget* parent) : QAbstractButton(parent)
    {
        setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Settings")));
        setFont(QuorvelFont::system(10.5, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        // Tab reaches it like the header's other buttons; a click leaves the
        // focus where the keyboard had it.
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // Padding 8, gear 11, gap 4, text, padding 8. paintEvent uses the same numbers, with the
        // gear at 8 and the text at 23. A text 40.3 wide gives 71.3, rounded up to 72.
        const double width = 8 + 11 + 4 + QFontMetricsF(font()).horizontalAdvance(text()) + 8;
        return QSize(static_cast<int>(std::ceil(width)), 26);
    }
    // The same as the hint, so a tight row cannot squeeze the button.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // The plate is the primary colour, faint: lighter on the dark canvas,
        // darker on the light one.
        const QColor primary = ViewEnvironment::colors(this).primary;
        p.setPen(QPen(withOpacity(primary, 0.2), 1));
        p.setBrush(withOpacity(primary, isDown() ? 0.06 : 0.1));
        p.drawRoundedRect(plate, plate.height() / 2, plate.height() / 2);
        if (CardStyle::showsFocusRing(this)) {
            // One point in from the widget's edge, the 2-point pen covers 0 to 2 and is not
            // clipped.
            const QRectF ring = plate.adjusted(0.5, 0.5, -0.5, -0.5);
            p.setPen(QPen(ViewEnvironment::colors(this).accent, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
        }
        const QColor ink = withOpacity(primary, 0.85);
        p.drawPixmap(QPointF(8, (height() - 11) / 2.0), SymbolIcons::pixmap(u"gearshape.fill", 11, ink, devicePixelRatioF()));
        p.setPen(ink);
        p.drawText(QRectF(8 + 11 + 4, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

// A hue for a symbol on the canvas: as it is on the dark one, a deeper shade
// on the light one, where the bright hues would fade (3:1 at least).
QColor symbolHue(const QColor& hue, const SystemColors& colors)
{
    // The canvas is judged by the text colour: dark primary text means a light canvas. darker(150)
    // divides the colour's HSV value by 1.5, so 240 becomes 160.
    const bool lightCanvas = colors.primary.lightness() < 128;
    return lightCanvas ? hue.darker(150) : hue;
}

// A button at rest: its disc and ring in the primary colour, faint but seen
// on either canvas, the symbol in `tint`.
HeaderIconButton::Look plainLook(const QString& symbol, const QColor& tint, const SystemColors& colors)
{
    // Weight and glow keep the Look's defaults here; the microphone and presentation refreshes set
    // the weight themselves afterwards.
    HeaderIconButton::Look look;
    look.symbol = symbol;
    look.foreground = tint;
    look.fill = withOpacity(colors.primary, 0.1);
    look.outline = withOpacity(colors.primary, 0.22);
    return look;
}

} // namespace

// The order of the body matters: the refresh calls near its end reach the buttons, the chips and
// m_actionsRow, so these must exist by then. The services are kept by reference and must outlive
// the bar.
HeaderBar::HeaderBar(const SystemInfo& systemInfo, PopoverServices& services, NotificationCenter& notifications,
                     bool isDetached, Actions actions, QWidget* parent)
    : QWidget(parent), m_info(systemInfo), m_services(services), m_notifications(notifications),
      m_actions(std::move(actions))
{
    // showToast and showPresentationSheet are later called without a test, so the caller must
    // supply them. Q_ASSERT checks this only in builds that have assertions on.
    Q_ASSERT(m_actions.showToast && m_actions.showBrightnessSheet && m_actions.showPresentationSheet);
    setObjectName(QStringLiteral("popoverHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(8);

    // The status line: it yields when the actions need the room.
    auto* status = new QHBoxLayout;
    status->setSpacing(8);
    status->addWidget(new StatusDot(this));
    m_name = new ElidedLabel(shortProcessorName(processorName(m_info)),
                                 QuorvelFont::system(13, QFont::Bold, QuorvelFont::Design::rounded), this);
    // Replaces the tooltip that ElidedLabel took from the shortened name, so that the full one can
    // still be read.
    m_name->setToolTip(processorName(m_info));
    m_name->setObjectName(QStringLiteral("processorName"));
    status->addWidget(m_name, 1);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(5);
    const QFont chipFont = QuorvelFont::system(9.5, QFont::Bold);
    m_cores = new HeaderChip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@C"), {QString::number(m_info.logicalCores)}), chipFont, {}, this);
    m_cores->setObjectName(QStringLiteral("coresChip"));
    chips->addWidget(m_cores);
    m_memory = new HeaderChip(Format::bytes(m_info.physicalMemory), chipFont, {}, this);
    m_memory->setObjectName(QStringLiteral("memoryChip"));
    chips->addWidget(m_memory);
    // Starts without text: refreshUptime fills it, and fitStatusLine keeps it hidden while the
    // uptime is unknown.
    m_uptime = new HeaderChip({}, QuorvelFont::system(9.5, QFont::Medium), QStringLiteral("clock"), this);
    m_uptime->setObjectName(QStringLiteral("uptimeChip"));
    chips->addWidget(m_uptime);
    status->addLayout(chips);
    // The stretch gives the spare width to the status line, so the buttons end up at the right
    // edge.
    row->addLayout(status, 1);
    row->addSpacing(6);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    m_purge = new HeaderIconButton(this);
    m_purge->setObjectName(QStringLiteral("purgeButton"));
    m_purge->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Purge Inactive RAM")));
    connect(m_purge, &QAbstractButton::clicked, this, &HeaderBar::purgeInactiveMemory);
    buttons->addWidget(m_purge);

    m_microphone = new HeaderIconButton(this);
    m_microphone->setObjectName(QStringLiteral("microphoneButton"));
    connect(m_microphone, &QAbstractButton::clicked, this, &HeaderBar::toggleMicrophone);
    buttons->addWidget(m_microphone);

    m_presentation = new HeaderIconButton(this);
    m_presentation->setObjectName(QStringLiteral("presentationButton"));
    connect(m_presentation, &QAbstractButton::clicked, this, &HeaderBar::togglePresentation);
    // Its settings are a right click away.
    m_presentation->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_presentation, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = makePresentationMenu();
        // popup returns at once instead of blocking as exec does. The point is relative to the
        // button, hence the mapping to screen coordinates.
        menu->popup(m_presentation->mapToGlobal(at));
    });
    // The filter only watches for paint events, for the log line written by eventFilter.
    m_presentation->installEventFilter(this);
    buttons->addWidget(m_presentation);

    m_keyboard = new HeaderIconButton(this);
    m_keyboard->setObjectName(QStringLiteral("keyboardButton"));
    m_keyboard->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean Keyboard Mode")));
    connect(m_keyboard, &QAbstractButton::clicked, this, &HeaderBar::startKeyboardCleanMode);
    buttons->addWidget(m_keyboard);

    m_brightness = new HeaderIconButton(this);
    m_brightness->setObjectName(QStringLiteral("brightnessButton"));
    m_brightness->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display Brightness")));
    connect(m_brightness, &QAbstractButton::clicked, this, [this] {
        if (m_actions.showBrightnessSheet)
            m_actions.showBrightnessSheet();
    });
    buttons->addWidget(m_brightness);

    // A bar that is already in its own window gets no such button, which is why refreshLooks tests
    // m_popOut before using it.
    if (!isDetached) {
        m_popOut = new HeaderIconButton(this);
        m_popOut->setObjectName(QStringLiteral("popOutButton"));
        m_popOut->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pop Out to Window")));
        connect(m_popOut, &QAbstractButton::clicked, this, &HeaderBar::popOut);
        buttons->addWidget(m_popOut);
    }

    auto* settings = new SettingsPill(this);
    settings->setObjectName(QStringLiteral("settingsButton"));
    settings->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Preferences (%@)"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText)}));
    connect(settings, &QAbstractButton::clicked, this, &HeaderBar::openSettings);
    buttons->addWidget(settings);
    // What the gear's tooltip promises, anywhere in the popover or the dashboard window.
    auto* settingsKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
    // Fires wherever the focus is in this window. While another active shortcut there uses the
    // same keys, Qt reports an ambiguity instead of emitting activated.
    settingsKey->setContext(Qt::WindowShortcut);
    connect(settingsKey, &QShortcut::activated, this, &HeaderBar::openSettings);
    row->addLayout(buttons);
    // Kept for its width, which fitStatusLine subtracts; refreshUptime below already gets there,
    // so this must be set first.
    m_actionsRow = buttons;

    // An unknown state counts as not muted here, while the later updates fall back to the last
    // known one, so a read that yields nothing does not flip the button. It is set before
    // refreshLooks, which draws from it.
    m_micMuted = m_services.isMicrophoneMuted().value_or(false);
    refreshLooks();
    refreshUptime();
    // A change made elsewhere can arrive by this notification or by microphoneChanged below. Both
    // handlers ask the service for the state again and ignore any payload.
    m_notifications.observe(QLatin1String(micMuteStateChangedNotification), this, [this](const QVariantMap&) {
        m_micMuted = m_services.isMicrophoneMuted().value_or(m_micMuted);
        refreshMicrophone();
    });
    connect(&m_services, &PopoverServices::presentationChanged, this, &HeaderBar::refreshPresentation);
    connect(&m_services, &PopoverServices::microphoneChanged, this, [this] {
        m_micMuted = m_services.isMicrophoneMuted().value_or(m_micMuted);
        refreshMicrophone();
    });
    // Only the interval is set here; showEvent starts the timer.
    m_uptimeTimer.setInterval(uptimeRefreshMs);
    connect(&m_uptimeTimer, &QTimer::timeout, this, &HeaderBar::refreshUptime);
}

// A brand that is absent or only white space gives the translated fallback. simplified() also
// trims the ends and turns runs of spaces inside the brand into one.
QString HeaderBar::processorName(const SystemInfo& info)
{
    if (info.cpuBrand && !info.cpuBrand->trimmed().isEmpty())
        return info.cpuBrand->simplified();
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown processor"));
}

// Strips one kind of clutter after another, then tidies the spaces left behind. "Intel(R) Core(TM)
// i7-8700K CPU @ 3.70GHz" loses its marks, then everything from the @ on, then "CPU", and becomes
// "Intel Core i7-8700K". "AMD Ryzen 7 5700G with Radeon Graphics" is cut at " with", and "AMD
// Ryzen 5 3600 6-Core Processor" ends as "AMD Ryzen 5 3600". The expressions are static, so they
// are built once and not at each call.
QString HeaderBar::shortProcessorName(const QString& brand)
{
    // Trademark marks, the clock speed, the built-in graphics and filler
    // words take room the header does not have; the full name is the tooltip.
    static const QRegularExpression marks(QStringLiteral("\\((R|TM|tm|r)\\)|®|™"));
    static const QRegularExpression clock(QStringLiteral("\\s*@\\s*[0-9.]+\\s*[GM]Hz.*$"));
    static const QRegularExpression graphics(QStringLiteral("\\s+(w/|with)\\s+.*$"));
    static const QRegularExpression filler(
        QStringLiteral("\\b(CPU|Processor|[0-9]+-Core|(Dual|Quad|Six|Eight|Twelve|Sixteen)-Core)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QString name = brand;
    name.remove(marks);
    name.remove(clock);
    name.remove(graphics);
    name.remove(filler);
    name = name.simplified();
    // A brand made of filler alone, such as "CPU", would end up empty, so it is shown as it came.
    return name.isEmpty() ? brand.simplified() : name;
}

void HeaderBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Brings the colours, the microphone, the presentation state and the uptime up to date at
    // once, since the first timer tick is a whole interval away.
    refreshLooks();
    refreshUptime();
    m_uptimeTimer.start();
}

bool HeaderBar::event(QEvent* event)
{
    // The colour scheme changed above: the buttons take its hues.
    if (event->type() == ViewEnvironment::changeEventType())
        refreshLooks();
    return QWidget::event(event);
}

// Gives the icon buttons new looks, because a Look holds finished colours and not hues: one set
// under the old scheme would keep the old colours. SettingsPill needs no such push, as it resolves
// its colours while painting.
void HeaderBar::refreshLooks()
{
    const SystemColors colors = ViewEnvironment::colors(this);
    m_purge->setLook(plainLook(m_purging ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("memorychip"),
                               symbolHue(colors.blue, colors), colors));
    m_keyboard->setLook(plainLook(QStringLiteral("lock.shield"), withOpacity(colors.primary, 0.8), colors));
    m_brightness->setLook(plainLook(QStringLiteral("sun.max.fill"), symbolHue(colors.orange, colors), colors));
    if (m_popOut)
        m_popOut->setLook(plainLook(QStringLiteral("macwindow.badge.plus"), withOpacity(colors.primary, 0.8), colors));
    refreshMicrophone();
    refreshPresentation();
}

void HeaderBar::refreshUptime()
{
    const std::optional<QString> uptime = Format::uptime(m_info.uptime(Date::now()));
    // Without an uptime the chip's text is left alone, and this flag makes fitStatusLine leave the
    // chip out. Fitting runs in both cases, as the chip's width follows its text.
    m_uptimeKnown = uptime.has_value();
    if (uptime)
        m_uptime->setText(*uptime);
    fitStatusLine();
}

void HeaderBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitStatusLine();
}

void HeaderBar::fitStatusLine()
{
    // The actions keep their width and the status line gives way. Inside it
    // the processor's name keeps a readable width: the chips drop out first,
    // the uptime before the memory before the cores.
    constexpr int readableName = 120;
    constexpr int dotAndGaps = 16 + 8 + 8;
    const QMargins margins = layout()->contentsMargins();
    // These numbers mirror the constructor: 6 is the added gap before the buttons and 8 the row's
    // spacing, while dotAndGaps holds the 16-point dot and the gaps on both sides of the name. A
    // change to the layout there has to be made here too.
    const int available = width() - margins.left() - margins.right() - m_actionsRow->sizeHint().width() - 6 - 8
        - dotAndGaps;
    // A name shorter than the readable width asks only for its own width, which leaves more room
    // for chips.
    const int nameNeeds = std::min(m_name->sizeHint().width(), readableName);
    QList<HeaderChip*> chips{m_cores, m_memory};
    if (m_uptimeKnown)
        chips.append(m_uptime);
    const auto chipsWidth = [&chips] {
        int total = 0;
        // Each chip is counted with a gap of 5, one gap more than the row has between its chips,
        // so a chip is dropped slightly early rather than late.
        for (HeaderChip* chip : chips)
            total += chip->sizeHint().width() + 5;
        return total;
    };
    // The last chip in the list goes first. With 266 points available, a long name that needs 120,
    // and chips 40, 50 and 60 wide, the chips take 165 and leave 101, so the uptime goes; the
    // other two take 100 and leave 166, and both stay.
    while (!chips.isEmpty() && available - chipsWidth() < nameNeeds)
        chips.removeLast();
    // Goes through all three chips and not just the dropped ones, so a chip hidden earlier comes
    // back when the bar grows, and an unknown uptime stays hidden.
    for (HeaderChip* chip : {m_cores, m_memory, m_uptime})
        chip->setVisible(chips.contains(chip));
}

void HeaderBar::refreshMicrophone()
{
    HeaderIconButton::Look look;
    const SystemColors colors = ViewEnvironment::colors(this);
    if (m_micMuted) {
        look.symbol = QStringLiteral("mic.slash.fill");
        look.weight = QFont::Bold;
        look.foreground = colors.red;
        look.fill = withOpacity(colors.red, 0.22);
        look.outline = withOpacity(colors.red, 0.7);
        look.glow = withOpacity(colors.red, 0.5);
    } else {
        look = plainLook(QStringLiteral("mic.fill"), withOpacity(colors.primary, 0.8), colors);
        look.weight = QFont::Medium;
    }
    m_microphone->setLook(look);
    m_microphone->setToolTip(m_micMuted ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmute Microphone"))
                                        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mute Microphone")));
    // Without a sound server there is nothing to mute: the button says so and cannot be pressed.
    const std::optional<QString> unavailable = m_services.microphoneUnavailableReason();
    // Comes after the ordinary tooltip is set, because the reason has to replace it. A later
    // refresh without a reason enables the button again and leaves the ordinary text in place.
    m_microphone->setEnabled(!unavailable);
    if (unavailable)
        m_microphone->setToolTip(*unavailable);
    qCDebug(lcPopover) << "header microphone:" << (unavailable ? "unavailable" : m_micMuted ? "muted" : "live");
    m_microphone->updateGeometry();
}

void HeaderBar::refreshPresentation()
{
    // Asked of the service on each refresh. m_presentationShown is not used for drawing; it only
    // remembers the last state, to tell a change from a mere redraw.
    const bool active = m_services.isPresentationActive();
    HeaderIconButton::Look look;
    const SystemColors colors = ViewEnvironment::colors(this);
    if (active) {
        look.symbol = QStringLiteral("theatermasks.fill");
        look.weight = QFont::Bold;
        look.foreground = colors.purple;
        look.fill = withOpacity(colors.purple, 0.25);
        look.outline = withOpacity(colors.purple, 0.8);
        look.glow = withOpacity(colors.purple, 0.6);
    } else {
        look = plainLook(QStringLiteral("theatermasks"), withOpacity(colors.primary, 0.8), colors);
        look.weight = QFont::Medium;
    }
    m_presentation->setLook(look);
    m_presentation->setToolTip(active ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disengage Presentation Mode (Restore All)"))
                                      : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Engage 1-Click Presentation Mode (Screen Share Prep)")));
    m_presentation->updateGeometry();
    // Only a change queues a word for the log. Refreshes caused by a new colour scheme or by
    // showing the bar again leave the pending word as it is.
    if (m_presentationShown != active)
        m_presentationToAnnounce = active ? QStringLiteral("engaged") : QStringLiteral("idle");
    m_presentationShown = active;
    // Asks for the paint that eventFilter waits for before it logs the queued word.
    m_presentation->update();
}

// std::exchange empties the pending word while the timer is being set up, so further paints before
// it fires log nothing twice. The zero timer runs once control is back in the event loop, after
// this paint. The event is not consumed, so the button still draws itself.
bool HeaderBar::eventFilter(QObject* watched, QEvent* event)
{
    // Said once the button has been drawn with a new state: the window is
    // shown after the round of painting this event starts.
    if (watched == m_presentation && event->type() == QEvent::Paint && !m_presentationToAnnounce.isEmpty())
        QTimer::singleShot(0, this, [what = std::exchange(m_presentationToAnnounce, {})] {
            qCDebug(lcPopover).noquote() << "header presentation:" << what;
        });
    return QWidget::eventFilter(watched, event);
}

// Chains three futures: read the available memory, purge, read it again. Each step starts in the
// callback of the one before, so the calls return at once and the interface stays responsive. Both
// ends of the chain go through finishPurge, which undoes the busy state set here.
void HeaderBar::purgeInactiveMemory()
{
    if (m_purging)
        return;
    // Set before refreshLooks, which picks the circling arrows instead of the memory chip from it.
    // It also turns away a second run, whose release would blur the before and after readings of
    // the first.
    m_purging = true;
    m_purge->setEnabled(false);
    refreshLooks();
    m_purge->setSpinning(true);
    m_actions.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Purging inactive memory…")));
    // Memory available is read before and after: the toast says what it was
    // and claims a release only when it rose.
    whenFinished(m_services.availableMemoryNow(), this, [this](const QFuture<std::optional<quint64>>& before) {
        // A future can finish without a result, and result() needs one, so the count is checked
        // first. A missing reading travels on as nullopt and does not stop the purge.
        const std::optional<quint64> availableBefore = before.resultCount() ? before.result() : std::nullopt;
        whenFinished(m_services.purgeInactiveMemory(), this,
                     [this, availableBefore](const QFuture<std::optional<RAMPurgeController::Result>>& done) {
                         // A cancelled run counts as having no result, even if one had been stored
                         // before the cancellation.
                         const std::optional<RAMPurgeController::Result> result =
                             !done.isCanceled() && done.resultCount() > 0 ? done.result() : std::nullopt;
                         // A cancelled run says it could not free memory.
                         if (!result) {
                             finishPurge(RAMPurgeReport::describe(std::nullopt, availableBefore, std::nullopt).toast);
                             return;
                         }
                         // The second reading starts only after the purge has finished; taken
                         // alongside it, it could miss the memory being released. `result` and
                         // `availableBefore` are copied into the callback because this one has
                         // returned by then.
                         whenFinished(m_services.availableMemoryNow(), this,
                                      [this, availableBefore, result](const QFuture<std::optional<quint64>>& after) {
                                          const std::optional<quint64> availableAfter =
                                              after.resultCount() ? after.result() : std::nullopt;
                                          finishPurge(RAMPurgeReport::describe(result, availableBefore, availableAfter).toast);
                                      });
                     });
    });
}

void HeaderBar::finishPurge(const QString& toast)
{
    // Cleared before refreshLooks, so that it puts the memory chip symbol back. From here on a new
    // purge can start.
    m_purging = false;
    m_purge->setSpinning(false);
    m_purge->setEnabled(true);
    refreshLooks();
    m_actions.showToast(toast);
}

void HeaderBar::toggleMicrophone()
{
    const std::optional<bool> current = m_services.isMicrophoneMuted();
    // Empty both when the current state cannot be read and when the service gives no new state
    // back. In either case m_micMuted and the button stay as they were.
    const std::optional<bool> now = current ? m_services.setMicrophoneMuted(!*current) : std::nullopt;
    if (!now) {
        // The button is disabled while there is nothing to mute; the reason, if it got pressed before that.
        if (const std::optional<QString> why = m_services.microphoneUnavailableReason())
            m_actions.showToast(*why);
        return;
    }
    // Takes the state the service returned and not the one asked for, so the button shows what
    // really happened.
    m_micMuted = *now;
    refreshMicrophone();
    // Asked only after muting, since muting may not reach every microphone. With "Webcam" and
    // "Headset" left over, the toast reads "Muted, but still live: Webcam, Headset" instead of
    // claiming that all is muted.
    const QStringList live = m_micMuted ? m_services.microphonesLeftLive() : QStringList();
    if (!live.isEmpty())
        m_actions.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Muted, but still live: %@"), {live.join(QStringLiteral(", "))}));
    else
        m_actions.showToast(m_micMuted ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone Muted"))
                                       : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone Active")));
}

void HeaderBar::togglePresentation()
{
    const bool active = m_services.togglePresentation();
    // Redraws without waiting for presentationChanged. If that signal arrives as well, the second
    // refresh finds the same state and queues no further log word.
    refreshPresentation();
    m_actions.showToast(active ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Presentation Mode Active"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Presentation Mode Disabled (Restored)")));
}

QMenu* HeaderBar::makePresentationMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("presentationMenu"));
    // Each right click makes a new menu, so it is deleted on closing; otherwise the menus would
    // pile up as children of the bar until it goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* settings = menu->addAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Presentation Privacy…")));
    settings->setObjectName(QStringLiteral("presentationSettings"));
    connect(settings, &QAction::triggered, this, [this] { m_actions.showPresentationSheet(); });
    connect(menu, &QMenu::aboutToShow, this, [] { qCDebug(lcPopover) << "presentation menu shown"; });
    return menu;
}

void HeaderBar::startKeyboardCleanMode()
{
    // Each failure has its own toast, because without one the user would see nothing happen and
    // might take the keyboard for locked. With no default branch, the compiler can point out a
    // result that is added to the enum but not handled here.
    switch (m_services.activateKeyboardLock()) {
    case PopoverServices::KeyboardLockResult::started:
        break; // the lock shows its own overlay
    case PopoverServices::KeyboardLockResult::permissionDenied:
        m_actions.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Another program holds the keyboard — not locked")));
        break;
    case PopoverServices::KeyboardLockResult::unavailable:
        m_actions.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard locking is not available in this session")));
        break;
    case PopoverServices::KeyboardLockResult::overlayUnavailable:
        m_actions.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No display available — keyboard not locked")));
        break;
    }
}

void HeaderBar::popOut()
{
    // The bar opens no window itself: it posts the request and leaves the rest to whoever observes
    // it.
    m_notifications.post(QLatin1String(popOutNotification));
}

void HeaderBar::openSettings()
{
    m_services.showPreferences();
}

void HeaderBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool dark = ViewEnvironment::colorScheme(this) == ColorScheme::dark;
    // Black laid over whatever is behind the bar: alpha 89 of 255, about 35 percent, in the dark
    // scheme and 15, about 6 percent, otherwise.
    p.fillRect(rect(), QColor(0, 0, 0, dark ? 89 : 15));
}

} // namespace quorvel
