/*
 * Draws the shredder state and sends the user's actions back to it; the pane itself decides
 * nothing about what may run. Every change of the state comes back through refresh(), which
 * rebuilds the upper slot only when something it shows has changed, and the lower slot each time.
 * The confirmation field sits between the two slots and is kept, so typing goes on undisturbed
 * while its surroundings are replaced. Clicks that change the state or open a dialog are delivered
 * queued, because their handling can rebuild the very buttons they came from.
 */
#include "Quorvel/Cleaner/ShredderPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {
// Heights in pixels handed to cappedList(), so that a long list of items or failures does not push
// the rest of the pane away.
constexpr int shredderListMaximumHeight = 160;
constexpr int failureListMaximumHeight = 120;

StorageText* smallLabel(const QString& text)
{
    return new StorageText(text, paneFont(9, QFont::Bold, 0.5), StorageHue::secondary);
}
} // namespace

ShredderPane::ShredderPane(ShredderPaneState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("shredderPane"));
    auto* c = column(this, 10);
    // The two slots are emptied and filled again by refresh(). Whatever must survive a redraw,
    // such as the field below, has to be added to the outer column and not to a slot.
    m_topSlot = new QVBoxLayout;
    m_topSlot->setSpacing(10);
    c->addLayout(m_topSlot);

    m_fieldBox = new QWidget;
    auto* field = column(m_fieldBox, 6);
    field->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Type SHRED to enable permanent destruction")),
                                     paneFont(9.5, QFont::DemiBold), StorageHue::secondary));
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("shredConfirmation"));
    m_field->setPlaceholderText(QStringLiteral("SHRED"));
    QFont mono = CardStyle::caption();
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(QStringLiteral("monospace"));
    m_field->setFont(mono);
    // Its field, text and placeholder in the card's colours, which follow the theme.
    followCardScheme(m_field);
    // textEdited fires for the user's typing but not for setText(), so when refresh() writes the
    // state's text into the field, nothing is sent back to the state and no loop starts.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) { m_state.setConfirmationText(text); });
    field->addWidget(m_field);
    c->addWidget(m_fieldBox);

    m_bottomSlot = new QVBoxLayout;
    m_bottomSlot->setSpacing(10);
    c->addLayout(m_bottomSlot);
    c->addStretch(1);
    connect(&m_state, &ShredderPaneState::changed, this, [this] { refresh(); });
    // The state may already hold items or results when the pane is built, so the first drawing
    // cannot wait for a change.
    refresh(true);
}

// Brings the widgets in line with the state. With `force` the upper slot is rebuilt even if its
// data is unchanged. The order within the slots matters: each is cleared before it is filled,
// otherwise the old rows would stay beside the new ones.
void ShredderPane::refresh(bool force)
{
    const ShredderPaneData& data = m_state.data();
    // The upper part does not depend on the typed word, the progress or the results.
    ShredderPaneData top = data;
    // These fields are blanked so that they do not count in the comparison. Typing "S" changes
    // only the confirmation text, so `top` equals m_shownTop and the item rows stay as they are; a
    // new measurement changes `facts` and rebuilds them. A field added to ShredderPaneData counts
    // as part of the upper slot unless it is blanked here too.
    top.shredConfirmationText.clear();
    top.progressDone = top.progressTotal = 0;
    top.shredResults.clear();
    if (force || m_shownTop != top) {
        m_shownTop = top;
        clearLayout(m_topSlot);
        m_topSlot->addWidget(makeHeader(data.isShredding));
        if (!data.shredTargets.isEmpty()) {
            m_topSlot->addWidget(makeTargets());
            m_topSlot->addWidget(makePatterns());
        }
    }
    m_fieldBox->setVisible(!data.shredTargets.isEmpty());
    // While the user types, the state already holds the field's text, so the field is left alone.
    // Calling setText() regardless would move the cursor to the end after each key. The texts
    // differ when the state clears the word, for example after an item was added.
    if (m_field->text() != data.shredConfirmationText)
        m_field->setText(data.shredConfirmationText);
    // The lower slot depends on the word, the progress and the results, which the comparison above
    // leaves out, so it is rebuilt on each refresh.
    clearLayout(m_bottomSlot);
    fillBottom();
}

