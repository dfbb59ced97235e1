/*
 * Stacks a header, an error line, a notice, a collapsible group of settings sections and a blocker
 * list in one column, and keeps them in step with one shared controller. The header's clicks call
 * the controller, whose signals come back and redraw the part concerned. Starts pass through
 * runStart, which names the label that a failure reported during the call will fill; renderSession
 * then looks at which error labels are visible to decide whether the notice would repeat them.
 * Construction order matters, since the first render reaches into every section and the blocker
 * list.
 */
#include "Quorvel/Power/SleepBlockersCard.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Power/KeepAwakeCardCommon.h"
#include "Quorvel/Power/KeepAwakeGuardsSection.h"
#include "Quorvel/Power/KeepAwakeModeSection.h"
#include "Quorvel/Power/KeepAwakeScheduleSection.h"
#include "Quorvel/Power/KeepAwakeTriggersSection.h"
#include "Quorvel/Power/KeepAwakeWatchedAppsSection.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Power/SleepBlockersList.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

const QList<std::pair<int, QString>>& SleepBlockersCard::weekdayOrder()
{
    // The letters T and S each occur twice, so a day can be told only by its number, never by its
    // letter.
    static const QList<std::pair<int, QString>> order{{2, QStringLiteral("M")}, {3, QStringLiteral("T")},
                                                      {4, QStringLiteral("W")}, {5, QStringLiteral("T")},
                                                      {6, QStringLiteral("F")}, {7, QStringLiteral("S")},
                                                      {1, QStringLiteral("S")}};
    return order;
}

QTime SleepBlockersCard::timeOfMinutes(int minutes)
{
    // The upper bound is 1439 because 1440 / 60 would give hour 24, which QTime rejects as
    // invalid. So 510 becomes 08:30, while 1440 and anything above it become 23:59, and negative
    // values become 00:00.
    const int m = std::clamp(minutes, 0, 1439);
    return QTime(m / 60, m % 60);
}

int SleepBlockersCard::minutesOfTime(const QTime& time)
{
    // An invalid QTime returns -1 for both hour and minute, which would work out as -61; midnight
    // is returned instead. Seconds are ignored, so a round trip through timeOfMinutes keeps every
    // value from 0 to 1439.
    if (!time.isValid())
        return 0;
    return time.hour() * 60 + time.minute();
}

