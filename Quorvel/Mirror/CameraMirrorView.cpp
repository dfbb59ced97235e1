/*
 * Builds the Quick Mirror panel and keeps it in step with a CameraMirrorStore. Control goes round
 * in a loop: a control calls a setter on the store, the store's changed signal runs render, and
 * render copies the store's state back into the widgets and picks the page to show. The view
 * itself remembers just the body shown last and a counter for the confirmation line. Two paths
 * bypass the loop: the microphone level repaints the meter alone, and a snapshot answers through a
 * callback that may come after the panel is gone. The small widget classes at the top look their
 * colours up when they paint or when the theme changes.
 */
#include "Quorvel/Mirror/CameraMirrorView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Mirror/CameraMirrorPreviewView.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewInk.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// Logging rules address this category by its name: "quorvel.app.mirror.debug=false" silences the
// body and snapshot lines below.
Q_LOGGING_CATEGORY(lcMirror, "quorvel.app.mirror")

// A small button: bordered (a faint capsule), prominent (filled with its
// tint, white text) or plain (the symbol alone). A checkable one shows its
// "on" state in its tint.
class MirrorButton final : public QAbstractButton {
public:
    enum class Look { bordered, prominent, plain };

    // The tint is a pointer to a member of SystemColors, not a colour, so each paint reads it from
    // the current scheme and a theme change needs no call here. It must not be null, since
    // paintEvent dereferences it for each look.
    MirrorButton(QString symbol, const QString& text, Look look, QColor SystemColors::*tint = &SystemColors::accent,
                 QWidget* parent = nullptr)
        : QAbstractButton(parent), m_symbol(std::move(symbol)), m_look(look), m_tint(tint)
    {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        // Tab reaches the button, but a click leaves the keyboard focus where it was.
        setFocusPolicy(Qt::TabFocus);
    }

    // Measures with the same font paintEvent draws with; the two must change together or the text
    // gets cut off. The symbol takes 14 when alone and 18 beside text (14 wide plus a gap of 4),
    // and 20 is the padding of both sides together. A text 40.3 wide with a symbol gives 40.3 + 18
    // + 20 = 78.3, rounded up to 79.
    QSize sizeHint() const override
    {
        if (m_look == Look::plain)
            return QSize(28, 28);
        const QFontMetricsF metrics(CardStyle::caption(QFont::DemiBold));
        const double symbolWidth = m_symbol.isEmpty() ? 0 : (text().isEmpty() ? 14 : 18);
        return QSize(int(std::ceil(metrics.horizontalAdvance(text()) + symbolWidth + 20)), 24);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const QColor tint = colors.*m_tint;
        const bool on = isCheckable() && isChecked();
        p.setOpacity(isEnabled() ? (isDown() ? 0.7 : 1.0) : 0.4);
        QColor ink = colors.primary;
        // Half a pixel in, so that the 1 px outline covers whole pixels instead of blurring over
        // two.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_look == Look::prominent) {
            p.setPen(Qt::NoPen);
            // Deep enough that the white title reads on it.
            p.setBrush(fillUnderWhite(tint));
            p.drawRoundedRect(box, 6, 6);
            ink = Qt::white;
        } else if (m_look == Look::bordered) {
            p.setPen(QPen(withOpacity(colors.secondary, 0.35), 1));
            p.setBrush(on ? withOpacity(tint, 0.25) : withOpacity(colors.secondary, 0.1));
            p.drawRoundedRect(box, 6, 6);
            // The tint at text depth on its tinted plate.
            if (on)
                ink = textHue(tint, ViewEnvironment::colorScheme(this));
        } else {
            ink = underMouse() ? colors.primary : colors.secondary;
        }
        if (text().isEmpty()) {
            SymbolIcons::draw(p, QRectF(rect()), m_symbol, m_look == Look::plain ? 16 : 13, ink);
            return;
        }
        const QFont font = CardStyle::caption(QFont::DemiBold);
        const QFontMetricsF metrics(font);
        const double symbolWidth = m_symbol.isEmpty() ? 0 : 18;
        // Symbol and text are centred as one block. In a button 79 wide with a text of 40.3, x is
        // (79 - 40.3 - 18) / 2 = 10.35: the symbol starts there and the text 18 further on, at
        // 28.35.
        double x = (width() - metrics.horizontalAdvance(text()) - symbolWidth) / 2;
        if (!m_symbol.isEmpty()) {
            SymbolIcons::draw(p, QRectF(x, 0, 14, height()), m_symbol, 12, ink);
            x += symbolWidth;
        }
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

