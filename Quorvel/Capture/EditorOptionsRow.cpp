/*
 * Builds the row of style controls and keeps it in step with the editor's state. A press on a
 * swatch, a width chip or the fill switch only calls a setter on the state; the look of the
 * controls is set in refresh(), which runs once at the end of construction and then at each
 * changed signal of the state. refresh() first reduces what the row shows to one string and stops
 * when that string is the same as last time. The sampled colour's button draws itself from a
 * colour that refresh() hands to it.
 */
#include "Quorvel/Capture/EditorOptionsRow.h"

#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/StudioControls.h"

#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quorvel {
namespace {

// The sampled colour's readout: a small rounded swatch and its hexadecimal text.
class SampledColorButton final : public StudioButton {
public:
    using StudioButton::StudioButton;
    // Both the width and the painting depend on this, so a new value needs updateGeometry() as
    // well as update().
    AnnotationColor color;

    QSize sizeHint() const override
    {
        // The font must be the one paintEvent() uses, or the measured width would not fit the
        // drawn text. A text 50.4 wide gives 14 + 5 + 50.4 + 2 = 71.4, rounded up to 72.
        const QFontMetricsF metrics(QuorvelFont::system(10.5, QFont::Bold, QuorvelFont::Design::monospaced));
        return QSize(int(std::ceil(14 + 5 + metrics.horizontalAdvance(color.hexString()) + 2)), 20);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF swatch(0, (height() - 14) / 2.0, 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(color.toQColor());
        p.drawRoundedRect(swatch, 3, 3);
        p.setPen(ink::primary()(this));
        p.setFont(QuorvelFont::system(10.5, QFont::Bold, QuorvelFont::Design::monospaced));
        // The text starts at 19, the swatch's 14 plus the gap of 5 that sizeHint() counts.
        p.drawText(QRectF(swatch.right() + 5, 0, width() - swatch.right() - 5, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   color.hexString());
    }
};

} // namespace

EditorOptionsRow::EditorOptionsRow(ScreenshotEditorState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("studioOptions"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 5, 14, 5);
    row->setSpacing(12);

    auto* palette = new QHBoxLayout;
    palette->setSpacing(5);
    for (const AnnotationColor& color : AnnotationColor::palette()) {
        auto* swatch = new ColorSwatchButton(color, 16, 2, 2.5, this);
        swatch->setObjectName(QStringLiteral("swatch"));
        palette->addWidget(swatch);
        m_swatches.append(swatch);
        // The colour is captured by value, because the loop's reference is gone by the time of a
        // press.
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { m_state.setActiveColor(color); });
    }
    row->addLayout(palette);
    row->addWidget(new StudioDivider(14, 0, this));

    auto* widths = new QHBoxLayout;
    widths->setSpacing(4);
    for (const AnnotationStrokeWidth width : allAnnotationStrokeWidths()) {
        auto* chip = new TextChipButton(label(width), 10, QMargins(6, 3, 6, 3), 4, this);
        chip->setObjectName(QStringLiteral("width"));
        widths->addWidget(chip);
        // The chips are kept in the order of allAnnotationStrokeWidths(); refresh() finds each
        // chip's width by its index alone.
        m_widths.append(chip);
        connect(chip, &QAbstractButton::clicked, this, [this, width] { m_state.setStrokeWidth(width); });
    }
    row->addLayout(widths);

    m_fillDivider = new StudioDivider(14, 0, this);
    row->addWidget(m_fillDivider);
    m_fillRow = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Fill Shape")), this);
    m_fillRow->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_fill = m_fillRow->toggle();
    m_fill->setObjectName(QStringLiteral("fillShape"));
    m_fill->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_fillRow);
    // toggled is also emitted when code changes the switch, which is why refresh() blocks its
    // signals.
    connect(m_fill, &QAbstractButton::toggled, this, [this](bool on) { m_state.setShapeFilled(on); });