QString SleepBlockersCard::trimmedInput(const QString& text)
{
    // Works on a half-open range: for two spaces, "a" and one space, start stops at 2 and end at
    // 3, so mid(2, 1) gives "a". With blanks only, start runs up to end, the second loop does not
    // move, and the result is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

SleepBlockersCard::SleepBlockersCard(KeepAwakeController& keepAwake, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_keepAwake(keepAwake), m_deps(std::move(dependencies))
{
    // Must come before makeAutomation, which copies the clock into the mode section; a default set
    // later would not reach that copy.
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    // Starting from the controller's present state keeps the first sessionChanged from counting as
    // a change when the card is created during a running session.
    m_lastActive = m_keepAwake.isActive();
    m_lastMode = static_cast<int>(m_keepAwake.activeMode());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    // makeHeader also creates m_toggleError, which is added to the column just below, so the two
    // calls cannot change places.
    column->addWidget(makeHeader());
    // Across the card, its text set to the right: a label placed by
    // alignment keeps the height of one line, and a reason that wraps loses
    // everything after the first.
    column->addWidget(m_toggleError);

    m_notice = new QWidget;
    auto* notice = new QHBoxLayout(m_notice);
    notice->setContentsMargins(0, 0, 0, 0);
    notice->setSpacing(6);
    notice->addWidget(new SymbolView(QStringLiteral("shield.checkmark.fill"), 10, ink::of(&SystemColors::blue)));
    m_noticeText = new CardLabel(QString(), QuorvelFont::system(10, QFont::Normal), CardLabel::Tone::secondary);
    m_noticeText->setWordWrap(true);
    notice->addWidget(m_noticeText, 1);
    column->addWidget(m_notice);

    m_disclosure =
        new DisclosureButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake Mode, Safeguards & Auto-Triggers")));
    column->addWidget(m_disclosure);
    m_automation = makeAutomation();
    // Hidden to match the disclosure button until it is toggled; from then on the toggled signal
    // alone decides the visibility.
    m_automation->hide();
    column->addWidget(m_automation);
    connect(m_disclosure, &QAbstractButton::toggled, this, [this](bool on) { m_automation->setVisible(on); });

    m_blockers = new SleepBlockersList(m_keepAwake);
    column->addWidget(m_blockers);

    connect(&m_keepAwake, &KeepAwakeController::sessionChanged, this, &SleepBlockersCard::sessionChanged);
    connect(&m_keepAwake, &KeepAwakeController::settingsChanged, this, &SleepBlockersCard::renderSettings);
    connect(&m_keepAwake, &KeepAwakeController::listsChanged, this, [this] {
        m_triggers->renderSSIDChips();
        m_watchedApps->render();
    });
    connect(&m_keepAwake, &KeepAwakeController::sleepBlockersChanged, m_blockers, &SleepBlockersList::render);
    // The target is set only while runStart is making its call. A failure reported at any other
    // time, such as from a start the user did not ask for here, finds it null and writes to no
    // label.
    connect(&m_keepAwake, &KeepAwakeController::startFailed, this, [this](const QString& reason) {
        m_startFailed = true;
        if (m_failureTarget) {
            m_failureTarget->setText(reason);
            m_failureTarget->show();
        }
    });
    // Comes last because it uses the header's button, all five sections and the blocker list. It
    // also gives the keep-awake button its first text, as it is created empty.
    render();
}

QWidget* SleepBlockersCard::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolView(QStringLiteral("powersleep"), 12, ink::secondary()));
    row->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "SLEEP & KEEP AWAKE")),
                                 CardStyle::caption(QFont::Bold), CardLabel::Tone::secondary));
    row->addStretch(1);
    m_keepAwakeButton = new CapsuleButton(QString());
    m_keepAwakeButton->setObjectName(QStringLiteral("keepAwakeButton"));
    row->addWidget(m_keepAwakeButton);
    m_refreshButton = new CapsuleButton(QString(), QStringLiteral("arrow.clockwise"));
    m_refreshButton->setFillOpacity(0);
    m_refreshButton->setPadding(3, 3);
    m_refreshButton->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Refresh Active Sleep Assertions")));
    // The button shows only a symbol, so the tooltip text doubles as the name that assistive
    // technology reads out.
    m_refreshButton->setAccessibleName(m_refreshButton->toolTip());
    row->addWidget(m_refreshButton);
    m_toggleError = keepawake::errorLabel();
    m_toggleError->setAlignment(Qt::AlignRight);

    connect(m_keepAwakeButton, &QAbstractButton::clicked, this, [this] {
        // Errors from this button go to the header's own label. The same click starts or stops a
        // session, since it toggles.
        runStart(m_toggleError, [this] { m_keepAwake.toggle(KeepAwakeDuration::indefinite); });
        // Asked for after every click, whether or not the session changed; sessionChanged makes
        // its own request only when the state or mode differs.
        m_keepAwake.refreshSleepBlockers();
    });
    connect(m_refreshButton, &QAbstractButton::clicked, this, [this] { m_keepAwake.refreshSleepBlockers(); });
    return header;
}

QWidget* SleepBlockersCard::makeAutomation()
{
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(8);
    KeepAwakeModeSection::Dependencies mode;
    mode.clock = m_deps.clock;
    mode.timeZone = m_deps.timeZone;
    // Lets the mode section start sessions by the same route as the header button while passing
    // its own label, so clearing old errors and redrawing the session happen in one place.
    mode.runStart = [this](CardLabel* label, const std::function<void()>& call) { runStart(label, call); };
    m_mode = new KeepAwakeModeSection(m_keepAwake, std::move(mode));
    m_guards = new KeepAwakeGuardsSection(m_keepAwake);
    m_triggers = new KeepAwakeTriggersSection(m_keepAwake);
    m_schedule = new KeepAwakeScheduleSection(m_keepAwake);
    m_watchedApps = new KeepAwakeWatchedAppsSection(m_keepAwake, {m_deps.pickDesktopFile, m_deps.dismissGuard});
    const QList<QWidget*> sections{m_mode, m_guards, m_triggers, m_schedule, m_watchedApps};
    for (QWidget* part : sections) {
        // A divider goes before each section except the first, so five sections get four dividers
        // and none stands at either edge.
        if (part != sections.first())
            column->addWidget(new Divider(ink::primary(), 0.2, QSizePolicy::Expanding));
        column->addWidget(part);
    }
    return section;
}

void SleepBlockersCard::render()
{
    renderSession();
    renderSettings();
    m_triggers->renderSSIDChips();
    m_watchedApps->render();
    m_blockers->render();
}

