/*
 * Runs the contacts cleaner: it looks for the address book, scans it, and deletes empty cards or
 * merges duplicates after a question. Changes are made on a copy of m_data that goes to setData(),
 * which emits changed() for whoever draws it. Service answers come back through whenFinished, and
 * the callbacks copy m_data afresh, since it may have changed during the wait. Status lookups and
 * scans carry serial numbers, so a late answer can be told from the current one. A delete or merge
 * holds isMutating until it fails outright or the rescan after it has ended.
 */
#include "Quorvel/Cleaner/ContactsPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Cleaner/ContactCleanerEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

namespace {

} // namespace

// Each call keeps a copy of the engine getter and runs it only when the call is made, so building
// the services does not make the engine. notInstalled is left as an empty function.
ContactsPaneServices ContactsPaneServices::over(std::function<ContactCleanerEngine&()> engine, QString backupFolder, QString homeFolder)
{
    ContactsPaneServices s;
    s.authorizationStatus = [engine] { return engine().authorizationStatus(); };
    s.requestAuthorization = [engine] { return engine().requestAuthorization(); };
    s.scanContacts = [engine] { return engine().scanContacts(); };
    s.deleteContacts = [engine](const QStringList& ids) { return engine().deleteContacts(ids); };
    s.mergeGroup = [engine](const ContactDuplicateGroup& group) { return engine().mergeDuplicateGroup(group); };
    s.backupFolder = std::move(backupFolder);
    s.homeFolder = std::move(homeFolder);
    return s;
}

bool ContactsPaneData::allEmptySelected() const
{
    // Without the check for an empty list, 0 ticks of 0 cards would count as all selected.
    return !scanResult.emptyContacts.isEmpty() && selectedEmptyIDs.size() == scanResult.emptyContacts.size();
}

QString ContactsPaneData::summaryTitle() const
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Duplicate Groups · %@ Empty"),
             {QString::number(scanResult.duplicateGroups.size()), QString::number(scanResult.emptyContacts.size())});
}

QString ContactsPaneData::summarySubtitle() const
{
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Scanned %n contacts on this computer"), scanResult.totalContacts);
}

QString ContactsPaneData::groupDetail(const ContactDuplicateGroup& group)
{
    QStringList names;
    for (const ContactEntryItem& entry : group.contacts)
        names.append(entry.fullName);
    // %n takes the number of cards; the two %@ are filled in list order, reason first, then names.
    // Cards named Ann and Anna under a reason R give "R · 2 entries (Ann, Anna)".
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%@ · %n entries (%@)"), group.contacts.size(),
             {localizedTitle(group.reason), names.join(QStringLiteral(", "))});
}

