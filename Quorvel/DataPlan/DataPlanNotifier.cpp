/*
 * Decides from each usage figure whether a plan-limit notice is due and hands it to the
 * UserNotifier it was given. The constructor reads the cycle date and both flags back from the
 * settings; evaluate() compares them with the new figures, saves a change at once and only then
 * calls post(). Permission is a separate path: evaluate() does not look at it, so the caller has
 * to run requestAuthorizationIfNeeded() itself.
 */
#include "Quorvel/DataPlan/DataPlanNotifier.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"
#include "QuorvelKit/Stores/DataPlanPreferences.h"

#include <QPromise>
#include <QUuid>

namespace quorvel {

namespace {

// load() and save() share these names. Renaming one makes a state stored earlier fail load()'s
// checks, and so be dropped.
const QString notifierCycleKey = QStringLiteral("cycleStart");
const QString notifier80Key = QStringLiteral("notified80");
const QString notifier100Key = QStringLiteral("notified100");

} // namespace

DataPlanNotifier::DataPlanNotifier(Settings& settings, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_settings(settings), m_deps(std::move(dependencies))
{
    // Both are used later without a check, the calendar in evaluate() and the notifier in post().
    // Q_ASSERT stops a missing one in debug builds only.
    Q_ASSERT(m_deps.notifier && m_deps.calendar);
    load();
}

void DataPlanNotifier::load()
{
    // A state that does not read back whole starts afresh: at worst one
    // notice comes again.
    const std::optional<QByteArray> stored = m_settings.data(QString::fromLatin1(stateKey));
    if (!stored)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(*stored);
    const QJsonObject object = document.object();
    const QDate cycle = QDate::fromString(object.value(notifierCycleKey).toString(), Qt::ISODate);
    // The members are assigned only after every check, so a half-readable state changes nothing.
    // Malformed bytes give a null document and end here too; the next evaluate() then finds no
    // cycle and begins one.
    if (!document.isObject() || !cycle.isValid() || !object.value(notifier80Key).isBool()
        || !object.value(notifier100Key).isBool())
        return;
    m_lastCycleStart = cycle;
    m_notified80 = object.value(notifier80Key).toBool();
    m_notified100 = object.value(notifier100Key).toBool();
}

void DataPlanNotifier::save()
{
    QJsonObject object;
    object.insert(notifierCycleKey, m_lastCycleStart ? m_lastCycleStart->toString(Qt::ISODate) : QString());
    object.insert(notifier80Key, m_notified80);
    object.insert(notifier100Key, m_notified100);
    m_settings.setValue(QString::fromLatin1(stateKey), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QFuture<bool> DataPlanNotifier::requestAuthorizationIfNeeded()
{
    // QPromise can only be moved, while the callbacks below are copied, so they share one promise.
    // Each path through them finishes it exactly once.
    auto answer = std::make_shared<QPromise<bool>>();
    answer->start();
    const auto finish = [answer](bool allowed) {
        answer->addResult(allowed);
        answer->finish();
    };
    // The callbacks hold the notifier itself and not `this`, so an answer may arrive after this
    // object is gone.
    std::shared_ptr<UserNotifier> notifier = m_deps.notifier;
    notifier->authorizationStatus([notifier, finish](UserNotificationAuthorizationStatus status) {
        switch (status) {
        case UserNotificationAuthorizationStatus::authorized:
        case UserNotificationAuthorizationStatus::provisional:
            finish(true);
            return;
        case UserNotificationAuthorizationStatus::notDetermined:
            notifier->requestAuthorization(UserNotificationOptions{true, true, false},
                                           [finish](bool granted, const std::optional<QString>& error) {
                                               finish(granted && !error);
                                           });
            return;
        case UserNotificationAuthorizationStatus::denied:
        case UserNotificationAuthorizationStatus::ephemeral:
            finish(false);
            return;
        }
        // Reached only by a value that is none of the enumerators; without it the future would get
        // no result.
        finish(false);
    });
    return answer->future();
}

bool DataPlanNotifier::isWatching(const DataPlanPreferences& preferences)
{
    return preferences.warnAt80Percent || preferences.warnAt100Percent;
}

void DataPlanNotifier::evaluate(const DataPlanPreferences& preferences, Date cycleStart, double usedFraction)
{
    evaluate(cycleStart, preferences.warnAt80Percent, preferences.warnAt100Percent, usedFraction);
}

void DataPlanNotifier::evaluate(Date cycleStart, bool warnAt80, bool warnAt100, double usedFraction)
{
    const QTimeZone calendar = m_deps.calendar();
    // The instant is turned into a date in the user's zone first: a cycle starting on 1 March at
    // 00:00 in UTC+1 is 28 February 23:00 in UTC, yet is remembered as 1 March.
    const QDate cycle = cycleStart.toDateTime().toTimeZone(calendar).date();
    // Any different date counts as a new cycle, an earlier one too, as after a change of the start
    // day. This runs even with both switches off.
    if (!m_lastCycleStart || *m_lastCycleStart != cycle) {
        m_lastCycleStart = cycle;
        m_notified80 = false;
        m_notified100 = false;
        save();
    }
    // The flag is set (and kept) before the notice goes out, whatever becomes of it.
    if (warnAt100 && usedFraction >= limitFraction && !m_notified100) {
        m_notified100 = true;
        save();
        post(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Data Plan Limit Reached")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel",
                                       "You've used 100% of your cellular data plan for this billing cycle.")));
        // Keeps it to one notice per call: use that jumps from 0.7 to 1.05 between two calls posts
        // the 100% notice here, not both.
        return;
    }
    if (warnAt80 && usedFraction >= warningFraction && !m_notified80) {
        m_notified80 = true;
        save();
        post(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "80% of Data Plan Used")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel",
                                       "You're approaching your cellular data limit for this billing cycle.")));
    }
}

void DataPlanNotifier::post(const QString& title, const QString& body)
{
    UserNotificationRequest request;
    request.identifier = json::uuidString(QUuid::createUuid());
    request.title = title;
    request.body = body;
    request.playsDefaultSound = true;
    m_deps.notifier->add(request);
}

} // namespace quorvel