void SleepBlockersCard::renderSession()
{
    const bool active = m_keepAwake.isActive();
    const SystemColors colors = ViewEnvironment::colors(this);
    // This label belongs to the mode section, but it is shown and hidden from here because both
    // error labels follow the same session state.
    CardLabel* untilError = m_mode->untilError();
    if (active) {
        m_keepAwakeButton->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Awake · %@"), {m_keepAwake.formattedRemainingTime()}));
        m_keepAwakeButton->setSymbol(QStringLiteral("cup.and.saucer.fill"));
        m_keepAwakeButton->setTint(colors.orange);
        m_keepAwakeButton->setFillOpacity(0.22);
        // A running session answers every earlier failure.
        m_toggleError->hide();
        untilError->hide();
    } else {
        m_keepAwakeButton->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake")));
        m_keepAwakeButton->setSymbol(QStringLiteral("cup.and.saucer"));
        m_keepAwakeButton->setTint(std::nullopt);
        m_keepAwakeButton->setFillOpacity(0.08);
    }
    // Copied after the text is set in either branch, so the spoken name follows the remaining time
    // as well.
    m_keepAwakeButton->setAccessibleName(m_keepAwakeButton->text());
    m_keepAwakeButton->updateGeometry();
    // A failed start already stands next to its button; the notice does not repeat it.
    const std::optional<QString> reason = m_keepAwake.lastAutoStopReason();
    // isVisibleTo(this) asks whether a label would show if the card itself were on screen, so the
    // check also works while the card is hidden. An until-error inside the collapsed automation
    // group does not count as visible, and the notice then carries the reason.
    const bool repeated = reason && ((m_toggleError->isVisibleTo(this) && m_toggleError->text() == *reason)
                                     || (untilError->isVisibleTo(this) && untilError->text() == *reason));
    m_noticeText->setText(reason.value_or(QString()));
    // Needs a reason, no running session and no label already saying the same; the text above is
    // set even when the notice stays hidden.
    m_notice->setVisible(reason && !active && !repeated);
}

void SleepBlockersCard::renderSettings()
{
    m_mode->render();
    m_guards->render();
    m_triggers->render();
    m_schedule->render();
}

void SleepBlockersCard::sessionChanged()
{
    renderSession();
    const bool active = m_keepAwake.isActive();
    const int mode = static_cast<int>(m_keepAwake.activeMode());
    // A session that began or ended, or changed its kind, changes this
    // program's own row among the blockers.
    if (active != m_lastActive || mode != m_lastMode) {
        // Stored before the refresh, so a session signal raised during it would compare equal and
        // not ask again. Signals that change neither value, such as for the remaining time alone,
        // leave the blocker list as it is.
        m_lastActive = active;
        m_lastMode = mode;
        m_keepAwake.refreshSleepBlockers();
    }
}

void SleepBlockersCard::runStart(CardLabel* label, const std::function<void()>& call)
{
    // Both labels are cleared whichever button was pressed, so at most one start error shows at a
    // time and it belongs to the latest attempt.
    m_toggleError->hide();
    m_mode->untilError()->hide();
    m_failureTarget = label;
    m_startFailed = false;
    call();
    // Cleared as soon as the call returns, so only a failure reported during the call is tied to
    // this label.
    m_failureTarget = nullptr;
    // Drawn again after the label has its final state: a session signal during the call may have
    // judged the notice before the error was shown.
    renderSession();
}

QString SleepBlockersCard::toggleError() const
{
    // Hidden labels keep their old text, so visibility decides and not the text. Measured against
    // the card, the answer does not depend on the card being on screen; the next two getters work
    // the same way.
    return m_toggleError->isVisibleTo(this) ? m_toggleError->text() : QString();
}

QString SleepBlockersCard::untilError() const
{
    const CardLabel* label = m_mode->untilError();
    return label->isVisibleTo(this) ? label->text() : QString();
}

QString SleepBlockersCard::autoStopNotice() const
{
    return m_notice->isVisibleTo(this) ? m_noticeText->text() : QString();
}

bool SleepBlockersCard::isAutomationShown() const
{
    return m_disclosure->isChecked();
}

void SleepBlockersCard::setAutomationShown(bool shown)
{
    // Goes through the button, so its toggled signal shows or hides the group and the arrow and
    // the content cannot disagree.
    m_disclosure->setChecked(shown);
}

void SleepBlockersCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Taken before the two refreshes, so it is already held when they run. A further show event
    // replaces the old handle only after the new one has been obtained.
    m_applicationsKeptCurrent = m_keepAwake.keepApplicationsCurrent();
    m_keepAwake.refreshSleepBlockers();
    m_keepAwake.refreshAvailableApps();
}

void SleepBlockersCard::hideEvent(QHideEvent* event)
{
    // Gives up this card's share of the handle while nobody can see the card; the next showEvent
    // takes a new one.
    m_applicationsKeptCurrent.reset();
    QWidget::hideEvent(event);
}

void SleepBlockersCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The colour is looked up at every paint, so a repaint is enough to pick up changed colours.
    p.setBrush(withOpacity(ViewEnvironment::colors(this).primary, 0.06));
    p.drawRoundedRect(QRectF(rect()), 10, 10);
}

} // namespace quorvel