    // The plain look takes its ink from underMouse(), so the pointer coming or going needs a
    // repaint. update() only queues one, so it may be asked for before the base class has handled
    // the event.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave)
            update();
        return QAbstractButton::event(e);
    }

private:
    QString m_symbol;
    Look m_look;
    QColor SystemColors::*m_tint;
};

// One segment of the mask picker: the mask's own shape, drawn small.
class MaskSegment final : public QAbstractButton {
public:
    // Auto-exclusive buttons exclude each other only among siblings, so the segments must end up
    // under one parent, as they do once makeLive adds their row to the page. A click on the
    // checked segment leaves it checked, so the picker keeps a choice.
    MaskSegment(CameraMaskShape shape, QWidget* parent = nullptr) : QAbstractButton(parent), m_shape(shape)
    {
        setCheckable(true);
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(24);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(Qt::NoPen);
        p.setBrush(isChecked() ? withOpacity(colors.accent, 0.3) : withOpacity(colors.secondary, 0.1));
        p.drawRoundedRect(box, 6, 6);
        // The rectangle gets a wide 16 x 12 glyph with corners of 1.5; squircle and circle share a
        // 13 x 13 square, told apart by corners of 4 against a full ellipse.
        QRectF glyph(0, 0, 16, 12);
        if (m_shape != CameraMaskShape::rectangle)
            glyph = QRectF(0, 0, 13, 13);
        glyph.moveCenter(box.center());
        p.setPen(QPen(isChecked() ? colors.primary : colors.secondary, 1.4));
        p.setBrush(Qt::NoBrush);
        if (m_shape == CameraMaskShape::circle)
            p.drawEllipse(glyph);
        else
            p.drawRoundedRect(glyph, m_shape == CameraMaskShape::squircle ? 4 : 1.5,
                              m_shape == CameraMaskShape::squircle ? 4 : 1.5);
    }

private:
    CameraMaskShape m_shape;
};

// The microphone's level: a capsule track and a green-yellow-red bar.
class MirrorLevelMeter final : public QWidget {
public:
    // Holds no level of its own: paintEvent asks the store, so whoever owns the meter must call
    // update() when the level changes. The store is kept by reference and must outlive the widget.
    explicit MirrorLevelMeter(CameraMirrorStore& store, QWidget* parent = nullptr) : QWidget(parent), m_store(store)
    {
        setFixedHeight(6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const QRectF track(rect());
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(colors.secondary, 0.15));
        p.drawRoundedRect(track, 3, 3);
        // A level outside 0 to 1 is cut to that range, so the bar can't run past its track; at
        // zero the empty track is left as it is.
        const double level = std::clamp(double(m_store.micLevel()), 0.0, 1.0);
        if (level <= 0)
            return;
        // The gradient spans the whole track, not the bar, so a colour stands for a fixed level:
        // at 0.5 the bar ends in yellow, and red appears only near the top.
        QLinearGradient gradient(track.topLeft(), track.topRight());
        gradient.setColorAt(0, colors.green);
        gradient.setColorAt(0.5, colors.yellow);
        gradient.setColorAt(1, colors.red);
        p.setBrush(gradient);
        // The bar is at least 6 wide, twice the corner radius, so a faint level still has round
        // ends. On a track of 250, a level of 0.01 would give 2.5 and is drawn as 6, while 0.5
        // gives 125.
        p.drawRoundedRect(QRectF(track.left(), track.top(), std::max(6.0, track.width() * level), track.height()), 3, 3);
    }

private:
    CameraMirrorStore& m_store;
};

