/*
 * Builds the editor's main row of buttons and keeps their looks in step with the editor state. The
 * constructor creates the buttons in row order and connects their clicks to the state; the state's
 * changed signal then leads to refresh(), which sets looks, enabled flags and tooltips. Data thus
 * goes round in one direction: a click calls the state, the state reports a change, and the row
 * redraws from it. The tool table drives both the building and the refreshing, so the two agree on
 * which tools exist.
 */
#include "Quorvel/Capture/EditorToolbar.h"

#include "Quorvel/Capture/BeautifierPanel.h"
#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/StudioControls.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QHBoxLayout>

namespace quorvel {
namespace {

// One tool button. The group decides where dividers fall, and help is the untranslated tooltip,
// passed through kit::tr() when the button is built.
struct ToolEntry {
    AnnotationTool tool;
    int group;
    const char* help;
    const char* symbol;
};

// The order of the entries is the order in the row. Entries of one group must stand together,
// because a divider is added wherever the group differs from that of the entry before.
constexpr ToolEntry toolEntries[] = {
    {AnnotationTool::select, 1, QT_TRANSLATE_NOOP("Quorvel", "Select / Move"), "arrow.up.left.and.arrow.down.right"},
    {AnnotationTool::rectangle, 1, QT_TRANSLATE_NOOP("Quorvel", "Rectangle"), "square"},
    {AnnotationTool::roundedRectangle, 1, QT_TRANSLATE_NOOP("Quorvel", "Rounded Rectangle"), "app"},
    {AnnotationTool::ellipse, 1, QT_TRANSLATE_NOOP("Quorvel", "Ellipse / Circle"), "circle"},
    {AnnotationTool::arrow, 1, QT_TRANSLATE_NOOP("Quorvel", "Vector Arrow"), "arrow.up.right"},
    {AnnotationTool::line, 1, QT_TRANSLATE_NOOP("Quorvel", "Straight Line"), "line.diagonal"},
    {AnnotationTool::pen, 2, QT_TRANSLATE_NOOP("Quorvel", "Smooth Ink Pen"), "pencil.tip"},
    {AnnotationTool::highlighter, 2, QT_TRANSLATE_NOOP("Quorvel", "Translucent Highlighter"), "highlighter"},
    {AnnotationTool::stepBadge, 2, QT_TRANSLATE_NOOP("Quorvel", "Step Counter Number (1, 2, 3...)"), "1.circle.fill"},
    {AnnotationTool::text, 2, QT_TRANSLATE_NOOP("Quorvel", "Text Note / Callout"), "textformat"},
    {AnnotationTool::blur, 3, QT_TRANSLATE_NOOP("Quorvel", "Gaussian Blur Box"), "drop.fill"},
    {AnnotationTool::pixelate, 3, QT_TRANSLATE_NOOP("Quorvel", "Mosaic Pixelate Box"), "checkerboard.rectangle"},
    {AnnotationTool::magnifier, 3, QT_TRANSLATE_NOOP("Quorvel", "Circular Zoom Loupe"), "plus.magnifyingglass"},
    {AnnotationTool::ruler, 4, QT_TRANSLATE_NOOP("Quorvel", "2D Pixel Distance Ruler"), "ruler"},
};

// Returns a function and not a colour: the primary ink is worked out for the widget when the
// function is called, and the opacity is applied to that result.
ViewInk primaryAt(double opacity)
{
    return [opacity](const QWidget* w) { return withOpacity(ink::primary()(w), opacity); };
}

// An inactive tool leaves the fill unset, so the accent background marks the tool in use.
StudioButtonLook toolLook(const char* symbol, bool active)
{
    StudioButtonLook look;
    look.symbol = QString::fromLatin1(symbol);
    look.foreground = active ? ink::fixed(Qt::white) : primaryAt(0.85);
    if (active)
        look.fill = ink::of(&SystemColors::accent);
    return look;
}

// The tint is a pointer to a member of SystemColors. It names which colour to take, and the value
// is read from the widget's colours later.
StudioButtonLook tintedLook(const char* symbol, QColor SystemColors::*tint)
{
    StudioButtonLook look;
    look.symbol = QString::fromLatin1(symbol);
    look.foreground = ink::of(tint);
    return look;
}

// The resting and the hovered look differ in fill and border opacity alone, so the text and symbol
// stay put under the pointer.
StudioButtonLook rotateLook(bool hovered)
{
    StudioButtonLook look;
    look.symbol = QStringLiteral("rotate.right");
    look.text = QStringLiteral("90°");
    look.textSize = 11;
    look.foreground = primaryAt(0.85);
    look.fill = primaryAt(hovered ? 0.12 : 0.05);
    look.border = primaryAt(hovered ? 0.25 : 0.12);
    return look;
}

} // namespace

// The state is held by reference and must outlive the toolbar. Looks that depend on the state are
// left to the refresh() at the end, which needs all the buttons to exist by then.
EditorToolbar::EditorToolbar(ScreenshotEditorState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    m_state.requireActions();
    setObjectName(QStringLiteral("studioToolbar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(6);
    const auto divider = [&] { row->addWidget(new StudioDivider(18, 2, this)); };
    // Creates a button and appends it to the row at once, so the order of the calls below is the
    // order on screen. The texts passed in are merely marked for translation; kit::tr() looks them
    // up here.
    const auto button = [&](const char* name, const char* help) {
        auto* b = new StudioButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(kit::tr(help));
        row->addWidget(b);
        return b;
    };

    int group = 1;
    for (const ToolEntry& entry : toolEntries) {
        // With group starting at 1 there is no divider before the first tool. Going from the line
        // (1) to the pen (2) adds one, and the ruler (4) gets one before it but none after, which
        // puts the sampler beside it.
        if (entry.group != group) {
            divider();
            group = entry.group;
        }
        StudioButton* b = button("tool", entry.help);
        // Replaces the shared name given above, so that each tool button can be found by its own
        // tool's raw value.
        b->setObjectName(QStringLiteral("tool.") + rawValue(entry.tool));
        b->setProperty("symbol", QString::fromLatin1(entry.symbol));
        // refresh() looks the button up by this same key.
        m_tools.insert(int(entry.tool), b);
        // The tool is copied into the handler, since the loop variable does not outlive its turn.
        connect(b, &QAbstractButton::clicked, this, [this, tool = entry.tool] { m_state.chooseTool(tool); });
    }
    m_sampler = button("colorSampler", QT_TRANSLATE_NOOP("Quorvel", "Color Sampler Eyedropper"));
    m_sampler->setLook(tintedLook("eyedropper.halffull", &SystemColors::cyan));
    connect(m_sampler, &QAbstractButton::clicked, this, [this] { m_state.openColorSampler(); });
    divider();

    m_redact = button("redact", QT_TRANSLATE_NOOP("Quorvel", "1-Click AI Auto-Redact Sensitive Data"));
    m_redact->setLook(tintedLook("eye.trianglebadge.exclamationmark.fill", &SystemColors::red));
    connect(m_redact, &QAbstractButton::clicked, this, [this] {
        // Tested at the time of the click, so an action may be set after the toolbar is built.
        // While it is empty the click does nothing. The text and code buttons follow the same
        // rule.
        if (m_state.actions().redact)
            m_state.actions().redact();
    });
    m_text = button("recognizeText", QT_TRANSLATE_NOOP("Quorvel", "1-Click OCR Text Extraction"));
    m_text->setLook(tintedLook("text.viewfinder", &SystemColors::green));
    connect(m_text, &QAbstractButton::clicked, this, [this] {
        if (m_state.actions().recognizeText)
            m_state.actions().recognizeText();
    });
    m_scan = button("scanCodes", QT_TRANSLATE_NOOP("Quorvel", "Scan QR Code / Barcode"));
    m_scan->setLook(tintedLook("qrcode.viewfinder", &SystemColors::blue));
    connect(m_scan, &QAbstractButton::clicked, this, [this] {
        if (m_state.actions().scanCodes)
            m_state.actions().scanCodes();
    });
    m_beautifier = button("beautifier", QT_TRANSLATE_NOOP("Quorvel", "Beautify Canvas & Background Framing"));
    m_popover = new BeautifierPopover(m_state, this);
    connect(m_beautifier, &QAbstractButton::clicked, this, &EditorToolbar::toggleBeautifier);
    divider();

    m_rotate = button("rotate", QT_TRANSLATE_NOOP("Quorvel", "Rotate 90° Clockwise (Ctrl+R)"));
    m_rotate->setLook(rotateLook(false));
    m_rotate->setHoverLook(rotateLook(true));
    connect(m_rotate, &QAbstractButton::clicked, this, [this] { m_state.rotateClockwise(); });

    // The stretch takes up the spare width and pushes undo, redo and clear to the far end.
    row->addStretch(1);
    m_undo = button("undo", QT_TRANSLATE_NOOP("Quorvel", "Undo (Ctrl+Z)"));
    connect(m_undo, &QAbstractButton::clicked, this, [this] { m_state.undo(); });
    m_redo = button("redo", QT_TRANSLATE_NOOP("Quorvel", "Redo (Shift+Ctrl+Z)"));
    connect(m_redo, &QAbstractButton::clicked, this, [this] { m_state.redo(); });
    m_clear = button("clearAll", QT_TRANSLATE_NOOP("Quorvel", "Clear All Annotations"));
    StudioButtonLook clear;
    clear.symbol = QStringLiteral("trash");
    clear.symbolSize = 11.5;
    clear.foreground = ink::secondary();
    m_clear->setLook(clear);
    connect(m_clear, &QAbstractButton::clicked, this, [this] { m_state.clearAllAnnotations(); });

    connect(&m_state, &ScreenshotEditorState::changed, this, &EditorToolbar::refresh);
    // m_shown is still empty here and so differs from any list refresh() builds, which makes this
    // first call fill in the whole row.
    refresh();
}

EditorToolbar::~EditorToolbar() = default;

// Whether the popover is open is asked of the popover itself, so there is no separate flag to go
// stale if it is hidden some other way.
void EditorToolbar::toggleBeautifier()
{
    if (m_popover->isVisible())
        m_popover->hide();
    else
        m_popover->showBelow(m_beautifier);
}

void EditorToolbar::refresh()
{
    // The state changes at every step of a drag; the row only when something it shows does.
    const QList<int> shown{caseIndex(m_state.activeTool()), m_state.canUndo(), m_state.canRedo(), m_state.isRedacting(),
                           m_state.isScanningOCR(), m_state.isScanningCodes(), m_state.beautifierConfig().preset == CanvasGradientPreset::transparent,
                           m_state.canSampleColors()};
    // Whatever the code below reads from the state has to be in this list. A value left out could
    // change without the row being redrawn.
    if (shown == m_shown)
        return;
    m_shown = shown;
    // The lookup cannot give null, because the constructor inserted a button for every entry of
    // this table.
    for (const ToolEntry& entry : toolEntries)
        m_tools.value(int(entry.tool))->setLook(toolLook(entry.symbol, m_state.activeTool() == entry.tool));

    const struct {
        StudioButton* button;
        bool busy;
        const char* help;
    } smart[] = {
        {m_redact, m_state.isRedacting(), QT_TRANSLATE_NOOP("Quorvel", "1-Click AI Auto-Redact Sensitive Data")},
        {m_text, m_state.isScanningOCR(), QT_TRANSLATE_NOOP("Quorvel", "1-Click OCR Text Extraction")},
        {m_scan, m_state.isScanningCodes(), QT_TRANSLATE_NOOP("Quorvel", "Scan QR Code / Barcode")},
    };
    for (const auto& entry : smart) {
        entry.button->setBusy(entry.busy);
        // A button is disabled while its action runs, so a second click cannot start the same
        // action again.
        entry.button->setEnabled(!entry.busy);
        entry.button->setToolTip(kit::tr(entry.help));
    }
    m_sampler->setEnabled(m_state.canSampleColors());
    // The tooltip changes along with the enabled flag, so a disabled sampler tells the user why.
    m_sampler->setToolTip(m_state.canSampleColors()
                              ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Color Sampler Eyedropper"))
                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Colours cannot be picked from the screen here")));

    StudioButtonLook beautifier;
    beautifier.symbol = QStringLiteral("sparkles.rectangle.stack.fill");
    beautifier.symbolSize = 11.5;
    // The transparent preset counts as no framing and gets the plain grey look. Any other preset
    // shows orange on a faint orange fill, so active framing can be seen with the popover closed.
    if (m_state.beautifierConfig().preset == CanvasGradientPreset::transparent) {
        beautifier.foreground = ink::secondary();
    } else {
        beautifier.foreground = ink::of(&SystemColors::orange);
        beautifier.fill = [](const QWidget* w) { return withOpacity(ink::of(&SystemColors::orange)(w), 0.18); };
    }
    m_beautifier->setLook(beautifier);

    // The ink is dimmed to match the enabled flag set below; both come from the same question to
    // the state.
    const auto historyLook = [](const char* symbol, bool enabled) {
        StudioButtonLook look;
        look.symbol = QString::fromLatin1(symbol);
        look.symbolSize = 11.5;
        look.foreground = enabled ? ink::primary() : ink::secondary();
        return look;
    };
    m_undo->setLook(historyLook("arrow.uturn.backward", m_state.canUndo()));
    m_undo->setEnabled(m_state.canUndo());
    m_redo->setLook(historyLook("arrow.uturn.forward", m_state.canRedo()));
    m_redo->setEnabled(m_state.canRedo());
}

} // namespace quorvel
