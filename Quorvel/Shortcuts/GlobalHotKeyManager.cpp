/*
 * Binds key combinations to handlers on top of a HotKeyBackend, with m_bindings recording what
 * should be grabbed. Registration settles what it can from that map, sends the remaining
 * combinations to the backend in one call and updates the map from the answers. A press comes back
 * through dispatch(), which finds the identifier by its combination and runs its handler. pause()
 * and resume() drop and retake the grabs while the map stays in place. Bindings the backend cannot
 * get back leave the map and are reported by lost().
 */
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGlobalHotKeys, "quorvel.app.hotkeys", QtInfoMsg)

namespace quorvel {

using Outcome = GlobalHotKeyManager::Registration::Outcome;

GlobalHotKeyManager::GlobalHotKeyManager(HotKeyBackend& backend, QObject* parent) : QObject(parent), m_backend(backend)
{
    connect(&m_backend, &HotKeyBackend::pressed, this, &GlobalHotKeyManager::dispatch);
    connect(&m_backend, &HotKeyBackend::regrabbed, this, &GlobalHotKeyManager::backendRegrabbed);
}

GlobalHotKeyManager::~GlobalHotKeyManager()
{
    // Needs the backend still alive: m_backend is a reference, so the backend must outlive the
    // manager.
    unregisterAll();
}

GlobalHotKeyManager& GlobalHotKeyManager::shared()
{
    return SharedInstance<GlobalHotKeyManager>::get("GlobalHotKeyManager::shared()");
}

std::optional<QString> GlobalHotKeyManager::unavailableReason() const
{
    return m_backend.unavailableReason();
}

GlobalHotKeyManager::Registration GlobalHotKeyManager::registerHotKey(quint32 id, const KeyCombo& combo, Handler handler)
{
    return registerHotKeys({{id, combo, std::move(handler)}}).first();
}

QList<GlobalHotKeyManager::Registration> GlobalHotKeyManager::registerHotKeys(const QList<Request>& requests)
{
    // Each answer starts as failed with holder 0, and answers[i] belongs to requests[i] whatever
    // order they are settled in.
    QList<Registration> answers(requests.size());
    const bool available = !m_backend.unavailableReason().has_value();
    // Which requests need a grab; the rest are settled without the window system.
    QList<qsizetype> toGrab;
    QList<KeyCombo> combos;
    QMap<quint32, KeyCombo> claimed; // combinations this batch asks for, by identifier
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const Request& request = requests[i];
        // Looks at the bindings from before any grab of this batch, so two identifiers cannot swap
        // combinations in one call: with 1 on A and 2 on B, asking for 1 on B and 2 on A refuses
        // both as heldByOther.
        std::optional<quint32> other = holder(request.combo);
        if (other == request.id)
            other.reset();
        for (auto it = claimed.cbegin(); it != claimed.cend() && !other; ++it)
            if (it.key() != request.id && it.value() == request.combo)
                other = it.key();
        if (other) {
            answers[i] = {Outcome::heldByOther, *other};
            continue;
        }
        // The claim stands even if its grab fails later: when A is free and the batch asks for 1
        // on A, then 2 on A, the second is answered heldByOther with holder 1 in either case.
        claimed.insert(request.id, request.combo);
        const auto bound = m_bindings.find(request.id);
        if (bound != m_bindings.end() && bound->combo == request.combo) {
            // The same combination again: only the handler changes.
            bound->handler = request.handler;
            answers[i] = {Outcome::bound, 0};
            continue;
        }
        if (!available) {
            answers[i] = {Outcome::unavailable, 0};
            continue;
        }
        if (isPaused()) {
            // Grabbed on resume; the old combination is already let go.
            m_bindings.insert(request.id, {request.combo, request.handler});
            // Bound is provisional here: if the window system refuses the combination later,
            // resume() drops the binding and reports it through lost().
            answers[i] = {Outcome::bound, 0};
            continue;
        }
        toGrab.append(i);
        combos.append(request.combo);
    }
    const QList<HotKeyBackend::Grab> grabs = m_backend.grab(combos);
    QList<KeyCombo> releasing;
    for (qsizetype n = 0; n < toGrab.size(); ++n) {
        const Request& request = requests[toGrab[n]];
        switch (grabs.value(n, HotKeyBackend::Grab::failed)) {
        case HotKeyBackend::Grab::grabbed: {
            const auto old = m_bindings.constFind(request.id);
            if (old != m_bindings.cend())
                releasing.append(old->combo);
            m_bindings.insert(request.id, {request.combo, request.handler});
            answers[toGrab[n]] = {Outcome::bound, 0};
            break;
        }
        // Refused and failed leave m_bindings alone, so the identifier's earlier combination keeps
        // its grab and handler.
        case HotKeyBackend::Grab::refused:
            answers[toGrab[n]] = {Outcome::inUseElsewhere, 0};
            break;
        case HotKeyBackend::Grab::failed:
            answers[toGrab[n]] = {Outcome::failed, 0};
            break;
        }
    }
    // A combination one request let go may be the one a later request took.
    QList<KeyCombo> stillHeld;
    // Suppose 1 holds A and the batch is 1 on B, 1 on C, 2 on B, with each grab granted: releasing
    // collects A and B, but 2 now holds B, so A alone is released.
    for (const Binding& binding : m_bindings)
        stillHeld.append(binding.combo);
    releasing.erase(std::remove_if(releasing.begin(), releasing.end(),
                                   [&](const KeyCombo& c) { return stillHeld.contains(c); }),
                    releasing.end());
    m_backend.release(releasing);
    for (qsizetype i = 0; i < requests.size(); ++i)
        qCDebug(lcGlobalHotKeys).noquote() << "hot key" << requests[i].id << requests[i].combo.displayString()
                                           << (answers[i].isBound() ? "bound" : "refused");
    return answers;
}