// A symbol centred on a tinted circle.
class MirrorSymbolBadge final : public QWidget {
public:
    // A null tint is allowed here and means the secondary colour, which the unlocked message pages
    // use. The symbol scales with the circle: a diameter of 56 draws it at 56 x 0.42, about 23.5.
    MirrorSymbolBadge(QString symbol, double diameter, QColor SystemColors::*tint, QWidget* parent = nullptr)
        : QWidget(parent), m_symbol(std::move(symbol)), m_tint(tint)
    {
        setFixedSize(int(diameter), int(diameter));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const QColor tint = m_tint ? colors.*m_tint : colors.secondary;
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(tint, 0.12));
        p.drawEllipse(QRectF(rect()));
        SymbolIcons::draw(p, QRectF(rect()), m_symbol, width() * 0.42, tint);
    }

private:
    QString m_symbol;
    QColor SystemColors::*m_tint;
};

// The camera picker in the panel's colours (the desktop's style draws the rest).
class MirrorCameraPicker final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // A combo box paints from its palette, so the colours have to be pushed into it when they may
    // have changed. The picker is made without a parent, hence the new lookup when it gets one and
    // again when it is shown.
    bool event(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
            applyTheme();
        return QComboBox::event(event);
    }

private:
    void applyTheme()
    {
        const SystemColors colors = ViewEnvironment::colors(this);
        // The scheme is told from its ink: light primary text means a dark panel.
        const bool dark = colors.primary.lightnessF() > 0.5;
        QPalette p = palette();
        const QColor field = dark ? QColor(52, 52, 58) : QColor(255, 255, 255);
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            p.setColor(role, field);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            p.setColor(role, colors.primary);
        p.setColor(QPalette::Highlight, withOpacity(colors.accent, 0.6));
        p.setColor(QPalette::HighlightedText, colors.primary);
        // An equal palette is not set again, which spares a palette change and its repaint each
        // time the picker is merely shown.
        if (p == palette())
            return;
        setPalette(p);
    }
};