    m_stepDivider = new StudioDivider(14, 0, this);
    row->addWidget(m_stepDivider);
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("nextStep"));
    m_step->setTextFormat(Qt::PlainText);
    m_step->setFont(QuorvelFont::system(10.5, QFont::Bold, QuorvelFont::Design::monospaced));
    m_step->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_step);

    m_sampledDivider = new StudioDivider(14, 0, this);
    row->addWidget(m_sampledDivider);
    m_sampled = new SampledColorButton(this);
    m_sampled->setObjectName(QStringLiteral("sampledColor"));
    m_sampled->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Click to copy HEX")));
    row->addWidget(m_sampled);
    connect(m_sampled, &QAbstractButton::clicked, this, [this] {
        // A press has nothing to copy while no colour is sampled, and reading an empty optional
        // would be undefined.
        if (m_state.sampledColor())
            m_state.copySampledColorHex(*m_state.sampledColor());
    });
    row->addStretch(1);

    connect(&m_state, &ScreenshotEditorState::changed, this, &EditorOptionsRow::refresh);
    // The signal tells only of later changes, so the first look is set here. m_shown is still
    // empty then, while the compared string has at least its separators, so this call runs to its
    // end.
    refresh();
}

// Whatever the row shows must be part of the string compared here, or a change of it alone would
// leave the row stale. With the fill on, 3 as the next step and no sampled colour, the string ends
// in "|1|3|".
void EditorOptionsRow::refresh()
{
    // The state changes at every step of a drag; the row only when something it shows does.
    const QString shown = QStringList{m_state.activeColor().hexString(), QString::number(caseIndex(m_state.activeTool())),
                                      QString::number(int(m_state.strokeWidth())), QString::number(m_state.isShapeFilled()),
                                      QString::number(m_state.nextStepNumber()),
                                      m_state.sampledColor() ? m_state.sampledColor()->hexString() : QString()}
                              .join(QLatin1Char('|'));
    if (shown == m_shown)
        return;
    m_shown = shown;
    for (ColorSwatchButton* swatch : std::as_const(m_swatches))
        swatch->setRinged(swatch->color() == m_state.activeColor());
    const QList<AnnotationStrokeWidth> widths = allAnnotationStrokeWidths();
    for (qsizetype i = 0; i < m_widths.size(); ++i)
        m_widths[i]->setChosen(widths.value(i) == m_state.strokeWidth());

    const AnnotationTool tool = m_state.activeTool();
    const bool closedShape = tool == AnnotationTool::rectangle || tool == AnnotationTool::roundedRectangle
        || tool == AnnotationTool::ellipse;
    // Each divider is shown and hidden together with the control after it, so no separator is left
    // standing alone.
    m_fillDivider->setVisible(closedShape);
    m_fillRow->setVisible(closedShape);
    {
        // Without the block, setChecked() would emit toggled and call setShapeFilled() on the
        // state while its own change is still being handled.
        const QSignalBlocker quiet(m_fill);
        m_fill->setChecked(m_state.isShapeFilled());
    }
    const bool step = tool == AnnotationTool::stepBadge;
    m_stepDivider->setVisible(step);
    m_step->setVisible(step);
    // The number is put in with replace() because QString::arg() does not know "%lld"; a next step
    // of 3 reads "Next Step: 3" in the untranslated text.
    m_step->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Next Step: %lld"))
                        .replace(QLatin1String("%lld"), QString::number(m_state.nextStepNumber())));

    const bool sampled = m_state.sampledColor().has_value();
    m_sampledDivider->setVisible(sampled);
    m_sampled->setVisible(sampled);
    if (sampled) {
        // The cast holds because the constructor puts nothing but a SampledColorButton into
        // m_sampled, whose declared type is the base class.
        auto* readout = static_cast<SampledColorButton*>(m_sampled);
        readout->color = *m_state.sampledColor();
        // The new text may be wider or narrower, so the layout has to ask for sizeHint() again.
        readout->updateGeometry();
        readout->update();
    }
}

} // namespace quorvel
