/*
 * Shows the state of the camera and microphone guard, lets the user switch it and lists its
 * activation log. The engine holds the state: its four change signals, and each show of the sheet,
 * lead to render(), which updates the header and replaces the whole body with a new one from
 * makeContent(). Switches and the clear button do not redraw anything themselves; they queue a
 * call to the engine, whose signals bring the sheet up to date. The queue matters because a redraw
 * replaces the very control that was clicked.
 */
#include "Quorvel/Mirror/CameraMicGuardSheet.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"
#include "QuorvelWidgets/Views/ViewInk.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/GuardEvent.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcGuardSheet, "quorvel.app.mirror")

// A rounded card behind a group of rows, filled and outlined in one tint.
class GuardCardPlate final : public QWidget {
public:
    // `tint` picks a member of SystemColors and not a colour, so paintEvent() looks it up in the
    // colours in force at that time. Null stands for the primary colour. `fill` and `outline` are
    // opacities, and an outline of 0 draws no line.
    GuardCardPlate(QColor SystemColors::*tint, double fill, double outline, QWidget* parent = nullptr)
        : QWidget(parent), m_tint(tint), m_fill(fill), m_outline(outline)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const QColor tint = m_tint ? colors.*m_tint : colors.primary;
        p.setBrush(withOpacity(tint, m_fill));
        p.setPen(m_outline > 0 ? QPen(withOpacity(tint, m_outline), 1) : Qt::NoPen);
        // Half a pixel in on each side keeps the 1-pixel outline inside the widget: at a width of
        // 100 it is centred on 0.5 and 99.5 and covers 0 to 1 and 99 to 100.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

private:
    QColor SystemColors::*m_tint;
    double m_fill;
    double m_outline;
};

// A text button without a border, in the secondary colour.
class GuardTextButton final : public QAbstractButton {
public:
    // With a symbol the button paints just that, in a 24 by 24 square, and `text` is kept but not
    // drawn.
    GuardTextButton(const QString& text, QString symbol = {}, QWidget* parent = nullptr)
        : QAbstractButton(parent), m_symbol(std::move(symbol))
    {
        setText(text);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override
    {
        if (!m_symbol.isEmpty())
            return QSize(24, 24);
        // Rounded up so the text is not cut: an advance of 41.2 gives 42, and 8 for the two sides
        // makes a width of 50.
        return QSize(int(std::ceil(QFontMetricsF(CardStyle::caption2()).horizontalAdvance(text()))) + 8, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const QColor ink = isDown() || underMouse() ? colors.primary : colors.secondary;
        if (!m_symbol.isEmpty()) {
            SymbolIcons::draw(p, QRectF(rect()), m_symbol, 16, ink);
            return;
        }
        p.setFont(CardStyle::caption2());
        p.setPen(ink);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    bool event(QEvent* e) override
    {
        // The ink depends on underMouse(), so entering and leaving must ask for a repaint.
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave)
            update();
        return QAbstractButton::event(e);
    }

private:
    QString m_symbol;
};

// A label with a fixed colour in its palette. It does not follow a later change of colours by
// itself: render() sets the status line's palette again, and the labels in the body are made anew.
QLabel* guardTinted(const QString& text, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

CardLabel* guardWrapped(const QString& text, const QFont& font, CardLabel::Tone tone)
{
    auto* label = new CardLabel(text, font, tone);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// `engine` is kept by reference and must outlive the sheet. With an empty `close` the close button
// does nothing; an empty `confirmClear` brings up the sheet's own question, askToClear().
CameraMicGuardSheet::CameraMicGuardSheet(CameraMicGuardEngine& engine, std::function<void()> close,
                                         std::function<bool(QWidget* from, int count)> confirmClear, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_closeSheet(std::move(close)), m_confirmClear(std::move(confirmClear))
{
    setObjectName(QStringLiteral("cameraMicGuardSheet"));
    setFixedWidth(sheetWidth);
    setMaximumHeight(maxHeight);
    if (!m_confirmClear)
        m_confirmClear = &CameraMicGuardSheet::askToClear;
    auto* column = new QVBoxLayout(this);
    // No margins, so the header and the band painted behind it reach the sheet's edges.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("guardHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(8);
    m_symbol = new SymbolView(QStringLiteral("eye.slash"), 18, ink::secondary(), QSize(22, 22));
    row->addWidget(m_symbol);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard")), CardStyle::subheadline(QFont::Bold)));
    // Empty and gray just until render() runs at the end of the constructor.
    m_status = guardTinted(QString(), CardStyle::caption2(), Qt::gray);
    titles->addWidget(m_status);
    row->addLayout(titles, 1);
    m_close = new GuardTextButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")), QStringLiteral("xmark.circle.fill"));
    m_close->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    row->addWidget(m_close);
    column->addWidget(header);
    column->addWidget(new Divider(ink::secondary(), 0.3));
    m_scroll = new CardScrollArea;
    column->addWidget(m_scroll, 1);

    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_closeSheet)
            m_closeSheet();
    });
    // Each of these signals leads to a complete redraw from the engine's state, so no slot needs
    // to know what changed. With `this` as receiver the connections end with the sheet.
    connect(&m_engine, &CameraMicGuardEngine::armedChanged, this, &CameraMicGuardSheet::render);
    connect(&m_engine, &CameraMicGuardEngine::blockOnArmChanged, this, &CameraMicGuardSheet::render);
    connect(&m_engine, &CameraMicGuardEngine::activityChanged, this, &CameraMicGuardSheet::render);
    connect(&m_engine, &CameraMicGuardEngine::eventsChanged, this, &CameraMicGuardSheet::render);
    render();
}

// Being disarmed is tested first and hides activity: disarmed with the camera in use still reads
// Monitoring Off. When armed, one active device is enough for Device Active Now.
QString CameraMicGuardSheet::statusText(bool armed, bool cameraActive, bool microphoneActive)
{
    if (!armed)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Monitoring Off"));
    if (cameraActive || microphoneActive)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device Active Now"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Armed • Watching"));
}