// The label comes back without a parent; the layout the caller adds it to hands it over to the
// page.
CardLabel* mirrorWrapped(const QString& text, const QFont& font, CardLabel::Tone tone)
{
    auto* label = new CardLabel(text, font, tone);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

// The store is kept by reference and must outlive the panel. The order matters: makeHeader and
// makeLive fill the member pointers, the connections then use them, and render comes last because
// it dereferences widgets from both.
CameraMirrorView::CameraMirrorView(CameraMirrorStore& store, Actions actions, QWidget* parent)
    : QWidget(parent), m_store(store), m_actions(std::move(actions))
{
    // Filled in here so that snap can call it without a check. The context given to singleShot
    // drops the call if that object is destroyed first.
    if (!m_actions.later)
        m_actions.later = [](int ms, QObject* context, std::function<void()> call) {
            QTimer::singleShot(ms, context, std::move(call));
        };
    setObjectName(QStringLiteral("cameraMirrorPanel"));
    setFixedWidth(panelWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // The layout holds the panel at its size hint, so showing the confirmation or hiding the meter
    // row changes the height without a resize call. A stacked layout's hint covers its largest
    // page, so switching pages alone doesn't make the panel jump.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(makeHeader());

    // render uses a Body value as the page index, so the pages must be added in the order of that
    // enum: starting is 0, denied 1, noCamera 2, disconnected 3, locked 4 and live 5. A new state
    // needs its page at the matching place.
    auto* pages = new QWidget;
    m_pages = new QStackedLayout(pages);
    m_pages->addWidget(makeMessage(QString(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Starting camera…")), QString(), nullptr));
    m_checkAgain = new MirrorButton(QString(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Check Again")), MirrorButton::Look::bordered);
    m_pages->addWidget(makeMessage(
        QStringLiteral("video.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera Access Needed")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel may not open the camera's device. Add your user to the \"video\" group (then log out and in "
                "again), or use a session that grants the camera to the logged-in user.")),
        m_checkAgain));
    m_pages->addWidget(makeMessage(QStringLiteral("video.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No camera found")), QString(), nullptr));
    m_checkAgainLost = new MirrorButton(QString(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Check Again")), MirrorButton::Look::bordered);
    m_pages->addWidget(makeMessage(QStringLiteral("video.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera disconnected")),
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Plug the camera in again, then check again.")), m_checkAgainLost));
    m_unlock = new MirrorButton(QStringLiteral("lock.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unlock & Disarm")), MirrorButton::Look::prominent,
                                &SystemColors::blue);
    m_pages->addWidget(makeMessage(QStringLiteral("shield.slash.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Microphone Locked")),
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard is blocking.")) + QLatin1Char('\n')
                                       + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone inputs are muted in PulseAudio and Quick Mirror's camera is "
                                                 "locked.")),
                                   m_unlock, true));
    m_pages->addWidget(makeLive());
    column->addWidget(pages);

    column->addWidget(new Divider(ink::of(&SystemColors::secondary), 0.3));
    auto* notchRow = new QHBoxLayout;
    notchRow->setSpacing(8);
    auto* notchLabel = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Top Edge Hover Trigger")), CardStyle::caption());
    notchLabel->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Moving the pointer to the middle of the screen's top edge drops down Quick Mirror.")));
    notchRow->addWidget(notchLabel, 1);
    m_notch = new SwitchToggle;
    m_notch->setToolTip(notchLabel->toolTip());
    notchRow->addWidget(m_notch);
    column->addLayout(notchRow);
    // Held as a CardLabel until its hue is set, because the member is a plain QLabel. While hidden
    // it takes no room in the column.
    auto* confirmation = new CardLabel(QString(), CardStyle::caption2());
    confirmation->setHue(&SystemColors::green);
    m_confirmation = confirmation;
    m_confirmation->hide();
    column->addWidget(m_confirmation);

    connect(m_checkAgain, &QAbstractButton::clicked, this, [this] { m_store.checkAccessAndStart(); });
    connect(m_checkAgainLost, &QAbstractButton::clicked, this, [this] { m_store.checkAccessAndStart(); });
    // Disarming comes first, since the store's start does nothing useful while the guard still
    // blocks. Without a guard the click is just a start.
    connect(m_unlock, &QAbstractButton::clicked, this, [this] {
        if (CameraMicGuardEngine* guard = m_store.guard())
            guard->setArmed(false);
        m_store.start();
    });
    // toggled also fires when the switch is set from code; the comparison keeps a value the store
    // already holds from being written back.
    connect(m_notch, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != m_store.isNotchHoverTriggerEnabled())
            m_store.setNotchHoverTriggerEnabled(on);
    });
    connect(&m_store, &CameraMirrorStore::changed, this, &CameraMirrorView::render);
    // Back from granting access elsewhere (a group, a session): the camera starts without a click.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Only a visible panel that was denied tries again, so returning to the application
        // doesn't start the camera behind a hidden one.
        if (state == Qt::ApplicationActive && isVisible() && m_store.accessState() == CameraAccessState::denied)
            m_store.checkAccessAndStart();
    });
    // Levels repaint the meter alone; going through render would rebuild the camera list each
    // time.
    connect(&m_store, &CameraMirrorStore::micLevelChanged, m_meter, qOverload<>(&QWidget::update));
    // Brings the fresh widgets to the store's present state without waiting for a change. Nobody
    // can be connected to bodyChanged yet, so an owner reads body() for the first state.
    render();
}

const char* CameraMirrorView::bodyName(Body body)
{
    switch (body) {
    case Body::starting:
        return "starting";
    case Body::denied:
        return "denied";
    case Body::noCamera:
        return "no camera";
    case Body::disconnected:
        return "disconnected";
    case Body::locked:
        return "locked";
    case Body::live:
        return "live";
    }
    return "?";
}

// Shared by the header button's tooltip and its menu, so a mode reads the same in both.
QString CameraMirrorView::windowModeTitle(CameraMirrorWindowMode mode)
{
    switch (mode) {
    case CameraMirrorWindowMode::popover:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Under the Tray Icon"));
    case CameraMirrorWindowMode::floating:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Floating Window"));
    case CameraMirrorWindowMode::hud:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Draggable HUD"));
    }
    return {};
}