// Builds the card with the title, the info button and the two choosers. Both choosers are disabled
// while shredding, which is why isShredding has to stay part of the comparison in refresh().
QWidget* ShredderPane::makeHeader(bool shredding)
{
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("shredderHeader"));
    auto* c = column(card, 8, QMargins(12, 12, 12, 12));
    auto* title = row(10);
    auto* badgeCircle = new StoragePlate(StoragePlateLook{StorageHue::red, 0.15, std::nullopt, 0, -1});
    badgeCircle->setFixedSize(44, 44);
    auto* badgeRow = row(0);
    badgeRow->addWidget(new StorageSymbol(QStringLiteral("flame.fill"), 18, StorageHue::red), 0, Qt::AlignCenter);
    badgeCircle->setLayout(badgeRow);
    title->addWidget(badgeCircle);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Secure File Shredder")), CardStyle::subheadline(QFont::Bold),
                                     StorageHue::primary));
    auto* subtitle = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Permanently destroys files — bypasses Trash entirely")),
                                     CardStyle::caption2(), StorageHue::secondary);
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    title->addLayout(texts, 1);
    title->addWidget(new SectionInfoButton(CleanerSection::shredder), 0, Qt::AlignVCenter);
    c->addLayout(title);
    // The desktop's file chooser takes files or a folder, never both at once.
    auto* choosers = row(8);
    auto* files = button(QStringLiteral("chooseFiles"), QStringLiteral("doc.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Files\u2026")),
                         false, StorageHue::red, !shredding, false);
    // Queued, so the button's click has returned before the chooser opens. Chosen items change the
    // state, and refresh() then clears the slot that holds this button; with a direct call that
    // would happen inside the button's own signal.
    connect(files, &QAbstractButton::clicked, this, [this] { m_state.choose(false); }, Qt::QueuedConnection);
    choosers->addWidget(files, 1);
    auto* folder = button(QStringLiteral("chooseFolder"), QStringLiteral("folder"),
                          kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Folder\u2026")), false, StorageHue::red, !shredding, false);
    connect(folder, &QAbstractButton::clicked, this, [this] { m_state.choose(true); }, Qt::QueuedConnection);
    choosers->addWidget(folder, 1);
    c->addLayout(choosers);
    return card;
}

// Builds one row per chosen item from the current state. The rows keep no link to the data: a
// later measurement shows up because refresh() builds the whole list anew.
QWidget* ShredderPane::makeTargets()
{
    const ShredderPaneData& data = m_state.data();
    auto* list = new QWidget;
    auto* rows = column(list, 6);
    for (const ShredTarget& target : data.shredTargets) {
        // An item has an entry here only once its measurement has arrived. Without one the row
        // shows "Measuring…" rather than the size, so a size of 0 is not shown for an item still
        // being counted. `refused` implies `measured`, which is what makes reading facts->refusal
        // further down valid.
        const auto facts = data.facts.constFind(target.id);
        const bool measured = facts != data.facts.cend();
        const bool refused = measured && facts->refusal.has_value();
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
        plate->setObjectName(QStringLiteral("shredTarget-") + QFileInfo(target.url).fileName());
        auto* r = row(8, QMargins(7, 7, 7, 7));
        r->addWidget(new StorageSymbol(refused ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("doc.fill"), 11,
                                       refused ? StorageHue::orange : StorageHue::red),
                     0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(new StorageText(QFileInfo(target.url).fileName(), CardStyle::caption(QFont::Medium), StorageHue::primary));
        auto* path = new StorageText(target.url, paneFont(8), StorageHue::secondary);
        path->setObjectName(QStringLiteral("path"));
        texts->addWidget(path);
        if (refused) {
            auto* reason = new StorageText(*facts->refusal, paneFont(8.5, QFont::DemiBold), StorageHue::orange);
            reason->setObjectName(QStringLiteral("refusal"));
            reason->setWordWrap(true);
            texts->addWidget(reason);
        }
        r->addLayout(texts, 1);
        auto* size = new StorageText(measured ? Format::bytes(target.sizeBytes) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Measuring\u2026")),
                                     paneFont(9.5, QFont::DemiBold), StorageHue::primary);
        size->setObjectName(QStringLiteral("size"));
        r->addWidget(size, 0, Qt::AlignVCenter);
        auto* remove = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 6});
        remove->setObjectName(QStringLiteral("removeTarget"));
        remove->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remove from the list")));
        // Matches removeTarget() in the state, which ignores calls while a run is going on.
        remove->setEnabled(!data.isShredding);
        auto* removeRow = row(0, QMargins(2, 2, 2, 2));
        removeRow->addWidget(new StorageSymbol(QStringLiteral("xmark.circle.fill"), 11, StorageHue::secondary));
        remove->setLayout(removeRow);
        // The id is copied into the handler, since `target` refers to an element of the state's
        // list, which may have changed by the time the queued click is handled.
        connect(remove, &QAbstractButton::clicked, this, [this, id = target.id] { m_state.removeTarget(id); }, Qt::QueuedConnection);
        r->addWidget(remove, 0, Qt::AlignVCenter);
        plate->setLayout(r);
        rows->addWidget(plate);
    }
    return cappedList(list, shredderListMaximumHeight, QStringLiteral("shredTargets"));
}

