/*
 * Offers the controls for framing a picture and keeps them in step with the editor's state. A
 * control's handler copies the current configuration, changes one field and hands the whole back;
 * when the state announces a change, refresh() sets the controls from it. refresh() silences the
 * sliders and the switch while doing so, which keeps a displayed value from being written back as
 * if the user had chosen it. The popover puts this panel in a window of its own and places it next
 * to an anchor widget. The state is held by reference and has to outlive the panel.
 */
#include "Quorvel/Capture/BeautifierPanel.h"

#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/StudioControls.h"

#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// One preset: its swatch (a checkerboard for the transparent one) and title.
class PresetCell final : public QAbstractButton {
public:
    PresetCell(CanvasGradientPreset preset, QWidget* parent) : QAbstractButton(parent), m_preset(preset)
    {
        setObjectName(QStringLiteral("preset.") + rawValue(preset));
        setText(localizedTitle(preset));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setCheckable(true);
        // The button does not enforce a single choice itself; refresh() checks the cell that
        // matches the configuration and unchecks the others.
        setAutoExclusive(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // The width adds margin 5, swatch 14, gap 6, the title and margin 5, so a title 60 wide gives
    // 90. It is measured in bold, the wider style of a chosen cell, so choosing a cell does not
    // change its size.
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(QuorvelFont::system(10.5, QFont::Bold));
        return QSize(int(std::ceil(5 + 14 + 6 + metrics.horizontalAdvance(text()) + 5)),
                     int(std::ceil(std::max(14.0, metrics.height()) + 10)));
    }
    // Lets the grid make a cell narrower than its title, which paintEvent() then shortens with an
    // ellipsis.
    QSize minimumSizeHint() const override { return QSize(10, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors scheme = ViewEnvironment::colors(this);
        if (isChecked()) {
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(scheme.accent, 0.15));
            p.drawRoundedRect(QRectF(rect()), 4, 4);
        }
        const QRectF swatch(5, (height() - 14) / 2.0, 14, 14);
        if (m_preset == CanvasGradientPreset::transparent) {
            SymbolIcons::draw(p, swatch, QStringLiteral("checkerboard.rectangle"), 12, scheme.secondary);
        } else {
            const QList<AnnotationColor> stops = quorvel::colors(m_preset);
            QLinearGradient gradient(swatch.topLeft(), swatch.bottomRight());
            // Spreads the colours evenly from corner to corner: three of them sit at 0, 0.5 and 1.
            // A single colour is placed at 0, which avoids dividing by zero.
            for (qsizetype i = 0; i < stops.size(); ++i)
                gradient.setColorAt(stops.size() > 1 ? double(i) / double(stops.size() - 1) : 0, stops[i].toQColor());
            p.setPen(Qt::NoPen);
            p.setBrush(gradient);
            p.drawRoundedRect(swatch, 3, 3);
        }
        const QFont font = QuorvelFont::system(10.5, isChecked() ? QFont::Bold : QFont::Normal);
        // Starts at 5 + 14 + 6 = 25 and leaves 5 free on the right. In a cell 113 wide the title
        // gets 113 - 19 - 11 = 83 and ends at 108.
        const QRectF title(swatch.right() + 6, 0, width() - swatch.right() - 11, height());
        p.setPen(scheme.primary);
        p.setFont(font);
        p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(font).elidedText(text(), Qt::ElideRight, title.width()));
    }

private:
    CanvasGradientPreset m_preset;
};

QLabel* caption(const QString& text, double size, QFont::Weight weight, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(QuorvelFont::system(size, weight));
    return label;
}

} // namespace