QString CameraMicGuardSheet::clearQuestion(int count)
{
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Remove all %n events from the activation log?"), count);
}

// Blocks in exec() until the question is answered, and answers true only for the Clear Log button,
// so closing it in another way counts as cancel. Cancel is both the default and the escape button,
// so a hasty Return or Escape keeps the log.
bool CameraMicGuardSheet::askToClear(QWidget* from, int count)
{
    ConfirmationSheet box(from);
    box.setObjectName(QStringLiteral("clearGuardLogQuestion"));
    box.setTone(ConfirmationSheet::Tone::warning);
    box.setWindowTitle(QStringLiteral("Quorvel"));
    box.setQuestion(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear the activation log?")));
    box.setDetail(clearQuestion(count));
    QPushButton* cancel = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
    QPushButton* clear = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear Log")), ConfirmationSheet::Role::destructive);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    qCDebug(lcGuardSheet) << "clear log asked:" << count << "events";
    box.exec();
    const bool chosen = box.clickedButton() == clear;
    qCDebug(lcGuardSheet) << "clear log answered:" << (chosen ? "clear" : "cancel");
    return chosen;
}

// Brings the header in line with the engine and builds the body anew instead of updating it.
// Pointers to earlier switches or buttons must not be kept across a call: m_arm, m_block and
// m_clear then name the new ones or are null.
void CameraMicGuardSheet::render()
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const bool armed = m_engine.isArmed();
    const bool active = m_engine.isCameraActive() || m_engine.isMicrophoneActive();
    // Relies on the constructor having put a SymbolView here.
    auto* symbol = static_cast<SymbolView*>(m_symbol);
    symbol->setSymbol(armed ? QStringLiteral("eye.trianglebadge.exclamationmark.fill") : QStringLiteral("eye.slash"));
    symbol->setInk(armed ? ink::of(&SystemColors::red) : ink::secondary());
    m_status->setText(statusText(armed, m_engine.isCameraActive(), m_engine.isMicrophoneActive()));
    QPalette palette = m_status->palette();
    const ColorScheme scheme = ViewEnvironment::colorScheme(this);
    // Disarmed keeps the secondary colour whatever the devices do, in step with statusText();
    // armed is red with a device in use and green without.
    palette.setColor(QPalette::WindowText, !armed ? colors.secondary
                                           : textHue(active ? colors.red : colors.green, scheme));
    m_status->setPalette(palette);
    // Comes before the debug line, which reads the m_shownEvents that makeContent() sets.
    m_scroll->setContent(makeContent());
    qCDebug(lcGuardSheet) << "guard sheet shows:" << m_status->text() << m_shownEvents << "events";
}

