/*
 * Draws the hidden settings from a snapshot of the tab's tweak data and rebuilds the whole column
 * whenever that data differs from the snapshot. The rows hold no state of their own: a click or a
 * pick calls an action on the tweaks state, whose changed signal leads back to refresh. While a
 * change is being applied, the row is rebuilt with a spinner where its control was, and the
 * control returns with whatever the state then holds.
 */
#include "Quorvel/Cleaner/TweaksPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QHBoxLayout>

#include <algorithm>
#include <iterator>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {

constexpr int formatPickerWidth = 160;

// The frame of a tweak row and of the format row.
StoragePlate* rowPlate(QHBoxLayout*& r)
{
    // The layout is installed on the plate before anything is put in it, so widgets the caller
    // adds through r become children of the plate at once.
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
    r = row(10, QMargins(10, 10, 10, 10));
    plate->setLayout(r);
    return plate;
}

QVBoxLayout* rowTexts(QHBoxLayout* r, const QString& title, const QString& subtitle)
{
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new StorageText(title, CardStyle::caption(QFont::DemiBold), StorageHue::primary));
    auto* detail = new StorageText(subtitle, paneFont(8.5), StorageHue::secondary);
    detail->setObjectName(QStringLiteral("tweakSubtitle"));
    detail->setWordWrap(true);
    texts->addWidget(detail);
    // The stretch gives the texts the spare width, which keeps the switch, picker or spinner added
    // after them at the far edge.
    r->addLayout(texts, 1);
    return texts;
}

} // namespace

TweaksPane::TweaksPane(CleanerTabState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("tweaksPane"));
    m_slot = column(this, 10);
    connect(&m_state.tweaks(), &TweaksPaneState::changed, this, [this] { refresh(); });
    // The state may have been filled before this pane existed, so the first drawing does not wait
    // for a changed signal.
    refresh(true);
}

void TweaksPane::refresh(bool force)
{
    if (!force && m_shown == m_state.tweaks().data())
        return;
    // Stored before a row is built, because tweakRow and formatRow read m_shown and dereference it
    // without a test.
    m_shown = m_state.tweaks().data();
    clearLayout(m_slot);

    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("tweaksHeader"));
    auto* r = row(8, QMargins(12, 12, 12, 12));
    card->setLayout(r);
    auto* c = new QVBoxLayout;
    c->setSpacing(2);
    r->addLayout(c, 1);
    r->addWidget(new SectionInfoButton(CleanerSection::tweaks), 0, Qt::AlignTop);
    c->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hidden Customization Panel")), CardStyle::subheadline(QFont::Bold),
                                 StorageHue::primary));
    auto* subtitle = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Settings of the file manager, the panel and screenshots "
                                                                          "that the desktop's own settings do not show.")),
                                     CardStyle::caption2(), StorageHue::secondary);
    subtitle->setWordWrap(true);
    c->addWidget(subtitle);
    m_slot->addWidget(card);

    // Until the states are read, the header and the spinner are the whole pane; a switch drawn now
    // would show off for a tweak whose state is not known yet.
    if (m_shown->isLoadingTweaks) {
        auto* spinner = new StorageSpinner(18);
        spinner->setObjectName(QStringLiteral("tweaksLoading"));
        m_slot->addWidget(spinner, 0, Qt::AlignHCenter);
        m_slot->addStretch(1);
        return;
    }
    const CleanerTabServices& services = m_state.services();
    // The notice does not end the drawing: the blocks below it still follow, so the screenshot
    // format can be picked even when a reason is given. An unset function counts as no reason.
    if (const std::optional<QString> reason = services.tweaksUnavailable ? services.tweaksUnavailable() : std::nullopt) {
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
        plate->setObjectName(QStringLiteral("tweaksUnavailable"));
        auto* u = column(plate, 8, QMargins(12, 16, 12, 16));
        u->addWidget(new StorageSymbol(QStringLiteral("info.circle"), 18, StorageHue::secondary), 0, Qt::AlignHCenter);
        auto* text = new StorageText(*reason, CardStyle::caption(QFont::DemiBold), StorageHue::secondary);
        text->setObjectName(QStringLiteral("tweaksUnavailableReason"));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter);
        u->addWidget(text);
        m_slot->addWidget(plate);
    }
    const QList<TweakDefinition> tweaks = services.allTweaks ? services.allTweaks() : QList<TweakDefinition>{};
    for (TweakSection section : allCases<TweakSection>()) {
        QList<TweakDefinition> ofSection;
        std::copy_if(tweaks.cbegin(), tweaks.cend(), std::back_inserter(ofSection),
                     [section](const TweakDefinition& tweak) { return tweak.section == section; });
        const bool screenshots = section == TweakSection::screenshots;
        // With no tweaks at all, the other sections are skipped and the screenshots block remains,
        // holding just its heading and the format row.
        if (ofSection.isEmpty() && !screenshots)
            continue;
        auto* block = new QWidget;
        block->setObjectName(QStringLiteral("tweaksBlock-") + rawValue(section));
        auto* b = column(block, 6);
        auto* heading = row(4);
        heading->addWidget(new StorageSymbol(icon(section), 10, StorageHue::secondary), 0, Qt::AlignVCenter);
        heading->addWidget(new StorageText(localizedTitle(section), CardStyle::caption(QFont::Bold), StorageHue::secondary), 0,
                           Qt::AlignVCenter);
        heading->addStretch(1);
        b->addLayout(heading);
        for (const TweakDefinition& tweak : ofSection)
            b->addWidget(tweakRow(tweak));
        if (screenshots)
            b->addWidget(formatRow());
        m_slot->addWidget(block);
    }
    m_slot->addStretch(1);
}