QWidget* CameraMirrorView::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolView(QStringLiteral("person.crop.rectangle"), 15, ink::of(&SystemColors::pink), QSize(18, 18)));
    row->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror")), CardStyle::body(QFont::DemiBold)));
    row->addStretch(1);
    m_mode = new MirrorButton(QStringLiteral("macwindow"), QString(), MirrorButton::Look::plain);
    row->addWidget(m_mode);
    m_close = new MirrorButton(QStringLiteral("xmark.circle.fill"), QString(), MirrorButton::Look::plain);
    m_close->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close Mirror (Esc / Ctrl+W)")));
    row->addWidget(m_close);
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_actions.close)
            m_actions.close();
    });
    connect(m_mode, &QAbstractButton::clicked, this, [this] {
        // The menu is made anew on each click, so its check mark shows the mode of that moment,
        // and it deletes itself on closing; otherwise closed menus would pile up as children of
        // the panel. popup returns at once, unlike exec, and puts the menu's corner at the
        // button's lower left.
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (CameraMirrorWindowMode mode :
             {CameraMirrorWindowMode::popover, CameraMirrorWindowMode::floating, CameraMirrorWindowMode::hud}) {
            QAction* item = menu->addAction(windowModeTitle(mode), this, [this, mode] { m_store.setWindowMode(mode); });
            item->setCheckable(true);
            item->setChecked(mode == m_store.windowMode());
        }
        menu->popup(m_mode->mapToGlobal(QPoint(0, m_mode->height())));
    });
    return header;
}

