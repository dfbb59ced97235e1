/*
 * Builds the pin's context menu in two stages. The entry functions first describe it as a plain
 * tree of labels, callbacks and submenus, read from the controller's state at that moment. Then
 * populate walks the tree and creates the Qt menu items. The callbacks hold the pin weakly, so a
 * menu that outlives its pin does no harm when clicked.
 */
#include "Quorvel/Capture/PinMenu.h"

#include "Quorvel/Capture/PinnedScreenshotWindowController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QMenu>
#include <QPointer>

namespace quorvel::PinMenu {
namespace {

// An action that does nothing once the pin is gone.
std::function<void()> onPin(PinnedScreenshotWindowController& controller,
                            std::function<void(PinnedScreenshotWindowController&)> act)
{
    // QPointer becomes null when the controller is destroyed, whereas a captured reference would
    // dangle. The callback is moved in, so the returned function owns all it needs.
    return [pin = QPointer<PinnedScreenshotWindowController>(&controller), act = std::move(act)] {
        if (pin)
            act(*pin);
    };
}

Entry item(const char* text, std::function<void()> run)
{
    // The label arrives untranslated and is looked up here. QT_TRANSLATE_NOOP at the call sites
    // merely marks the literal for the translation tools and returns it unchanged.
    return Entry{kit::tr(text), std::move(run), {}};
}

Entry divider()
{
    // The empty text is what populate recognises as a divider, so a real entry must never have an
    // empty label.
    return Entry{};
}

} // namespace

QList<Entry> scalePresets(PinnedScreenshotWindowController& controller)
{
    const struct {
        const char* text;
        double scale;
    } presets[] = {
        {QT_TRANSLATE_NOOP("Quorvel", "Shrink to 25%"), 0.25},     {QT_TRANSLATE_NOOP("Quorvel", "Shrink to 50%"), 0.5},
        {QT_TRANSLATE_NOOP("Quorvel", "Shrink to 75%"), 0.75},     {QT_TRANSLATE_NOOP("Quorvel", "Original Size (100%)"), 1},
        {QT_TRANSLATE_NOOP("Quorvel", "Enlarge to 125%"), 1.25},   {QT_TRANSLATE_NOOP("Quorvel", "Enlarge to 150%"), 1.5},
        {QT_TRANSLATE_NOOP("Quorvel", "Enlarge to 200%"), 2},      {QT_TRANSLATE_NOOP("Quorvel", "Enlarge to 300%"), 3},
        {QT_TRANSLATE_NOOP("Quorvel", "Enlarge to 500%"), 5},
    };
    QList<Entry> entries;
    // The scale is captured by value because the table is local and gone by the time an entry is
    // clicked. The callback receives the pin from onPin, not from the controller reference here.
    for (const auto& preset : presets)
        entries.append(item(preset.text, onPin(controller, [scale = preset.scale](auto& pin) { pin.setScale(scale, true); })));
    return entries;
}

QList<Entry> opacityPresets(PinnedScreenshotWindowController& controller)
{
    const struct {
        const char* text;
        double opacity;
    } presets[] = {
        {QT_TRANSLATE_NOOP("Quorvel", "Solid (100%) [Key 0]"), 1.0}, {QT_TRANSLATE_NOOP("Quorvel", "80% [Key 8]"), 0.8},
        {QT_TRANSLATE_NOOP("Quorvel", "60% [Key 6]"), 0.6},          {QT_TRANSLATE_NOOP("Quorvel", "40% [Key 4]"), 0.4},
        {QT_TRANSLATE_NOOP("Quorvel", "20% [Key 2]"), 0.2},
    };
    QList<Entry> entries;
    // The keys named in the labels agree with PinGeometry::keyAction, which divides the digit by
    // ten: 8 gives 0.8, and 0 stands for 1.0. A preset changed here needs its label and key
    // checked as well.
    for (const auto& preset : presets)
        entries.append(item(preset.text, onPin(controller, [opacity = preset.opacity](auto& pin) { pin.setOpacity(opacity); })));
    return entries;
}

QList<Entry> entries(PinnedScreenshotWindowController& controller)
{
    // The labels are fixed from the state as it is now, so the list has to be built afresh for
    // each opening. The click-through callback reads the state again when it runs, and therefore
    // flips whatever holds at the click.
    const PinViewState& state = controller.state();
    QList<Entry> entries;
    entries << item(QT_TRANSLATE_NOOP("Quorvel", "Close Pin (Double-Click / Esc)"), onPin(controller, [](auto& pin) { pin.close(); }))
            << divider()
            << item(QT_TRANSLATE_NOOP("Quorvel", "Edit / Annotate in Studio (Space / Ctrl+E)"),
                    onPin(controller, [](auto& pin) { pin.openInEditor(); }))
            << divider()
            << item(state.isCollapsed() ? QT_TRANSLATE_NOOP("Quorvel", "Expand to Full Size")
                                        : QT_TRANSLATE_NOOP("Quorvel", "Collapse to Pill (C)"),
                    onPin(controller, [](auto& pin) { pin.toggleCollapse(); }))
            << divider()
            << Entry{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scale Preset")), {}, scalePresets(controller)}
            << Entry{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opacity Preset")), {}, opacityPresets(controller)}
            << divider()
            << item(QT_TRANSLATE_NOOP("Quorvel", "Rotate 90° Clockwise (R)"), onPin(controller, [](auto& pin) { pin.rotate(true); }))
            << item(QT_TRANSLATE_NOOP("Quorvel", "Rotate 90° Counter-Clockwise (Shift+R)"),
                    onPin(controller, [](auto& pin) { pin.rotate(false); }))
            << item(QT_TRANSLATE_NOOP("Quorvel", "Flip Horizontal (H)"), onPin(controller, [](auto& pin) { pin.flipHorizontal(); }))
            << item(QT_TRANSLATE_NOOP("Quorvel", "Flip Vertical (V)"), onPin(controller, [](auto& pin) { pin.flipVertical(); }))
            << item(QT_TRANSLATE_NOOP("Quorvel", "Reset Transforms"), onPin(controller, [](auto& pin) { pin.resetTransforms(); }))
            << divider()
            << item(QT_TRANSLATE_NOOP("Quorvel", "Extract Text (OCR)"), onPin(controller, [](auto& pin) { pin.extractText(); }))
            << item(QT_TRANSLATE_NOOP("Quorvel", "Copy Image (Ctrl+C)"), onPin(controller, [](auto& pin) { pin.copyImage(); }));
    // Where Alt cannot be seen the pin could never take a click again: no click-through.
    if (controller.canClickThrough() || state.isClickThrough())
        entries << item(state.isClickThrough() ? QT_TRANSLATE_NOOP("Quorvel", "Disable Click-Through")
                                               : QT_TRANSLATE_NOOP("Quorvel", "Enable Click-Through (Hold Alt)"),
                        onPin(controller, [](auto& pin) { pin.setClickThrough(!pin.state().isClickThrough()); }));
    // This divider stands outside the condition, so closing all pins is set apart whether or not
    // click-through was offered.
    entries << divider()
            << item(QT_TRANSLATE_NOOP("Quorvel", "Close All Pins"), onPin(controller, [](auto& pin) { pin.closeAllPins(); }));
    return entries;
}

// The order of the tests decides what an entry becomes: empty text makes a divider whatever else
// is set, then a filled submenu wins over run, and the rest become actions. Such a plain entry
// needs a run, since calling an empty std::function throws.
void populate(QMenu& menu, const QList<Entry>& entries)
{
    for (const Entry& entry : entries) {
        if (entry.text.isEmpty()) {
            menu.addSeparator();
        } else if (!entry.submenu.isEmpty()) {
            QMenu* sub = menu.addMenu(entry.text);
            // The recursion handles submenus of any depth; the parent menu owns each one it
            // creates.
            populate(*sub, entry.submenu);
        } else {
            QAction* action = menu.addAction(entry.text);
            // The connection stores its own copy of run, so the entry list may be discarded once
            // the menu is filled. With the action as context, the connection ends when the action
            // is deleted.
            QObject::connect(action, &QAction::triggered, action, entry.run);
        }
    }
}

} // namespace quorvel::PinMenu