QWidget* TweaksPane::tweakRow(const TweakDefinition& tweak)
{
    QHBoxLayout* r = nullptr;
    StoragePlate* plate = rowPlate(r);
    plate->setObjectName(QStringLiteral("tweakRow-") + tweak.id);
    // The byte array from toUtf8 is a temporary that lives until the end of this statement.
    // Keeping its constData in a variable for later would leave a dangling pointer.
    rowTexts(r, kit::tr(tweak.title.toUtf8().constData()), kit::tr(tweak.subtitle.toUtf8().constData()));
    // An empty optional equals no id, so with nothing being applied each row gets its switch.
    // Otherwise the one row with this id shows the spinner and the others stay usable.
    if (m_shown->applyingTweakID == tweak.id) {
        auto* spinner = new StorageSpinner(12);
        spinner->setObjectName(QStringLiteral("tweakApplying"));
        r->addWidget(spinner, 0, Qt::AlignVCenter);
        return plate;
    }
    auto* toggle = new SwitchToggle;
    toggle->setObjectName(QStringLiteral("tweakSwitch"));
    toggle->setAccessibleName(kit::tr(tweak.title.toUtf8().constData()));
    const bool on = m_shown->tweakEnabledStates.value(tweak.id, false);
    toggle->setChecked(on);
    // The switch shows the stored state; the action moves it once it has read the key back.
    connect(toggle, &QAbstractButton::clicked, this, [this, toggle, tweak, on](bool checked) {
        // Qt has already flipped the switch when clicked arrives, so it is put back first. The
        // order matters: toggleTweak can emit changed at once, and refresh then clears the row
        // this switch belongs to. setChecked does not emit clicked, so this does not call itself.
        toggle->setChecked(on);
        m_state.tweaks().toggleTweak(tweak, checked);
    });
    r->addWidget(toggle, 0, Qt::AlignVCenter);
    return plate;
}

QWidget* TweaksPane::formatRow()
{
    QHBoxLayout* r = nullptr;
    StoragePlate* plate = rowPlate(r);
    plate->setObjectName(QStringLiteral("screenshotFormatRow"));
    rowTexts(r, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot File Format")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The format Quorvel saves its screenshots in.")));
    // With the picker replaced, no second format can be picked here until the running change has
    // ended.
    if (m_shown->isApplyingScreenshotFormat) {
        auto* spinner = new StorageSpinner(12);
        spinner->setObjectName(QStringLiteral("screenshotFormatApplying"));
        r->addWidget(spinner, 0, Qt::AlignVCenter);
        return plate;
    }
    QStringList labels;
    const auto formats = allCases<ScreenshotFormat>();
    for (ScreenshotFormat format : formats)
        labels.append(label(format));
    auto* picker = new SegmentedPicker(labels);
    picker->setObjectName(QStringLiteral("screenshotFormatPicker"));
    picker->setFixedWidth(formatPickerWidth);
    // Labels and formats share one order, so a position in one is an index in the other: if the
    // current format is the second, find stops one past begin, index 1 is marked, and picking
    // index 1 applies formats[1]. A format not in the list gives -1.
    const auto selected = std::find(formats.begin(), formats.end(), m_shown->currentScreenshotFormat);
    picker->setSelectedIndex(selected == formats.end() ? -1 : int(selected - formats.begin()));
    // Connected after the starting index is set, so setting it cannot apply a format. The list is
    // captured by value because the handler outlives this call.
    connect(picker, &SegmentedPicker::picked, this, [this, formats](int index) {
        if (index >= 0 && index < int(formats.size()))
            m_state.tweaks().applyScreenshotFormat(formats[index]);
    });
    r->addWidget(picker, 0, Qt::AlignVCenter);
    return plate;
}

} // namespace quorvel