// Lays out one centred message page. An empty symbol stands for the spinner, an empty text or a
// null button leaves that row out, and `locked` gives the larger red badge. The button becomes a
// child of the page, while the caller keeps its pointer for the connections.
QWidget* CameraMirrorView::makeMessage(const QString& symbol, const QString& title, const QString& text,
                                       QAbstractButton* button, bool locked)
{
    auto* page = new QWidget;
    page->setMinimumHeight(220);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 0, 12, 0);
    column->setSpacing(12);
    column->addStretch(1);
    if (symbol.isEmpty())
        column->addWidget(new StorageSpinner(22), 0, Qt::AlignHCenter);
    else
        column->addWidget(new MirrorSymbolBadge(symbol, locked ? 60 : 56, locked ? &SystemColors::red : nullptr), 0,
                          Qt::AlignHCenter);
    column->addWidget(mirrorWrapped(title, CardStyle::subheadline(QFont::DemiBold), CardLabel::Tone::primary));
    if (!text.isEmpty())
        column->addWidget(mirrorWrapped(text, CardStyle::caption(), CardLabel::Tone::secondary));
    if (button)
        column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget* CameraMirrorView::makeLive()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* previewRow = new QWidget;
    previewRow->setFixedHeight(220);
    auto* previewLayout = new QStackedLayout(previewRow);
    // StackAll keeps both widgets visible on top of each other. The one added first stays the
    // current one and so lies in front: the spinner covers the preview until render hides it, and
    // it lets the mouse through to the picture.
    previewLayout->setStackingMode(QStackedLayout::StackAll);
    m_preview = new CameraMirrorPreviewView(m_store);
    auto* spinnerHolder = new QWidget;
    spinnerHolder->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* spinnerLayout = new QVBoxLayout(spinnerHolder);
    spinnerLayout->addStretch(1);
    spinnerLayout->addWidget(new StorageSpinner(22), 0, Qt::AlignHCenter);
    spinnerLayout->addWidget(mirrorWrapped(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Starting camera…")), CardStyle::caption(), CardLabel::Tone::secondary));
    spinnerLayout->addStretch(1);
    m_liveSpinner = spinnerHolder;
    previewLayout->addWidget(spinnerHolder);
    previewLayout->addWidget(m_preview);
    column->addWidget(previewRow);

    m_meterRow = new QWidget;
    auto* meterLayout = new QHBoxLayout(m_meterRow);
    meterLayout->setContentsMargins(0, 0, 0, 0);
    meterLayout->setSpacing(6);
    meterLayout->addWidget(new SymbolView(QStringLiteral("mic.fill"), 11, ink::of(&SystemColors::secondary), QSize(12, 12)));
    m_meter = new MirrorLevelMeter(m_store);
    meterLayout->addWidget(m_meter, 1);
    column->addWidget(m_meterRow);

    m_cameras = new MirrorCameraPicker;
    m_cameras->setFont(CardStyle::caption());
    m_cameras->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera")));
    column->addWidget(m_cameras);
    // activated comes only from a choice by the user, not from render refilling the list. An entry
    // without an id is ignored.
    connect(m_cameras, &QComboBox::activated, this, [this](int index) {
        const QString id = m_cameras->itemData(index).toString();
        if (!id.isEmpty())
            m_store.selectDevice(id);
    });

    auto* maskRow = new QHBoxLayout;
    maskRow->setSpacing(4);
    maskRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mask")), CardStyle::caption(), CardLabel::Tone::secondary));
    for (CameraMaskShape shape : {CameraMaskShape::rectangle, CameraMaskShape::squircle, CameraMaskShape::circle}) {
        auto* segment = new MaskSegment(shape);
        // Indexed by the enum's value, so the array needs a slot for each shape; maskButton and
        // render look segments up the same way.
        m_masks[int(shape)] = segment;
        maskRow->addWidget(segment, 1);
        connect(segment, &QAbstractButton::clicked, this, [this, shape] { m_store.setMaskShape(shape); });
    }
    column->addLayout(maskRow);

    auto* zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(6);
    zoomRow->addWidget(new SymbolView(QStringLiteral("magnifyingglass"), 11, ink::of(&SystemColors::secondary), QSize(12, 12)));
    m_zoom = new QSlider(Qt::Horizontal);
    // QSlider holds whole numbers, so the zoom is kept in hundredths: 100 to 300 stands for the
    // store's 1.0 to 3.0, and an arrow key moves it by 0.05.
    m_zoom->setRange(100, 300);
    m_zoom->setSingleStep(5);
    m_zoom->setPageStep(25);
    m_zoomLabel = new CardLabel(QString(), CardStyle::caption2(), CardLabel::Tone::secondary);
    m_zoomLabel->setFixedWidth(32);
    m_zoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zoomRow->addWidget(m_zoom, 1);
    zoomRow->addWidget(new SymbolView(QStringLiteral("plus.magnifyingglass"), 11, ink::of(&SystemColors::secondary), QSize(12, 12)));
    zoomRow->addWidget(m_zoomLabel);
    column->addLayout(zoomRow);
    // Divided by 100.0 rather than 100 to keep the fraction: 250 gives 2.5, where whole-number
    // division would give 2.
    connect(m_zoom, &QSlider::valueChanged, this, [this](int value) { m_store.setZoom(value / 100.0); });

    auto* actionRow = new QHBoxLayout;
    actionRow->setSpacing(10);
    m_rotate = new MirrorButton(QStringLiteral("rotate.right"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rotate")), MirrorButton::Look::bordered);
    m_rotate->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rotate 90°")));
    m_mirror = new MirrorButton(QString(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mirror")), MirrorButton::Look::bordered);
    m_mirror->setCheckable(true);
    m_mirror->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mirror Flip")));
    m_snap = new MirrorButton(QStringLiteral("camera.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Snap")), MirrorButton::Look::prominent, &SystemColors::pink);
    actionRow->addWidget(m_rotate);
    actionRow->addWidget(m_mirror);
    actionRow->addStretch(1);
    actionRow->addWidget(m_snap);
    column->addLayout(actionRow);
    connect(m_rotate, &QAbstractButton::clicked, this, [this] { m_store.rotate(); });
    // clicked, unlike toggled, stays quiet when render sets the check mark, so no blocker is
    // needed there.
    connect(m_mirror, &QAbstractButton::clicked, this, [this](bool on) { m_store.setMirrored(on); });
    connect(m_snap, &QAbstractButton::clicked, this, &CameraMirrorView::snap);
    return page;
}

void CameraMirrorView::render()
{
    // The first match wins, so the order is a ranking. Access comes before the guard: a denied
    // camera shows the access help even while the guard blocks. A lost camera comes before an
    // empty list, so unplugging the only one reads "disconnected" and not "no camera".
    Body body = Body::live;
    if (m_store.accessState() == CameraAccessState::unknown)
        body = Body::starting;
    else if (m_store.accessState() == CameraAccessState::denied)
        body = Body::denied;
    else if (m_store.isGuardBlocking())
        body = Body::locked;
    else if (m_store.isDisconnected())
        body = Body::disconnected;
    else if (m_store.devices().isEmpty())
        body = Body::noCamera;
    m_pages->setCurrentIndex(int(body));

    m_mode->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Window Mode: %@"), {windowModeTitle(m_store.windowMode())}));
    // The live page can show before pictures arrive: with access granted and a camera listed but
    // not running, the spinner lies over the preview.
    m_liveSpinner->setVisible(!m_store.isRunning());
    m_meterRow->setVisible(m_store.hasMicrophone());
    {
        // Clearing and refilling moves the current index; the blocker keeps those steps from being
        // signalled as changes.
        const QSignalBlocker blocker(m_cameras);
        m_cameras->clear();
        for (const CameraDeviceOption& device : m_store.devices())
            m_cameras->addItem(device.name, device.id);
        // Filling an empty combo box selects its first entry, so the index is set in either case.
        // With no chosen camera, or one that findData can't find in the list, it is -1 and the
        // picker shows no choice instead of a wrong one.
        m_cameras->setCurrentIndex(m_store.selectedDeviceID() ? m_cameras->findData(*m_store.selectedDeviceID()) : -1);
    }
    // Checking one segment unchecks its siblings, so the other two need no call.
    m_masks[int(m_store.maskShape())]->setChecked(true);
    {
        const QSignalBlocker blocker(m_zoom);
        // Rounded, not cut: 1.15 * 100 comes out just below 115 in floating point, and a plain
        // cast would put the handle at 114. The blocker above stops the new position from going
        // back to the store as another setZoom.
        m_zoom->setValue(int(std::lround(m_store.zoomFactor() * 100)));
    }
    m_zoomLabel->setText(QString::asprintf("%.1f", m_store.zoomFactor()) + QChar(0x00D7));
    m_mirror->setChecked(m_store.isMirrored());
    m_snap->setEnabled(m_store.isRunning());
    {
        const QSignalBlocker blocker(m_notch);
        m_notch->setChecked(m_store.isNotchHoverTriggerEnabled());
    }
    // Signalled only when the page really changes, and last, so a listener finds the widgets
    // updated and body() already returning the new value.
    if (body != m_body) {
        m_body = body;
        qCDebug(lcMirror) << "camera mirror shows:" << bodyName(body);
        emit bodyChanged();
    }
}

void CameraMirrorView::snap()
{
    // snap is public, so the disabled button alone doesn't keep a call out while the camera is
    // off.
    if (!m_store.isRunning())
        return;
    // The save may answer after the panel was deleted; the QPointer is then null and the answer is
    // dropped. A failed save, with no path, shows no confirmation.
    QPointer<CameraMirrorView> self(this);
    m_store.takeSnapshot([self](std::optional<QString> path) {
        if (!self || !path)
            return;
        // Each saved snapshot takes a new number, and a timer hides the line only if its number is
        // still the latest. With saves at 0 and 1500 ms, the first timer fires at 2000, finds 2
        // instead of 1 and does nothing; the second hides the line at 3500.
        const int generation = ++self->m_confirmationGeneration;
        self->m_confirmation->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved %@"), {QFileInfo(*path).fileName()}));
        self->m_confirmation->show();
        qCDebug(lcMirror) << "mirror snapshot saved";
        if (self->m_actions.snapSaved)
            self->m_actions.snapSaved(*path);
        self->m_actions.later(confirmationMs, self, [self, generation] {
            if (self && generation == self->m_confirmationGeneration)
                self->m_confirmation->hide();
        });
    });
}

// Key presses also arrive here from a focused child that leaves them unhandled. Control is tested
// as one flag among the modifiers, so Ctrl+Shift+W closes too. Without a close action the key goes
// on to the base class like any other.
void CameraMirrorView::keyPressEvent(QKeyEvent* event)
{
    const bool closeKey = event->key() == Qt::Key_Escape
                          || (event->key() == Qt::Key_W && (event->modifiers() & Qt::ControlModifier));
    if (closeKey && m_actions.close) {
        m_actions.close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CameraMirrorView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const bool dark = colors.primary.lightnessF() > 0.5;
    // Square corners: without a compositor a window has no transparent ones.
    p.fillRect(rect(), dark ? QColor(30, 30, 34) : QColor(246, 246, 248));
    p.setPen(QPen(withOpacity(colors.secondary, 0.3), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace quorvel