BeautifierPanel::BeautifierPanel(ScreenshotEditorState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("beautifierPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(caption(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Canvas & Background Framing")), 12, QFont::Bold, this));
    QLabel* presets = caption(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Gradient Preset")), 10.5, QFont::DemiBold, this);
    presets->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(presets);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    int index = 0;
    for (const CanvasGradientPreset preset : allCanvasGradientPresets()) {
        auto* cell = new PresetCell(preset, this);
        m_cells.insert(int(preset), cell);
        // Fills two columns row by row: index 5 lands in row 2, column 1, both counted from 0.
        grid->addWidget(cell, index / 2, index % 2);
        connect(cell, &QAbstractButton::clicked, this, [this, preset] {
            // The configuration is read at the time of the click, so the fields this handler does
            // not set keep their latest values.
            CanvasBeautifierConfig config = m_state.beautifierConfig();
            config.preset = preset;
            m_state.setBeautifierConfig(config);
            refresh(); // a click on the chosen cell must leave it chosen
        });
        ++index;
    }
    column->addLayout(grid);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    column->addWidget(line);

    // Builds a titled slider with its value label. `readout` refers to the caller's member pointer
    // and is filled in here, so refresh() can reach the label later. The slider counts whole
    // steps, not pixels; the handlers connected below multiply by the step size.
    const auto sliderBlock = [&](const char* title, QLabel*& readout, int steps, const char* name) {
        auto* block = new QVBoxLayout;
        block->setSpacing(3);
        auto* head = new QHBoxLayout;
        head->addWidget(caption(kit::tr(title), 10.5, QFont::DemiBold, this));
        head->addStretch(1);
        readout = new QLabel(this);
        readout->setTextFormat(Qt::PlainText);
        readout->setFont(QuorvelFont::system(10.5, QFont::Normal, QuorvelFont::Design::monospaced));
        head->addWidget(readout);
        block->addLayout(head);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::fromLatin1(name));
        slider->setRange(0, steps);
        slider->setSingleStep(1);
        // Equal to the single step, so a page move also advances by one step only.
        slider->setPageStep(1);
        slider->setAttribute(Qt::WA_MacMiniSize);
        block->addWidget(slider);
        column->addLayout(block);
        return slider;
    };
    m_padding = sliderBlock(QT_TRANSLATE_NOOP("Quorvel", "Padding"), m_paddingValue, paddingSteps, "padding");
    connect(m_padding, &QSlider::valueChanged, this, [this](int step) {
        CanvasBeautifierConfig config = m_state.beautifierConfig();
        // Step 3 gives a padding of 3 * 8 = 24.
        config.padding = step * paddingStep;
        m_state.setBeautifierConfig(config);
    });
    m_corner = sliderBlock(QT_TRANSLATE_NOOP("Quorvel", "Corner Radius"), m_cornerValue, cornerSteps, "cornerRadius");
    connect(m_corner, &QSlider::valueChanged, this, [this](int step) {
        CanvasBeautifierConfig config = m_state.beautifierConfig();
        config.cornerRadius = step * cornerStep;
        m_state.setBeautifierConfig(config);
    });
    auto* shadowRow = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Studio Drop Shadow")), this);
    m_shadow = shadowRow->toggle();
    m_shadow->setObjectName(QStringLiteral("shadow"));
    column->addWidget(shadowRow);
    connect(m_shadow, &QAbstractButton::toggled, this, [this](bool on) {
        CanvasBeautifierConfig config = m_state.beautifierConfig();
        config.hasShadow = on;
        m_state.setBeautifierConfig(config);
    });

    connect(&m_state, &ScreenshotEditorState::beautifierChanged, this, &BeautifierPanel::refresh);
    // Gives the controls their first values, since the signal connected above reports only later
    // changes.
    refresh();
}

void BeautifierPanel::refresh()
{
    const CanvasBeautifierConfig& config = m_state.beautifierConfig();
    // Checking a cell emits toggled, not clicked, so the preset handler does not run and these
    // buttons need no signal blocker.
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        it.value()->setChecked(it.key() == int(config.preset));
    const auto show = [](QSlider* slider, QLabel* readout, double value, int step) {
        // Without the blocker, a value between two steps would be altered merely by showing it: a
        // padding of 20 is 2.5 steps, rounds to 3, and the handler would store 24. The readout
        // uses the value itself and still says 20. A value beyond the range leaves the slider at
        // its end.
        const QSignalBlocker quiet(slider);
        slider->setValue(int(std::lround(value / step)));
        readout->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%lld px")).replace(QLatin1String("%lld"),
                                                                                    QString::number(std::llround(value))));
    };
    show(m_padding, m_paddingValue, config.padding, paddingStep);
    show(m_corner, m_cornerValue, config.cornerRadius, cornerStep);
    const QSignalBlocker quiet(m_shadow);
    m_shadow->setChecked(config.hasShadow);
}

BeautifierPopover::BeautifierPopover(ScreenshotEditorState& state, QWidget* anchorParent)
    : QFrame(anchorParent, Qt::Popup | Qt::FramelessWindowHint), m_panel(new BeautifierPanel(state, this))
{
    setObjectName(QStringLiteral("beautifierPopover"));
    // The click that closes the popover does not reach the button under it,
    // so a click on the beautifier button closes it rather than reopening it.
    setAttribute(Qt::WA_NoMouseReplay);
    // Its fonts and colours are the editor's, though it is a window of its own.
    setAttribute(Qt::WA_WindowPropagation);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addWidget(m_panel);
    setFixedWidth(popoverWidth);
}

void BeautifierPopover::showBelow(QWidget* anchor)
{
    // The size has to be settled first, because the placement below uses the popover's width and
    // height.
    adjustSize();
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() + 6));
    QRect frame(QPoint(below.x() - width() / 2, below.y()), size());
    if (const QScreen* screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        // QRect::right() is the last column inside, hence the + 1: on a screen from 0 to 1919 a
        // popover 260 wide may start at 1660 at most. The inner max keeps the upper bound from
        // falling below the lower, which std::clamp requires; a popover wider than the screen is
        // aligned to its left edge.
        frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width() + 1)));
        // Without enough room below, the popover goes above the anchor, with its bottom edge about
        // 6 over the anchor's top.
        if (frame.bottom() > room.bottom())
            frame.moveBottom(anchor->mapToGlobal(QPoint(0, -6)).y());
    }
    move(frame.topLeft());
    applyStudioPalette(this);
    show();
}

void BeautifierPopover::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QuorvelTheme theme = ViewEnvironment::theme(this);
    p.fillRect(rect(), theme.surfaceRaised);
    p.setPen(QPen(withOpacity(ViewEnvironment::colors(this).primary, 0.18), 1));
    // Inset by half a unit so that the one-wide outline is centred within the outermost pixels and
    // is not cut off at the edge.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace quorvel