// Builds a parentless widget from the engine's present state, for render() to hand to the scroll
// area. It also points m_arm, m_block and m_clear into the new widget, so calling it without
// showing the result would leave them naming controls that are not on screen.
QWidget* CameraMicGuardSheet::makeContent()
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const ColorScheme scheme = ViewEnvironment::colorScheme(this);
    const bool armed = m_engine.isArmed();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);

    // The guard card.
    auto* card = new GuardCardPlate(armed ? &SystemColors::red : nullptr, armed ? 0.08 : 0.04, armed ? 0.2 : 0.08);
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(11, 11, 11, 11);
    rows->setSpacing(10);
    // The texts take the free width, and the switch stays at the top when they wrap onto more
    // lines.
    const auto switchRow = [&](QWidget* texts, QAbstractButton* toggle) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(texts, 1);
        row->addWidget(toggle, 0, Qt::AlignTop);
        rows->addLayout(row);
    };
    auto* armTexts = new QWidget;
    auto* armColumn = new QVBoxLayout(armTexts);
    armColumn->setContentsMargins(0, 0, 0, 0);
    armColumn->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(5);
    titleRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Anti-Theft Guard")), CardStyle::caption(QFont::DemiBold)));
    if (!armed)
        titleRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disabled")), CardStyle::caption2(QFont::Bold), CardLabel::Tone::secondary));
    titleRow->addStretch(1);
    armColumn->addLayout(titleRow);
    armColumn->addWidget(guardWrapped(
        armed ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Watches the camera and microphone for use by any program and alerts you the moment either turns on."))
              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera and microphone monitoring is completely turned off.")),
        CardStyle::caption2(), CardLabel::Tone::secondary));
    m_arm = new SwitchToggle;
    m_arm->setObjectName(QStringLiteral("guardArmSwitch"));
    // Set before the connection below, so that showing the state is not taken for a switch by the
    // user and sent to the engine.
    m_arm->setChecked(armed);
    connect(m_arm, &QAbstractButton::toggled, this, [this](bool on) {
        // Queued, because setArmed() can lead to armedChanged and so to render(), which replaces
        // this switch. Called straight from here, that would happen while the switch is still
        // emitting toggled.
        QMetaObject::invokeMethod(this, [this, on] { m_engine.setArmed(on); }, Qt::QueuedConnection);
    });
    switchRow(armTexts, m_arm);

    // The switch of the last build goes with its content, and a disarmed guard has no such row.
    m_block = nullptr;
    if (armed) {
        rows->addWidget(new Divider(ink::secondary(), 0.2));
        auto* blockTexts = new QWidget;
        auto* blockColumn = new QVBoxLayout(blockTexts);
        blockColumn->setContentsMargins(0, 0, 0, 0);
        blockColumn->setSpacing(2);
        blockColumn->addWidget(guardWrapped(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mute Inputs and Lock the Mirror (Block on Arm)")),
                                            CardStyle::caption(QFont::DemiBold), CardLabel::Tone::primary));
        blockColumn->addWidget(guardWrapped(
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mutes every input in PulseAudio and locks Quorvel's own camera while armed. Another program "
                    "turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.")),
            CardStyle::caption2(), CardLabel::Tone::secondary));
        m_block = new SwitchToggle;
        m_block->setObjectName(QStringLiteral("guardBlockSwitch"));
        // Checked before connecting and applied through the queue for the same reasons as the arm
        // switch, since blockOnArmChanged redraws the sheet as well.
        m_block->setChecked(m_engine.blockOnArm());
        connect(m_block, &QAbstractButton::toggled, this, [this](bool on) {
            QMetaObject::invokeMethod(this, [this, on] { m_engine.setBlockOnArm(on); }, Qt::QueuedConnection);
        });
        switchRow(blockTexts, m_block);
        rows->addWidget(new Divider(ink::secondary(), 0.2));
        auto* live = new QHBoxLayout;
        live->setSpacing(14);
        // One device's live state. An active camera gets a red dot and the word Active in red; an
        // idle one gets a dot in the secondary colour at 0.4 opacity and the word Idle.
        const auto item = [&](bool isActive, const char* symbolName, const QString& name) {
            auto* row = new QHBoxLayout;
            row->setSpacing(5);
            auto* dot = new QLabel(QStringLiteral("●"));
            QPalette p = dot->palette();
            p.setColor(QPalette::WindowText, isActive ? colors.red : withOpacity(colors.secondary, 0.4));
            dot->setPalette(p);
            row->addWidget(dot);
            row->addWidget(new SymbolView(QLatin1String(symbolName), 10, ink::primary(), QSize(12, 12)));
            row->addWidget(new CardLabel(name, CardStyle::caption2(QFont::Medium)));
            row->addWidget(guardTinted(isActive ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Idle")), CardStyle::caption2(QFont::Bold),
                                  isActive ? textHue(colors.red, scheme) : colors.secondary));
            live->addLayout(row);
        };
        item(m_engine.isCameraActive(), "camera.fill", kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera")));
        item(m_engine.isMicrophoneActive(), "mic.fill", kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone")));
        live->addStretch(1);
        rows->addLayout(live);
    }
    column->addWidget(card);

    // The log card.
    auto* log = new GuardCardPlate(nullptr, 0.05, 0);
    auto* logRows = new QVBoxLayout(log);
    logRows->setContentsMargins(11, 11, 11, 11);
    logRows->setSpacing(8);
    auto* logHeader = new QHBoxLayout;
    logHeader->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "ACTIVATION LOG")), CardStyle::caption2(QFont::Bold), CardLabel::Tone::secondary));
    logHeader->addStretch(1);
    // A reference into the engine, used just while the card is built; the click handler below asks
    // the engine again.
    const QList<GuardEvent>& events = m_engine.recentEvents();
    m_clear = nullptr;
    if (!events.isEmpty()) {
        m_clear = new GuardTextButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear Log")));
        m_clear->setObjectName(QStringLiteral("guardClearLog"));
        connect(m_clear, &QAbstractButton::clicked, this, [this] {
            // Counted at the click and not when the button was made, so that the question names
            // the present number. A log found empty by then asks nothing.
            const int count = int(m_engine.recentEvents().size());
            // Cleared after the click is over: the redraw replaces this button.
            if (count > 0 && m_confirmClear(this, count))
                QMetaObject::invokeMethod(this, [this] { m_engine.clearAllEvents(); }, Qt::QueuedConnection);
        });
        logHeader->addWidget(m_clear);
    }
    logRows->addLayout(logHeader);
    if (events.isEmpty())
        logRows->addWidget(guardWrapped(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No camera or microphone activity recorded yet.")), CardStyle::caption2(),
                                        CardLabel::Tone::secondary));
    for (const GuardEvent& event : events) {
        auto* plate = new GuardCardPlate(nullptr, 0.03, 0);
        auto* row = new QHBoxLayout(plate);
        row->setContentsMargins(7, 5, 7, 5);
        row->setSpacing(6);
        // Whatever is not the microphone shows the camera symbol. Red marks an event with isActive
        // set; the others use the secondary colour.
        row->addWidget(new SymbolView(event.device == GuardedDevice::microphone ? QStringLiteral("mic.fill")
                                                                                 : QStringLiteral("camera.fill"),
                                      10, event.isActive ? ink::of(&SystemColors::red) : ink::secondary(), QSize(14, 14)),
                       0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* top = new QHBoxLayout;
        top->addWidget(new CardLabel(event.title(), CardStyle::caption(QFont::DemiBold)), 1);
        // Worked out as the row is built, so the age stands still until the next render().
        top->addWidget(new CardLabel(event.relativeTimeAgo(), CardStyle::caption2(), CardLabel::Tone::secondary));
        texts->addLayout(top);
        texts->addWidget(guardWrapped(event.detail(), CardStyle::caption2(), CardLabel::Tone::secondary));
        row->addLayout(texts, 1);
        logRows->addWidget(plate);
    }
    m_shownEvents = int(events.size());
    column->addWidget(log);
    column->addStretch(1);
    return content;
}

// Redraws on each show, because the events' ages and the palette colours were fixed at the last
// build and may be out of date by now.
void CameraMicGuardSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    render();
}

void CameraMicGuardSheet::paintEvent(QPaintEvent*)
{
    // Painted on the sheet itself, behind its child widgets. The header is looked up by the object
    // name the constructor gives it, so a change of that name must be made in both places or the
    // band disappears. Its geometry is in the sheet's coordinates, as the layout makes it a direct
    // child.
    QPainter p(this);
    // The header bar's darker band.
    const QWidget* header = findChild<QWidget*>(QStringLiteral("guardHeader"));
    // An alpha of 89 out of 255 is black at about 35 percent.
    if (header)
        p.fillRect(header->geometry(), QColor(0, 0, 0, 89));
}

} // namespace quorvel