ContactsPaneState::ContactsPaneState(ContactsPaneServices services, std::function<bool(const CleanerQuestion&)> ask,
                                     QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_ask(std::move(ask))
{
}

void ContactsPaneState::setData(const ContactsPaneData& data)
{
    // Equal data emits nothing, so listeners redraw only when some field really differs.
    if (m_data == data)
        return;
    m_data = data;
    emit changed();
}

// Writes into the caller's copy only; nothing shows until that copy goes through setData(). The
// message and isMutating can so change in one signal.
void ContactsPaneState::setStatus(ContactsPaneData& data, const QString& message, bool failure)
{
    data.statusMessage = message;
    data.statusIsFailure = failure;
    qCDebug(lcCleanerTab).noquote() << "contacts status:" << message;
}

void ContactsPaneState::shown()
{
    if (!m_services.authorizationStatus)
        return;
    // requestAccess() stores its number in the same field, so whichever was asked last wins: if
    // this lookup is number 3 and a request then takes 4, answer 3 is dropped.
    const quint64 request = m_statusRequest = ++m_serial;
    whenFinished(m_services.authorizationStatus(), this, [this, request](const QFuture<ContactAuthorizationStatus>& future) {
        if (request != m_statusRequest)
            return;
        const auto answer = cleanerAnswer::take(future);
        ContactsPaneData data = m_data;
        data.authStatus = answer.value.value_or(ContactAuthorizationStatus::unavailable);
        qCDebug(lcCleanerTab) << "address book:" << (data.authorized() ? "available" : "unavailable");
        setData(data);
        // The pane can be shown again during a scan or after one; these checks keep that scan
        // instead of starting another.
        if (m_data.authorized() && !m_data.hasScanned && !m_data.isScanning)
            runScan();
    });
}

void ContactsPaneState::requestAccess()
{
    if (!m_services.requestAuthorization || !m_services.authorizationStatus)
        return;
    const quint64 request = m_statusRequest = ++m_serial;
    whenFinished(m_services.requestAuthorization(), this, [this, request](const QFuture<bool>& asked) {
        if (request != m_statusRequest)
            return;
        const bool granted = cleanerAnswer::take(asked).value.value_or(false);
        // The status is read again, whatever the answer.
        whenFinished(m_services.authorizationStatus(), this, [this, request, granted](const QFuture<ContactAuthorizationStatus>& future) {
            // Checked a second time, since a newer request can also start during this second wait.
            if (request != m_statusRequest)
                return;
            ContactsPaneData data = m_data;
            data.authStatus = cleanerAnswer::take(future).value.value_or(ContactAuthorizationStatus::unavailable);
            qCDebug(lcCleanerTab) << "address book looked for again:" << (data.authorized() ? "available" : "unavailable");
            setData(data);
            if (granted)
                runScan();
        });
    });
}

void ContactsPaneState::runScan(std::function<void()> then)
{
    if (!m_services.scanContacts) {
        // `then` must run on this path too: a delete or merge clears isMutating in it and would
        // block later ones otherwise.
        if (then)
            then();
        return;
    }
    // If scan 5 is still running when scan 6 starts, this field holds 6, so 5 stores nothing when
    // it ends and isScanning stays true until 6 is done.
    const quint64 request = m_scanRequest = ++m_serial;
    ContactsPaneData data = m_data;
    data.isScanning = true;
    // The old message goes when a scan starts, which is why a delete or merge sets its own in
    // `then`, after the scan.
    data.statusMessage.reset();
    data.statusIsFailure = false;
    setData(data);
    whenFinished(m_services.scanContacts(), this, [this, request, then = std::move(then)](const QFuture<ContactScanResult>& future) {
        // A scan older than a newer one writes nothing (what waited on it goes on).
        if (request == m_scanRequest) {
            ContactsPaneData data = m_data;
            data.scanResult = cleanerAnswer::take(future).value.value_or(ContactScanResult::empty());
            // Old ticks belong to the list being replaced. Leftover ids would also upset
            // allEmptySelected() and toggleAllEmpty(), which compare sizes only.
            data.selectedEmptyIDs.clear();
            data.hasScanned = true;
            data.isScanning = false;
            qCDebug(lcCleanerTab) << "contacts scan finished:" << data.scanResult.totalContacts << "contacts,"
                                  << data.scanResult.duplicateGroups.size() << "duplicate groups,"
                                  << data.scanResult.emptyContacts.size() << "empty";
            setData(data);
        }
        // Outside the check above, so a scan that was overtaken still runs its `then`; otherwise
        // the delete or merge waiting on it would never clear isMutating.
        if (then)
            then();
    });
}

void ContactsPaneState::toggleEmpty(const QString& id)
{
    ContactsPaneData data = m_data;
    if (!data.selectedEmptyIDs.remove(id))
        data.selectedEmptyIDs.insert(id);
    setData(data);
}

void ContactsPaneState::toggleAllEmpty()
{
    ContactsPaneData data = m_data;
    // Comparing sizes is enough as long as each tick is the id of a listed card. With 2 of 3 cards
    // ticked the else branch ticks all 3; with 3 of 3 they are cleared; with no cards nothing
    // changes.
    if (data.selectedEmptyIDs.size() == data.scanResult.emptyContacts.size()) {
        data.selectedEmptyIDs.clear();
    } else {
        data.selectedEmptyIDs.clear();
        for (const ContactEntryItem& entry : data.scanResult.emptyContacts)
            data.selectedEmptyIDs.insert(entry.id);
    }
    setData(data);
}

CleanerQuestion ContactsPaneState::deleteQuestion() const
{
    // Walks the scan's list and not the set of ids, since a QSet has no fixed order; the names
    // then follow the order of the cards.
    QStringList names;
    for (const ContactEntryItem& entry : m_data.scanResult.emptyContacts)
        if (m_data.selectedEmptyIDs.contains(entry.id))
            names.append(QStringLiteral("• ") + entry.fullName);
    CleanerQuestion question;
    question.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete %@ Empty Contacts?"), {QString::number(names.size())});
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "These cards hold no phone number or e-mail address and are deleted from "
                                                      "the address book:"))
                       + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                       + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A vCard backup of them is written to %@ first."),
                           {cleaner::tildePath(m_services.backupFolder, m_services.homeFolder)});
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete"));
    return question;
}

