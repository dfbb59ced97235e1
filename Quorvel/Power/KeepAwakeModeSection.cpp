/*
 * Lets the user pick the kind of keep-awake session or start one that lasts until a chosen clock
 * time. Both actions go through the runStart dependency together with the one error label, so a
 * failure of either is shown in the same place. The end time lives in m_untilTime, which the time
 * field updates and the Start button reads. The picker's selection comes from the controller
 * through render().
 */
#include "Quorvel/Power/KeepAwakeModeSection.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "Quorvel/Power/KeepAwakeCardCommon.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace quorvel {

KeepAwakeModeSection::KeepAwakeModeSection(KeepAwakeController& keepAwake, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_keepAwake(keepAwake), m_deps(std::move(dependencies))
{
    // Proposes an end one hour after construction, so 14:20:35 gives 15:20:35. It must be set
    // before the time field below is filled from it.
    m_untilTime = m_deps.clock().addingSeconds(3600);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // Mode.
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mode")), CardStyle::caption2(QFont::Medium)));
    QStringList modes;
    for (KeepAwakeMode mode : allCases<KeepAwakeMode>())
        modes.append(shortTitle(mode));
    m_modePicker = new SegmentedPicker(modes);
    modeRow->addWidget(m_modePicker, 1);
    column->addLayout(modeRow);
    connect(m_modePicker, &SegmentedPicker::picked, this, [this](int index) {
        const QList<KeepAwakeMode> cases = allCases<KeepAwakeMode>();
        // The index counts along allCases, the same list the titles were built from, so the two
        // orders match. An index outside it is ignored.
        if (index < 0 || index >= cases.size())
            return;
        m_deps.runStart(m_untilError, [this, mode = cases[index]] { m_keepAwake.setActiveMode(mode); });
    });

    // Until a clock time.
    auto* untilRow = new QHBoxLayout;
    untilRow->setSpacing(8);
    untilRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Until Time")),
                                      CardStyle::caption2(QFont::Medium), CardLabel::Tone::secondary));
    m_untilPicker = keepawake::timePicker();
    m_untilPicker->setTime(m_untilTime.toDateTime().toTimeZone(m_deps.timeZone).time());
    untilRow->addWidget(m_untilPicker);
    m_startButton = keepawake::borderedButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start")));
    untilRow->addWidget(m_startButton);
    untilRow->addStretch(1);
    column->addLayout(untilRow);
    m_untilError = keepawake::errorLabel();
    column->addWidget(m_untilError);
    // Connected after the first setTime, so filling the field does not count as an edit.
    connect(m_untilPicker, &QTimeEdit::timeChanged, this, &KeepAwakeModeSection::setUntilFromPicker);
    connect(m_startButton, &QAbstractButton::clicked, this, [this] {
        // The end time and the clock are read when the start runs, not when the button is built.
        m_deps.runStart(m_untilError, [this] { m_keepAwake.enableUntil(m_untilTime, std::nullopt, m_deps.clock()); });
    });
}

void KeepAwakeModeSection::render()
{
    const QList<KeepAwakeMode> modes = allCases<KeepAwakeMode>();
    m_modePicker->setSelectedIndex(int(modes.indexOf(m_keepAwake.preferredMode())));
}

void KeepAwakeModeSection::setUntilFromPicker(const QTime& time)
{
    // Only the hour and minute change; the day stays the one the card began on.
    QDateTime current = m_untilTime.toDateTime().toTimeZone(m_deps.timeZone);
    // Leaving out the seconds sets them to zero: choosing 16:05 over a stored 15:20:35 gives
    // 16:05:00 in the configured time zone.
    current.setTime(QTime(time.hour(), time.minute()));
    m_untilTime = Date::fromDateTime(current);
}

} // namespace quorvel
