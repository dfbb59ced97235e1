/*
 * Builds the updates section of the preferences: a status row and, when an updater was passed in,
 * a check button with a spinner and a switch for automatic checks. Clicks and flips go to the
 * updater, and its signals lead back to refresh(), which reads the updater again and redraws the
 * rows from what it finds. The section itself keeps just the version string it was given and the
 * failure text of the last check the user started.
 */
#include "Quorvel/Settings/PreferencesUpdatesSection.h"

#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Shell/UpdaterController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QEvent>
#include <QPainter>
#include "Quorvel/Parts/PowerControls.h"
#include <QUrl>
#include <QVariantAnimation>

namespace quorvel {

namespace {

// A small turning arc while a check runs.
class Spinner : public QWidget {
public:
    // The arc needs no start or stop call from outside: showing the widget starts the animation
    // and hiding it stops it, so nothing keeps ticking while no check runs.
    explicit Spinner(QWidget* parent = nullptr) : QWidget(parent)
    {
        setFixedSize(16, 16);
        m_turn.setStartValue(0.0);
        m_turn.setEndValue(360.0);
        m_turn.setDuration(900);
        // A loop count of -1 repeats until stop() is called.
        m_turn.setLoopCount(-1);
        connect(&m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

protected:
    void showEvent(QShowEvent*) override { m_turn.start(); }
    void hideEvent(QHideEvent*) override { m_turn.stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::PlaceholderText), 2, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counterclockwise when positive. The minus
        // sign makes the arc turn clockwise: at 90.0 degrees the start is -1440. The span of 270 *
        // 16 leaves a quarter of the circle open, without which no turning would be seen.
        const int start = -qRound(m_turn.currentValue().toDouble() * 16);
        p.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), start, 270 * 16);
    }

private:
    QVariantAnimation m_turn;
};

} // namespace

// Without an updater just the status row is made, so code that touches the button, spinner or
// switch must first know that an updater was given.
PreferencesUpdatesSection::PreferencesUpdatesSection(UpdaterController* updater, QString version, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::updates, kit::tr(preferencesSectionTitle(PreferencesSectionID::updates)),
                         Look::plate, parent),
      m_updater(updater), m_version(std::move(version))
{
    m_status = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Software Updates")), {},
                                  "arrow.triangle.2.circlepath", PreferencesTint::teal);
    m_status->setObjectName(QStringLiteral("updateStatus"));
    addRow(m_status);
    if (m_updater) {
        m_spinner = new Spinner;
        m_status->addTrailing(m_spinner);
        // The label stays empty here because refresh() sets it, which also covers a change of
        // language.
        m_check = new CapsuleButton(QString());
        m_check->setObjectName(QStringLiteral("checkNow"));
        m_status->setControl(m_check);
        connect(m_check, &CapsuleButton::clicked, this, [this] {
            // The old failure goes before the new check starts, so it does not stand beside the
            // turning spinner.
            m_failure.clear();
            if (m_updater)
                m_updater->checkForUpdates();
            refresh();
        });
        m_automatic = new SwitchToggle;
        m_automatic->setObjectName(QStringLiteral("automaticChecks"));
        m_automaticRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Check for Updates Automatically")), {},
                                            "clock.arrow.2.circlepath", PreferencesTint::blue);
        m_automaticRow->setControl(m_automatic);
        addRow(m_automaticRow);
        connect(m_automatic, &SwitchToggle::toggled, this, [this](bool on) {
            // Passes on real changes only; a switch that already agrees with the updater writes
            // nothing.
            if (m_updater && on != m_updater->automaticallyChecksForUpdates())
                m_updater->updateAutomaticChecks(on);
        });
        connect(m_updater, &UpdaterController::changed, this, &PreferencesUpdatesSection::refresh);
        connect(m_updater, &UpdaterController::checkFinished, this,
                [this](const UpdaterController::CheckResult& result, UpdaterController::CheckKind kind) {
                    // A background check leaves the failure text alone: it neither shows its own
                    // error nor clears one from a check the user asked for.
                    if (kind != UpdaterController::CheckKind::userInitiated || !m_updater)
                        return;
                    using Outcome = UpdaterController::CheckResult::Outcome;
                    m_failure = result.outcome == Outcome::failed ? result.message(m_updater->currentVersion()) : QString();
                    refresh();
                });
    }
    refresh();
}

QString PreferencesUpdatesSection::feedHost() const
{
    if (!m_updater)
        return {};
    return QUrl(m_updater->feedURL()).host();
}

// Can be called at any time after the rows exist, since it sets the whole visible state anew.
void PreferencesUpdatesSection::refresh()
{
    const QString current = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Current version: %@"), {m_version});
    // False for a null updater too, so past the early return below the updater and the widgets
    // made with it can be used without further tests.
    const bool configured = m_updater && m_updater->canCheckForUpdates();
    if (!configured) {
        // The package manager updates the program: nothing here to press or switch.
        m_status->setSubtitle(current + QLatin1Char('\n')
                              + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updates come from your package manager.")));
        m_status->setSymbol("arrow.triangle.2.circlepath");
        // An updater that cannot check still had its widgets made, so they are hidden here; the
        // branch further down shows them again if checking becomes possible.
        if (m_check) {
            m_check->hide();
            m_spinner->hide();
            m_automaticRow->hide();
        }
        setFooter({});
        return;
    }
    QString status;
    // A waiting update wins over the date of the last check, and that date over the plain version.
    // With both an update and a date known, only the update is named.
    if (const std::optional<QString> pending = m_updater->pendingUpdateVersion()) {
        status = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel %@ is available. Install it with your package manager."),
                         {*pending});
        m_status->setSymbol("arrow.down.circle.fill");
    } else if (const std::optional<Date> last = m_updater->lastUpdateCheckDate()) {
        status = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Last checked: %@"),
                         {kit::locale().toString(last->toDateTime().toLocalTime(), QLocale::ShortFormat)});
        m_status->setSymbol("arrow.triangle.2.circlepath");
    } else {
        status = current;
        m_status->setSymbol("arrow.triangle.2.circlepath");
    }
    // A failure is added on a second line, so the status above it stays readable.
    m_status->setSubtitle(m_failure.isEmpty() ? status : status + QLatin1Char('\n') + m_failure);
    const bool checking = m_updater->isChecking();
    m_check->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Check Now")));
    m_check->show();
    m_check->setEnabled(!checking);
    m_spinner->setVisible(checking);
    m_automaticRow->show();
    const QString host = feedHost();
    m_automaticRow->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Checks %@ once a day in the background."), {host}));
    {
        // Setting the switch from the updater's value must not emit toggled, which would send that
        // value back as if the user had chosen it.
        const QSignalBlocker quiet(m_automatic);
        m_automatic->setChecked(m_updater->automaticallyChecksForUpdates());
    }
    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The update feed is read from %@ and believed only with a valid "
                                                   "Ed25519 signature; installing stays with your package manager. "
                                                   "A check shows %@ this computer's network address; nothing else "
                                                   "about you or this computer is sent."),
                      {host, host}));
}

// Renews the texts set once at construction, then leaves those that depend on state to refresh().
void PreferencesUpdatesSection::changeEvent(QEvent* event)
{
    PreferencesSection::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setHeader(kit::tr(preferencesSectionTitle(PreferencesSectionID::updates)));
        m_status->setTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Software Updates")));
        if (m_automaticRow)
            m_automaticRow->setTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Check for Updates Automatically")));
        refresh();
    }
}

} // namespace quorvel
