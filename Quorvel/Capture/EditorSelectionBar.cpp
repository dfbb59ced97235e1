/*
 * Builds a row of controls for one annotation and paints the capsule they sit on. The constructor
 * creates the controls once and wires their clicks to operations of the editor state; setNote()
 * later picks which are visible and what they show. The click handlers read m_note at the moment
 * of the click, so setNote() has to run before a click is meaningful and again after the
 * annotation changes. The bar does not edit its own copy: a change goes to the state and comes
 * back through setNote().
 */
#include "Quorvel/Capture/EditorSelectionBar.h"

#include "Quorvel/Capture/CanvasGeometry.h"
#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/StudioControls.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quorvel {
namespace {

// The palette less its cyan and white.
const QList<AnnotationColor>& barColors()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is the order of the swatches along the row.
    static const QList<AnnotationColor> colors{
        AnnotationColor::Named::red,  AnnotationColor::Named::orange, AnnotationColor::Named::yellow,
        AnnotationColor::Named::green, AnnotationColor::Named::blue,  AnnotationColor::Named::purple,
        AnnotationColor::Named::black,
    };
    return colors;
}

StudioButtonLook symbolLook(const char* symbol, double size, ViewInk ink)
{
    StudioButtonLook look;
    look.symbol = QString::fromLatin1(symbol);
    look.symbolSize = size;
    look.foreground = std::move(ink);
    return look;
}

} // namespace

// The state is held by reference and must outlive the bar. The geometry comes as a function rather
// than a value, so that it can be asked for at the time of a click instead of being frozen at
// construction.
EditorSelectionBar::EditorSelectionBar(ScreenshotEditorState& state, std::function<CanvasGeometry()> geometry,
                                       QWidget* parent)
    : QWidget(parent), m_state(state), m_geometry(std::move(geometry))
{
    setObjectName(QStringLiteral("selectionBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);

    auto* hint = new SymbolLabel(QStringLiteral("arrow.up.and.down.and.arrow.left.and.right"), 10, ink::secondary(), this);
    hint->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Drag to move note on canvas")));
    row->addWidget(hint);
    row->addWidget(new StudioDivider(14, 0, this));

    m_edit = new StudioButton(this);
    m_edit->setObjectName(QStringLiteral("editNote"));
    StudioButtonLook edit = symbolLook("pencil", 10, ink::of(&SystemColors::accent));
    edit.text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Edit"));
    edit.textSize = 10.5;
    edit.textWeight = QFont::Bold;
    m_edit->setLook(edit);
    m_edit->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Edit Note Text")));
    // Both the note and the geometry are fetched when the click happens, so editing starts from
    // the last setNote() and the current canvas.
    connect(m_edit, &QAbstractButton::clicked, this, [this] { m_state.beginEditingText(m_note, m_geometry()); });
    row->addWidget(m_edit);
    auto* afterEdit = new StudioDivider(14, 0, this);
    row->addWidget(afterEdit);

    m_smaller = new TextChipButton(QStringLiteral("A-"), 9.5, QMargins(4, 2, 4, 2), 3, this);
    m_smaller->setObjectName(QStringLiteral("smallerFont"));
    m_smaller->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Decrease Font Size")));
    m_smaller->setFills(0.08, 0.08);
    connect(m_smaller, &QAbstractButton::clicked, this, [this] { m_state.decreaseFontSize(m_note); });
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("fontSize"));
    m_size->setTextFormat(Qt::PlainText);
    m_size->setAlignment(Qt::AlignCenter);
    m_size->setFont(QuorvelFont::system(10, QFont::DemiBold, QuorvelFont::Design::monospaced));
    m_size->setForegroundRole(QPalette::PlaceholderText);
    // The floor on the width keeps A- and A+ from moving when the number gets shorter, as on a
    // step from 10 to 9.
    m_size->setMinimumWidth(18);
    m_larger = new TextChipButton(QStringLiteral("A+"), 9.5, QMargins(4, 2, 4, 2), 3, this);
    m_larger->setObjectName(QStringLiteral("largerFont"));
    m_larger->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Increase Font Size")));
    m_larger->setFills(0.08, 0.08);
    connect(m_larger, &QAbstractButton::clicked, this, [this] { m_state.increaseFontSize(m_note); });
    // The three size controls share a widget because a bare layout cannot be hidden with
    // setVisible().
    auto* sizes = new QWidget(this);
    auto* sizeRow = new QHBoxLayout(sizes);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(3);
    sizeRow->addWidget(m_smaller);
    sizeRow->addWidget(m_size);
    sizeRow->addWidget(m_larger);
    row->addWidget(sizes);
    auto* afterSizes = new StudioDivider(14, 0, this);
    row->addWidget(afterSizes);
    // The two dividers are listed with the controls they follow. Without them a note that is not
    // text would show three dividers in a row between the hint and the colours.
    m_textOnly = {m_edit, afterEdit, sizes, afterSizes};

    auto* colors = new QHBoxLayout;
    colors->setSpacing(4);
    for (const AnnotationColor& color : barColors()) {
        auto* swatch = new ColorSwatchButton(color, 12, 1.5, 2, this);
        swatch->setObjectName(QStringLiteral("noteSwatch"));
        colors->addWidget(swatch);
        m_swatches.append(swatch);
        // The colour is copied into the handler, one per swatch, while the note is read through
        // this at click time.
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { m_state.recolor(m_note, color); });
    }
    row->addLayout(colors);
    row->addWidget(new StudioDivider(14, 0, this));

    m_duplicate = new StudioButton(this);
    m_duplicate->setObjectName(QStringLiteral("duplicateNote"));
    m_duplicate->setFixedSize(22, 22);
    m_duplicate->setLook(symbolLook("plus.square.on.square", 10.5, ink::secondary()));
    m_duplicate->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Duplicate Note")));
    connect(m_duplicate, &QAbstractButton::clicked, this, [this] { m_state.duplicateAnnotation(m_note); });
    row->addWidget(m_duplicate);
    m_delete = new StudioButton(this);
    m_delete->setObjectName(QStringLiteral("deleteNote"));
    m_delete->setFixedSize(22, 22);
    // The red is looked up from the widget on each call of this function, not fixed when the
    // button is built.
    m_delete->setLook(symbolLook("trash", 10.5, [](const QWidget* w) {
        return withOpacity(ViewEnvironment::colors(w).red, 0.9);
    }));
    m_delete->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete Note (Delete)")));
    connect(m_delete, &QAbstractButton::clicked, this, [this] { m_state.deleteAnnotation(m_note.id); });
    row->addWidget(m_delete);

    // The widget takes ownership of the effect. An alpha of 51 out of 255 is 20% black.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 51));
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    setGraphicsEffect(shadow);
}

