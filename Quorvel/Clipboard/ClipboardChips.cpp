/*
 * Builds one row of checkable buttons and keeps their checked state equal to a single ChipFilter.
 * A click runs one of the filter's own tap rules through tap(), then refresh() writes the result
 * back to the buttons, and only then does the owner hear of it. The buttons are not kept as
 * members: they are found by object name, so the names given in the constructor tie together
 * chip(), restyle() and refresh(). Colours and symbols are fixed into each button, so restyle()
 * runs again when the palette changes.
 */
#include "Quorvel/Clipboard/ClipboardChips.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace quorvel {
namespace {

// %1 is the text colour, %2 the checked fill. The highlight goes through fillUnderWhite because a
// checked chip writes its title in white.
QString chipStyle(const QPalette& palette)
{
    return QStringLiteral(
               "QPushButton { border: none; border-radius: 10px; padding: 3px 8px; font-size: 8.5pt;"
               " background: rgba(128,128,128,38); color: %1; }"
               "QPushButton:checked { background: %2; color: white; font-weight: 600; }")
        .arg(palette.color(QPalette::WindowText).name(), fillUnderWhite(palette.color(QPalette::Highlight)).name());
}

} // namespace

ClipboardChips::ClipboardChips(bool withSymbols, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clipboardChips"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const auto add = [&](const QString& name, const QString& title, const char* symbol) {
        auto* chip = new QPushButton(title, this);
        chip->setObjectName(name);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFocusPolicy(Qt::NoFocus);
        // Only the size is set here. The icon depends on the palette, so restyle() draws it.
        if (symbol && withSymbols)
            chip->setIconSize(QSize(10, 10));
        row->addWidget(chip);
        return chip;
    };
    connect(add(QStringLiteral("chipAll"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All")), nullptr),
            &QPushButton::clicked, this, [this] { tap([](auto& f) { f.tapAll(); }); });
    connect(add(QStringLiteral("chipPinned"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinned ★")), nullptr),
            &QPushButton::clicked, this, [this] { tap([](auto& f) { f.tapPinned(); }); });
    // The raw value in the name lets restyle() turn a button back into its kind.
    for (ClipboardItemType type : allCases<ClipboardItemType>())
        connect(add(QStringLiteral("chip_") + rawValue(type), displayName(type),
                    ClipboardFigures::kindStyle(type).symbol),
                &QPushButton::clicked, this, [this, type] { tap([type](auto& f) { f.tapKind(type); }); });
    row->addStretch();
    // Must come before restyle(), which reads it. refresh() needs all the buttons to exist.
    m_withSymbols = withSymbols;
    restyle();
    refresh();
}

void ClipboardChips::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

// Concrete colours of the palette in force: a style sheet does not follow a
// palette set later.
void ClipboardChips::restyle()
{
    const QString style = chipStyle(palette());
    for (QPushButton* chip : findChildren<QPushButton*>()) {
        chip->setStyleSheet(style);
        // The underscore leaves out "chipAll" and "chipPinned"; mid(5) then cuts the prefix
        // "chip_" off the raw value.
        const QString name = chip->objectName();
        if (m_withSymbols && name.startsWith(QLatin1String("chip_")))
            if (const auto type = fromRaw<ClipboardItemType>(name.mid(5)))
                chip->setIcon(QIcon(SymbolIcons::pixmap(QString::fromLatin1(ClipboardFigures::kindStyle(*type).symbol), 10,
                                                        palette().color(QPalette::WindowText), 2)));
    }
}

// Null for an unknown name. refresh() uses the result unchecked, so a chip it looks up must be
// made in the constructor.
QPushButton* ClipboardChips::chip(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

// Does not emit filterTapped, so an owner can set the filter without hearing its own change back.
void ClipboardChips::setFilter(const ClipboardFigures::ChipFilter& filter)
{
    m_filter = filter;
    refresh();
}

void ClipboardChips::tap(const std::function<void(ClipboardFigures::ChipFilter&)>& change)
{
    // A checkable button has already flipped itself when clicked. Clicking a selected "All"
    // unchecks it while the filter stays the same; refresh() checks it again.
    change(m_filter);
    refresh();
    emit filterTapped(m_filter);
}

void ClipboardChips::refresh()
{
    // setChecked does not emit clicked, so this never leads back into tap().
    chip(QStringLiteral("chipAll"))->setChecked(m_filter.isAll());
    chip(QStringLiteral("chipPinned"))->setChecked(m_filter.onlyPinned);
    for (ClipboardItemType type : allCases<ClipboardItemType>())
        chip(QStringLiteral("chip_") + rawValue(type))->setChecked(m_filter.kind == type);
}

} // namespace quorvel