CleanerQuestion ContactsPaneState::mergeQuestion(const ContactDuplicateGroup& group) const
{
    QStringList names;
    for (const ContactEntryItem& entry : group.contacts) {
        // Phones come before e-mails in one list. A card with one of each reads "• Name (phone,
        // e-mail)"; a card with neither is just "• Name", without empty brackets.
        QStringList reach = entry.phones + entry.emails;
        names.append(QStringLiteral("• ") + entry.fullName + (reach.isEmpty() ? QString() : QStringLiteral(" (") + reach.join(QStringLiteral(", ")) + QLatin1Char(')')));
    }
    CleanerQuestion question;
    question.title = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Merge %n Contacts into One?"), group.contacts.size());
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "These cards become one:")) + QStringLiteral("\n\n") + names.join(QLatin1Char('\n'))
                       + QStringLiteral("\n\n")
                       + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "One card keeps every number, address and note of the others, which are "
                                                        "removed. A vCard backup of all of them is written to %@ first."),
                           {cleaner::tildePath(m_services.backupFolder, m_services.homeFolder)});
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Merge"));
    return question;
}

void ContactsPaneState::requestDeleteSelectedEmpty()
{
    if (m_data.isMutating || m_data.selectedEmptyIDs.isEmpty())
        return;
    // If this object is destroyed while the question is open, the guarded pointer turns null and
    // no member is touched afterwards. Without an m_ask the answer counts as no.
    const QPointer<ContactsPaneState> self(this);
    const bool confirmed = m_ask && m_ask(deleteQuestion());
    if (self && confirmed)
        deleteSelectedEmptyContacts();
}

void ContactsPaneState::deleteSelectedEmptyContacts()
{
    // Checked again here, as this method is public and the state may have changed while the
    // question was open.
    if (!m_services.deleteContacts || m_data.isMutating || m_data.selectedEmptyIDs.isEmpty())
        return;
    const QStringList ids(m_data.selectedEmptyIDs.begin(), m_data.selectedEmptyIDs.end());
    ContactsPaneData data = m_data;
    data.isMutating = true;
    setData(data);
    whenFinished(m_services.deleteContacts(ids), this, [this](const QFuture<qint64>& future) {
        const auto answer = cleanerAnswer::take(future);
        if (!answer.value) {
            // The list and the ticks stay, so the same cards can be tried again.
            ContactsPaneData data = m_data;
            data.isMutating = false;
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete failed: %@"), {answer.failure}), true);
            setData(data);
            return;
        }
        const qint64 count = *answer.value;
        // isMutating is cleared only after the rescan, so no new action starts from a list that
        // still holds the deleted cards. The count comes from the delete's answer and is carried
        // through the scan.
        runScan([this, count] {
            ContactsPaneData data = m_data;
            data.isMutating = false;
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Deleted %@ empty contacts."), {QString::number(count)}), false);
            setData(data);
        });
    });
}

void ContactsPaneState::requestMerge(const ContactDuplicateGroup& group)
{
    if (m_data.isMutating)
        return;
    const QPointer<ContactsPaneState> self(this);
    const bool confirmed = m_ask && m_ask(mergeQuestion(group));
    if (self && confirmed)
        mergeGroup(group);
}

void ContactsPaneState::mergeGroup(const ContactDuplicateGroup& group)
{
    if (!m_services.mergeGroup || m_data.isMutating)
        return;
    ContactsPaneData data = m_data;
    data.isMutating = true;
    setData(data);
    whenFinished(m_services.mergeGroup(group), this, [this](const QFuture<qint64>& future) {
        // The future has already finished, so waiting does not block; it rethrows a stored
        // exception with its type, which lets a half-done merge be told from other failures. The
        // copy is needed because waitForFinished() is not const.
        try {
            QFuture<qint64> finished = future;
            finished.waitForFinished();
        } catch (const ContactMergeIncompleteError& error) {
            // The kept card changed and the others are still there: the list
            // is read again, so both show as they are now.
            const QString message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Merge incomplete: %@ Both cards now exist in the address book."),
                                      {error.description()});
            runScan([this, message] {
                ContactsPaneData data = m_data;
                data.isMutating = false;
                setStatus(data, message, true);
                setData(data);
            });
            return;
        } catch (...) {
        }
        // Other exceptions were swallowed above; the same future is read again here and gives
        // either the count or the failure text.
        const auto answer = cleanerAnswer::take(future);
        if (!answer.value) {
            ContactsPaneData data = m_data;
            data.isMutating = false;
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Merge failed: %@"), {answer.failure}), true);
            setData(data);
            return;
        }
        const qint64 count = *answer.value;
        runScan([this, count] {
            ContactsPaneData data = m_data;
            data.isMutating = false;
            setStatus(data, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Merged %@ duplicate contacts."), {QString::number(count)}), false);
            setData(data);
        });
    });
}

} // namespace quorvel