void EditorSelectionBar::setNote(const AnnotationItem& note)
{
    // A move changes only where the note is; the controls stay as they are.
    const bool same = note.id == m_note.id && note.tool == m_note.tool && note.fontSize == m_note.fontSize
        && note.color == m_note.color && m_shown;
    // The copy is replaced even when no control has to change, because the click handlers pass
    // m_note on: after a move, Duplicate would otherwise send the old position. The comparison
    // above must come first, as it needs the previous note.
    m_note = note;
    if (same)
        return;
    // Until this is set the comparison fails, so the first note fills the controls even if it
    // equals a default-constructed item.
    m_shown = true;
    const bool text = note.tool == AnnotationTool::text;
    for (QWidget* widget : std::as_const(m_textOnly))
        widget->setVisible(text);
    // The cast cuts off a fraction instead of rounding it, so 13.9 would read 13.
    m_size->setText(QString::number(static_cast<qint64>(note.fontSize)));
    // A note whose colour is not among the swatches, such as a white one, leaves them all without
    // a ring.
    for (ColorSwatchButton* swatch : std::as_const(m_swatches))
        swatch->setRinged(swatch->color() == note.color);
    // Last, because the width depends on which controls are visible and on the digits of the size.
    adjustSize();
}

void EditorSelectionBar::paintEvent(QPaintEvent*)
{
    // A capsule standing in for the frosted material: the raised surface,
    // nearly opaque, with a faint outline.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen one unit wide is centred on the path. Inset by half a unit, a bar 200 wide has its
    // outline on 0 to 1 and 199 to 200, wholly inside the widget.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = capsule.height() / 2;
    p.setPen(QPen(withOpacity(ViewEnvironment::colors(this).primary, 0.18), 1));
    p.setBrush(withOpacity(ViewEnvironment::theme(this).surfaceRaised, 0.96));
    p.drawRoundedRect(capsule, radius, radius);
}

} // namespace quorvel
