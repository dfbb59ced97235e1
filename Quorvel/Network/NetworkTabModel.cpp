/*
 * Holds the state behind the network screen and carries out its actions through the services
 * handed in. Samples arrive by setInputs, the public address by a future that appear starts, and
 * the ports from the radar store created here. The signals carry no values, so a listener reads
 * the getters again after each one. Copying a port's URL and stopping its program leave their
 * outcome in the feedback line.
 */
#include "Quorvel/Network/NetworkTabModel.h"

#include "Quorvel/Network/NetworkTabFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/FileRevealer.h"

#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace quorvel {

namespace {
// Says which program a stop is about, before the question and after it.
Q_LOGGING_CATEGORY(lcNetworkScreen, "quorvel.app.network")
} // namespace

NetworkTabModel::NetworkTabModel(NetworkTabServices services, std::optional<NetworkSample> sample,
                                 QList<HistoryPoint> history, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_sample(std::move(sample)), m_history(std::move(history))
{
    // Reads the member, since the parameter was moved from in the initializer list. The radar
    // store below is built from both pointers.
    Q_ASSERT(m_services.radar && m_services.processControl);
    // Filled in once here, because copyAddress and copiedLabel call the clock without checking it.
    if (!m_services.clock)
        m_services.clock = &Date::now;
    if (m_services.homeFolder.isEmpty())
        m_services.homeFolder = QDir::homePath();
    // Owned through the QObject parent and set for the model's whole life, so the other methods
    // use it without a null check.
    m_radar = new ProcessNetworkRadarStore({m_services.radar, m_services.processControl}, this);
}

NetworkTabModel::~NetworkTabModel() = default;

void NetworkTabModel::setInputs(std::optional<NetworkSample> sample, QList<HistoryPoint> history)
{
    // Both must be equal to skip the signal; a new history with the same sample still announces a
    // change.
    if (sample == m_sample && history == m_history)
        return;
    m_sample = std::move(sample);
    m_history = std::move(history);
    emit sampleChanged();
}

void NetworkTabModel::appear()
{
    if (m_services.publicAddress) {
        // Each call takes the next number and its callback keeps a copy. If appear runs twice and
        // answer 1 comes after request 2 was made, 1 differs from 2 and is dropped.
        const quint64 request = ++m_addressRequests;
        whenFinished(m_services.publicAddress(), this, [this, request](const QFuture<std::optional<QString>>& done) {
            // Only the newest request's answer is shown.
            if (request != m_addressRequests || done.resultCount() == 0)
                return;
            // A finished lookup without an address replaces an earlier one; a future that ended
            // with no result at all leaves the old address in place.
            if (done.result() != m_publicAddress) {
                m_publicAddress = done.result();
                emit publicAddressChanged();
            }
        });
    }
    m_radar->start();
}

void NetworkTabModel::disappear()
{
    // The request number is left alone, so an address lookup still under way can deliver after the
    // screen has left the view.
    m_radar->stop();
}

void NetworkTabModel::copyAddress(const QString& value, const QString& label)
{
    if (m_services.copyText)
        m_services.copyText(value);
    m_copiedLabel = label;
    m_copiedAt = m_services.clock();
    emit copiedChanged();
    // Makes listeners ask copiedLabel again once the mark is due to end. With copies at 0 s and
    // 1.5 s, the first timer fires at 2 s, when the second mark is only 0.5 s old and stays.
    QTimer::singleShot(copiedMarkMs, this, [this] { emit copiedChanged(); });
}

std::optional<QString> NetworkTabModel::copiedLabel() const
{
    // The mark ends by age, not by clearing the label: 2000 / 1000.0 is 2.0, so it shows at 1.9 s
    // and is gone at 2.0 s.
    if (!m_copiedLabel || m_services.clock().secondsSince(m_copiedAt) >= copiedMarkMs / 1000.0)
        return std::nullopt;
    return m_copiedLabel;
}

void NetworkTabModel::setPortQuery(const QString& query)
{
    if (query == m_portQuery)
        return;
    m_portQuery = query;
    emit portsFilterChanged();
}

void NetworkTabModel::setOnlyDevPorts(bool only)
{
    if (only == m_onlyDev)
        return;
    m_onlyDev = only;
    emit portsFilterChanged();
}

QList<ListeningPortInfo> NetworkTabModel::shownPorts() const
{
    // Worked out afresh on each call, so there is no filtered copy to keep in step with the store.
    return network::filteredPorts(m_radar->listeningPorts(), m_portQuery, m_onlyDev, m_services.homeFolder);
}

void NetworkTabModel::setPortFeedback(std::optional<QString> text)
{
    // Signals even when the text is unchanged, so repeating an action is announced again.
    m_portFeedback = std::move(text);
    emit portFeedbackChanged();
}

void NetworkTabModel::openPort(const ListeningPortInfo& port)
{
    const QUrl url(port.localhostURLString());
    if (url.isValid() && m_services.openUrl)
        m_services.openUrl(url);
}

void NetworkTabModel::copyPortURL(const ListeningPortInfo& port)
{
    if (m_services.copyText)
        m_services.copyText(port.localhostURLString());
    setPortFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied %@"), {port.localhostURLString()}));
}

void NetworkTabModel::revealProject(const ListeningPortInfo& port)
{
    if (port.workingDirectory && m_services.revealer)
        m_services.revealer->reveal(*port.workingDirectory);
}

void NetworkTabModel::stopPort(const ListeningPortInfo& port, QWidget* askFrom)
{
    if (port.isSystemCritical())
        return;
    // The question runs its own event loop: the screen may be closed meanwhile.
    const QPointer<NetworkTabModel> alive(this);
    qCDebug(lcNetworkScreen).noquote() << QStringLiteral("asking before stopping pid %1 on port %2").arg(port.pid).arg(port.port);
    // Without a confirmStop service the answer counts as no, so nothing is stopped unasked.
    const bool confirmed = m_services.confirmStop && m_services.confirmStop(askFrom, network::stopQuestion(port));
    // Must come before any use of a member, as the model may have been deleted during the
    // question.
    if (!alive)
        return;
    qCDebug(lcNetworkScreen).noquote()
        << QStringLiteral("%1 stopping pid %2").arg(QLatin1String(confirmed ? "confirmed" : "cancelled")).arg(port.pid);
    if (!confirmed)
        return;
    using Outcome = ProcessNetworkRadarStore::StopOutcome;
    switch (m_radar->terminate(port)) {
    case Outcome::sent:
        setPortFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stopped %@ on :%@"),
                                {port.processName, QString::number(port.port)}));
        return;
    // In both cases the program no longer holds the port, so the store is asked to read the ports
    // again.
    case Outcome::gone:
    case Outcome::notOwner:
        setPortFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ no longer listens on :%@"),
                                {port.processName, QString::number(port.port)}));
        m_radar->refreshListeningPorts();
        return;
    case Outcome::failed:
        setPortFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ cannot be stopped: not permitted"), {port.processName}));
        return;
    // The store can refuse for reasons of its own, even after the check at the top and a confirmed
    // question.
    case Outcome::refusedSystemCritical:
    case Outcome::refusedReservedPid:
    case Outcome::refusedOwnProcess:
        setPortFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is not stopped from here"), {port.processName}));
        return;
    }
}

} // namespace quorvel