// Builds one segment per overwrite pattern and the caveat below them. The selected look is read
// from the state and not kept by the segments: a click calls setPattern(), and the resulting
// change redraws the box with the new segment highlighted.
QWidget* ShredderPane::makePatterns()
{
    const ShredPattern selected = m_state.data().selectedShredPattern;
    auto* box = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
    box->setObjectName(QStringLiteral("shredPatternBox"));
    auto* c = column(box, 6, QMargins(10, 10, 10, 10));
    c->addWidget(smallLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "OVERWRITE PATTERN"))));
    auto* segments = row(4);
    for (ShredPattern pattern : allCases<ShredPattern>()) {
        const bool on = pattern == selected;
        auto* segment = new StoragePlateButton(on ? StoragePlateLook{StorageHue::red, 0.85, std::nullopt, 0, 6}
                                                  : StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 6});
        segment->setObjectName(QStringLiteral("pattern-") + rawValue(pattern));
        segment->setCheckable(true);
        segment->setChecked(on);
        segment->setAccessibleName(displayName(pattern));
        auto* r = row(0, QMargins(6, 5, 6, 5));
        auto* label = new StorageText(displayName(pattern), paneFont(9, on ? QFont::Bold : QFont::Normal), on ? StorageHue::white : StorageHue::primary);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        r->addWidget(label, 1);
        segment->setLayout(r);
        connect(segment, &QAbstractButton::clicked, this, [this, pattern] { m_state.setPattern(pattern); }, Qt::QueuedConnection);
        segments->addWidget(segment, 1);
    }
    c->addLayout(segments);
    auto* caveat = row(6);
    caveat->addWidget(new StorageSymbol(QStringLiteral("info.circle"), 9, StorageHue::secondary), 0, Qt::AlignTop);
    auto* text = new StorageText(shredding::ssdCaveat(), paneFont(8.5), StorageHue::secondary);
    text->setWordWrap(true);
    caveat->addWidget(text, 1);
    c->addLayout(caveat);
    return box;
}