void GlobalHotKeyManager::unregister(quint32 id)
{
    const auto it = m_bindings.find(id);
    if (it == m_bindings.end())
        return;
    const KeyCombo combo = it->combo;
    m_bindings.erase(it);
    if (!isPaused())
        m_backend.release({combo});
}

void GlobalHotKeyManager::unregisterAll()
{
    QList<KeyCombo> combos;
    for (const Binding& binding : m_bindings)
        combos.append(binding.combo);
    m_bindings.clear();
    if (!isPaused())
        m_backend.release(combos);
}

std::optional<KeyCombo> GlobalHotKeyManager::combo(quint32 id) const
{
    const auto it = m_bindings.constFind(id);
    return it == m_bindings.cend() ? std::nullopt : std::optional<KeyCombo>(it->combo);
}

std::optional<quint32> GlobalHotKeyManager::holder(const KeyCombo& combo) const
{
    for (auto it = m_bindings.cbegin(); it != m_bindings.cend(); ++it)
        if (it->combo == combo)
            return it.key();
    return std::nullopt;
}

void GlobalHotKeyManager::pause()
{
    if (m_pauses++ > 0)
        return;
    QList<KeyCombo> combos;
    for (const Binding& binding : m_bindings)
        combos.append(binding.combo);
    m_backend.release(combos);
    qCDebug(lcGlobalHotKeys) << "hot keys paused";
}

void GlobalHotKeyManager::resume()
{
    // A resume() without a pause() is ignored rather than driving the count negative. After two
    // pauses the first call goes from 2 to 1 and returns; the second reaches 0 and grabs.
    if (m_pauses == 0 || --m_pauses > 0)
        return;
    // ids and combos run in parallel, so grabs[i] answers ids[i]. The loop below needs this copy
    // because it removes bindings as it goes, and slots of lost() may change the map too.
    QList<quint32> ids = m_bindings.keys();
    QList<KeyCombo> combos;
    for (quint32 id : ids)
        combos.append(m_bindings.value(id).combo);
    const QList<HotKeyBackend::Grab> grabs = m_backend.grab(combos);
    qCDebug(lcGlobalHotKeys) << "hot keys resumed";
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (grabs.value(i, HotKeyBackend::Grab::failed) == HotKeyBackend::Grab::grabbed)
            continue;
        // Removed before the signal, so a slot already finds the combination free in holder().
        m_bindings.remove(ids[i]);
        emit lost(ids[i]);
    }
}

void GlobalHotKeyManager::dispatch(const KeyCombo& combo)
{
    const std::optional<quint32> id = holder(combo);
    if (!id || isPaused())
        return;
    qCDebug(lcGlobalHotKeys).noquote() << "hot key pressed:" << *id << combo.displayString();
    // A copy: the handler may unregister or replace its own binding.
    const Handler handler = m_bindings.value(*id).handler;
    if (handler)
        handler();
}

void GlobalHotKeyManager::backendRegrabbed(const QList<KeyCombo>& lostCombos)
{
    // A combination that no identifier holds any more is skipped without a signal.
    for (const KeyCombo& combo : lostCombos)
        if (const std::optional<quint32> id = holder(combo)) {
            m_bindings.remove(*id);
            emit lost(*id);
        }
}

} // namespace quorvel