// Fills the emptied lower slot in two independent parts. The caveat, button and progress need
// chosen items; the summary and failures need results. After a run the list is empty but the
// results are set, so only the second part appears.
void ShredderPane::fillBottom()
{
    const ShredderPaneData& data = m_state.data();
    if (!data.shredTargets.isEmpty()) {
        if (const std::optional<QString> caveat = m_state.storageCaveat())
            m_bottomSlot->addWidget(noteLine(QStringLiteral("storageCaveat"), QStringLiteral("exclamationmark.triangle.fill"),
                                             StorageHue::orange, *caveat, false));
        // Colour and clickability are decided apart. The items and the typed word stay in the
        // state during a run, so the button can keep its red look while isShredding disables it.
        const bool armed = m_state.canShred();
        auto* destroy = new StoragePlateButton(armed ? StoragePlateLook{StorageHue::red, 1.0, std::nullopt, 0, 8}
                                                     : StoragePlateLook{StorageHue::secondary, 0.5, std::nullopt, 0, 8});
        destroy->setObjectName(QStringLiteral("shredButton"));
        destroy->setEnabled(armed && !data.isShredding);
        // The same text serves as the accessible name and the visible label, since the plate draws
        // its text through a child widget.
        const QString label = data.isShredding
            ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Shredding\u2026"))
            : kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Shred %n Items Permanently"), data.shredTargets.size());
        destroy->setAccessibleName(label);
        auto* r = row(4, QMargins(8, 8, 8, 8));
        r->addStretch(1);
        r->addWidget(new StorageSymbol(data.isShredding ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("flame.fill"), 11,
                                       StorageHue::white),
                     0, Qt::AlignVCenter);
        r->addWidget(new StorageText(label, CardStyle::caption(QFont::Bold), StorageHue::white));
        r->addStretch(1);
        destroy->setLayout(r);
        // Asks first: after this click is done.
        connect(destroy, &QAbstractButton::clicked, this, [this] { m_state.requestShred(); }, Qt::QueuedConnection);
        m_bottomSlot->addWidget(destroy);
        if (data.isShredding) {
            auto* progress = new QProgressBar;
            progress->setObjectName(QStringLiteral("shredProgress"));
            // The bar works with int while the counts are qint64, so both are clamped to what an
            // int can hold. The range goes first, because a value outside the current range is
            // ignored. Before the first report the total is 0, and a range of 0 to 0 makes the bar
            // show a busy indicator.
            progress->setRange(0, int(std::clamp<qint64>(data.progressTotal, 0, INT_MAX)));
            progress->setValue(int(std::clamp<qint64>(data.progressDone, 0, INT_MAX)));
            // The total picks the plural form and the done count fills the other placeholder: 2
            // done of 3 reads "2 of 3 files".
            progress->setFormat(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%@ of %n files"), data.progressTotal,
                                         {kit::locale().toString(qint64(data.progressDone))}));
            progress->setTextVisible(true);
            progress->setMaximumHeight(14);
            m_bottomSlot->addWidget(progress);
        }
    }
    if (data.shredResults.isEmpty())
        return;
    // With five results of which two failed, this gives 3 and 2, and the summary reads "3
    // overwritten and deleted, 2 failed." A single failure is enough to turn the line orange with
    // the warning symbol.
    const auto succeeded = std::count_if(data.shredResults.begin(), data.shredResults.end(), [](const ShredResult& r) { return r.succeeded; });
    const auto failed = data.shredResults.size() - succeeded;
    const QString summary = failed > 0 ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ overwritten and deleted, %@ failed."),
                                                 {QString::number(succeeded), QString::number(failed)})
                                       : kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n items overwritten and deleted."), succeeded);
    m_bottomSlot->addWidget(noteLine(QStringLiteral("shredSummary"),
                                     failed > 0 ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("checkmark.circle.fill"),
                                     failed > 0 ? StorageHue::orange : StorageHue::green, summary, false));
    if (failed == 0)
        return;
    // Each item that was refused or failed, with the shredder's reason.
    auto* list = new QWidget;
    auto* rows = column(list, 4, QMargins(12, 0, 12, 0));
    for (const ShredResult& result : data.shredResults) {
        if (result.succeeded)
            continue;
        // Both values go into one arg() call, which replaces the markers in a single pass. With
        // two chained calls, a path that itself contains "%2" would have the reason inserted into
        // it.
        auto* line = new StorageText(QStringLiteral("%1 \u2014 %2").arg(result.url, result.errorMessage.value_or(QString())), paneFont(8.5),
                                     StorageHue::secondary);
        line->setObjectName(QStringLiteral("shredFailure"));
        line->setWordWrap(true);
        rows->addWidget(line);
    }
    m_bottomSlot->addWidget(cappedList(list, failureListMaximumHeight, QStringLiteral("shredFailures")));
}

} // namespace quorvel
