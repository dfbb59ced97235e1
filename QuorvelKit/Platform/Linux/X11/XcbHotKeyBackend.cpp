/*
 * Turns key combinations into passive grabs on the X root window and signals when one is pressed.
 * grab() goes through connect(), which opens the display, reads the keyboard through
 * readKeyboard() and starts the socket notifier; key codes and modifier masks mean nothing before
 * that. Granted combinations are recorded in m_held, which readEvents() compares with incoming
 * presses and which release() and regrabAll() use to undo them. A changed keyboard map also
 * arrives in readEvents(), which queues regrabAll(); that ends in the regrabbed signal.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbHotKeyBackend.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/PhysicalKeyTable.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply

Q_LOGGING_CATEGORY(lcHotKeys, "quorvel.hotkeys", QtInfoMsg)

namespace quorvel {
namespace {

// The probe for evdev numbering: the kernel's code for the A key is 30, and 30 + 8 = 38.
constexpr std::uint32_t keysymA = 0x61;
constexpr std::uint8_t evdevKeycodeOfA = 38;
constexpr std::uint32_t keysymNumLock = 0xff7f;
constexpr std::uint32_t keysymSuperL = 0xffeb;
constexpr std::uint32_t keysymSuperR = 0xffec;
constexpr std::uint32_t keysymAltL = 0xffe9;
constexpr std::uint32_t keysymAltR = 0xffea;
// The X protocol's modifier bits, in the order the modifier map lists them.
constexpr std::uint16_t modifierBits[8] = {XCB_MOD_MASK_SHIFT, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_CONTROL,
                                           XCB_MOD_MASK_1,     XCB_MOD_MASK_2,    XCB_MOD_MASK_3,
                                           XCB_MOD_MASK_4,     XCB_MOD_MASK_5};

} // namespace

XcbHotKeyBackend::XcbHotKeyBackend(bool waylandSession, QObject* parent)
    : HotKeyBackend(parent), m_wayland(waylandSession), m_x(replyTimeoutMs)
{
}

XcbHotKeyBackend::~XcbHotKeyBackend()
{
    // Closing the connection releases every grab it made.
    m_notifier.reset();
}

// Asking has a side effect: outside Wayland it connects, so an empty answer means the display is
// open and the keyboard has been read.
std::optional<QString> XcbHotKeyBackend::unavailableReason()
{
    if (m_wayland)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable on Wayland"));
    if (!connect())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable without an X11 display"));
    return std::nullopt;
}

bool XcbHotKeyBackend::connect()
{
    if (m_wayland)
        return false;
    // The notifier watches the old connection's descriptor, so it goes before the connection does.
    // The server released the grabs along with that connection, which makes the m_held entries
    // stale.
    if (m_x.failed()) {
        m_notifier.reset();
        m_held.clear();
        m_x.drop();
    }
    bool fresh = false;
    if (!m_x.ensureConnected(&fresh))
        return false;
    // A connection whose maps could not be read is dropped again, so that none is kept in use with
    // masks and key codes that do not belong to it.
    if (fresh) {
        if (!readKeyboard()) {
            m_x.drop();
            return false;
        }
        m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_x.get()), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, &XcbHotKeyBackend::readEvents);
        qCDebug(lcHotKeys) << "connected; evdev key codes:" << m_evdev;
    }
    return true;
}

bool XcbHotKeyBackend::readKeyboard()
{
    xcb_connection_t* c = m_x.get();
    const xcb_setup_t* setup = xcb_get_setup(c);
    m_minKeycode = setup->min_keycode;
    m_maxKeycode = setup->max_keycode;
    // Both requests go out before the first wait and share one deadline, so the two replies
    // together cost at most one timeout. The last argument is a count: key codes 8 to 255 make
    // 248.
    const auto keyboardCookie = xcb_get_keyboard_mapping(c, m_minKeycode, m_maxKeycode - m_minKeycode + 1);
    const auto modifierCookie = xcb_get_modifier_mapping(c);
    const qint64 deadline = m_x.replyDeadline();
    XcbDisplayConnection::Reply<xcb_get_keyboard_mapping_reply_t> keyboard(
        static_cast<xcb_get_keyboard_mapping_reply_t*>(m_x.replyBefore(keyboardCookie.sequence, deadline)));
    XcbDisplayConnection::Reply<xcb_get_modifier_mapping_reply_t> modifiers(
        static_cast<xcb_get_modifier_mapping_reply_t*>(m_x.replyBefore(modifierCookie.sequence, deadline)));
    if (!keyboard || !modifiers)
        return false;
    m_keysymsPerKeycode = keyboard->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(keyboard.get());
    m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(keyboard.get()));
    // Has to follow the filling of m_keysyms, which the lookup searches. A map without this symbol
    // yields an empty optional, which is unequal to 38, and keys are then looked up by symbol.
    m_evdev = keycodeForKeysym(keysymA) == evdevKeycodeOfA;

    // Which of Mod1...Mod5 carry Num Lock, Super and Alt on this server.
    const auto holds = [this](const xcb_keycode_t* codes, int count, std::initializer_list<std::uint32_t> syms) {
        for (int i = 0; i < count; ++i)
            for (std::uint32_t sym : syms)
                if (codes[i] != 0 && keycodeForKeysym(sym) == codes[i])
                    return true;
        return false;
    };
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(modifiers.get());
    const int perModifier = modifiers->keycodes_per_modifier;
    std::uint16_t numLock = 0, super = 0, alt = 0;
    // Rows 0 to 2 are Shift, Lock and Control, whose meaning is fixed, so the search starts at
    // Mod1. With 4 key codes per modifier, the Mod2 row (m = 4) begins at index 16. The first row
    // that matches wins.
    for (int m = 3; m < 8; ++m) {
        const xcb_keycode_t* row = codes + m * perModifier;
        if (!numLock && holds(row, perModifier, {keysymNumLock}))
            numLock = modifierBits[m];
        if (!super && holds(row, perModifier, {keysymSuperL, keysymSuperR}))
            super = modifierBits[m];
        if (!alt && holds(row, perModifier, {keysymAltL, keysymAltR}))
            alt = modifierBits[m];
    }
    // A modifier that no row carries gets its customary bit.
    m_numLockMask = numLock ? numLock : XCB_MOD_MASK_2;
    m_superMask = super ? super : XCB_MOD_MASK_4;
    m_altMask = alt ? alt : XCB_MOD_MASK_1;
    return true;
}

// m_keysyms is a flat table with m_keysymsPerKeycode entries for each key, starting at
// m_minKeycode. With 7 entries per key and a minimum of 8, a match at index 210 is key 30 at level
// 0, so key code 38.
std::optional<std::uint8_t> XcbHotKeyBackend::keycodeForKeysym(std::uint32_t keysym) const
{
    if (m_keysymsPerKeycode <= 0)
        return std::nullopt;
    // The unshifted symbol of each key first, then the other levels.
    for (int level = 0; level < m_keysymsPerKeycode; ++level)
        for (std::size_t key = 0; key * m_keysymsPerKeycode + level < m_keysyms.size(); ++key)
            if (m_keysyms[key * m_keysymsPerKeycode + level] == keysym)
                return static_cast<std::uint8_t>(m_minKeycode + key);
    return std::nullopt;
}

std::optional<std::uint8_t> XcbHotKeyBackend::keycodeFor(quint32 keyCode) const
{
    const std::optional<PhysicalKey> key = physical_keys::byKeyCode(keyCode);
    if (!key)
        return std::nullopt;
    if (m_evdev) {
        const quint32 x = key->evdevCode + physical_keys::xKeycodeOffset;
        // Checked before the cast to 8 bits: an evdev code of 248 gives 256, which would wrap to
        // 0, and the server rejects codes outside its range.
        if (x < m_minKeycode || x > m_maxKeycode)
            return std::nullopt;
        return static_cast<std::uint8_t>(x);
    }
    return keycodeForKeysym(key->usKeysym);
}

// Option and Command use the masks found by readKeyboard(), so the result holds only for the
// keyboard map last read.
std::uint16_t XcbHotKeyBackend::modifiersFor(const KeyCombo& combo) const
{
    std::uint16_t mods = 0;
    if (combo.hasShift())
        mods |= XCB_MOD_MASK_SHIFT;
    if (combo.hasControl())
        mods |= XCB_MOD_MASK_CONTROL;
    if (combo.hasOption())
        mods |= m_altMask;
    if (combo.hasCommand())
        mods |= m_superMask;
    return mods;
}

// A passive grab matches the modifier state exactly, hence one grab per lock state. Control (0x04)
// with Num Lock on Mod2 (0x10) gives 0x04, 0x06, 0x14 and 0x16.
std::vector<std::uint16_t> XcbHotKeyBackend::lockVariants(std::uint16_t modifiers) const
{
    return {modifiers, static_cast<std::uint16_t>(modifiers | XCB_MOD_MASK_LOCK),
            static_cast<std::uint16_t>(modifiers | m_numLockMask),
            static_cast<std::uint16_t>(modifiers | XCB_MOD_MASK_LOCK | m_numLockMask)};
}

// Answers stand at the same index as their combinations and start out as failed, which is what a
// combination without a key code or a display keeps.
QList<HotKeyBackend::Grab> XcbHotKeyBackend::grab(const QList<KeyCombo>& combos)
{
    QList<Grab> answers(combos.size(), Grab::failed);
    if (combos.isEmpty() || !connect())
        return answers;
    xcb_connection_t* c = m_x.get();
    struct Pending {
        Held held;
        std::vector<unsigned int> sequences;
    };
    // An empty entry marks a combination for which no request was sent.
    std::vector<std::optional<Pending>> pending(combos.size());
    for (qsizetype i = 0; i < combos.size(); ++i) {
        const std::optional<std::uint8_t> keycode = keycodeFor(combos[i].keyCode);
        if (!keycode)
            continue;
        Pending p{{combos[i], *keycode, modifiersFor(combos[i])}, {}};
        for (std::uint16_t mods : lockVariants(p.held.modifiers))
            p.sequences.push_back(
                xcb_grab_key_checked(c, 1, m_x.root(), mods, *keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC).sequence);
        pending[i] = std::move(p);
    }
    // One round trip answers them all: once the reply to a later request is
    // in, every error of the grabs before it has arrived too.
    XcbDisplayConnection::Reply<xcb_get_input_focus_reply_t> sync(static_cast<xcb_get_input_focus_reply_t*>(
        m_x.replyBefore(xcb_get_input_focus(c).sequence, m_x.replyDeadline())));
    for (qsizetype i = 0; i < combos.size(); ++i) {
        if (!pending[i])
            continue;
        bool refused = false;
        bool answered = sync != nullptr;
        for (unsigned int sequence : pending[i]->sequences) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            // For a grab that succeeded, the poll reports completion with neither a reply nor an
            // error. Without the sync reply nothing is known, so the combination counts as
            // unanswered.
            if (!sync || !xcb_poll_for_reply(c, sequence, &reply, &error)) {
                answered = false;
                continue;
            }
            if (error && error->error_code == XCB_ACCESS)
                refused = true;
            else if (error)
                answered = false;
            std::free(reply);
            std::free(error);
        }
        const Held& held = pending[i]->held;
        // An earlier entry for the same combination is replaced, otherwise readEvents() would
        // report one press twice. It also goes when the new grab fails, since the ungrab below
        // lets go of the same keys.
        m_held.erase(std::remove_if(m_held.begin(), m_held.end(), [&](const Held& h) { return h.combo == held.combo; }),
                     m_held.end());
        if (refused || !answered) {
            // The variants that did take are let go: a combination is held whole or not at all.
            ungrabHeld(held);
            answers[i] = refused ? Grab::refused : Grab::failed;
            continue;
        }
        m_held.append(held);
        answers[i] = Grab::grabbed;
    }
    xcb_flush(c);
    // The replies may have brought key presses along, which the socket no longer announces.
    QTimer::singleShot(0, this, &XcbHotKeyBackend::readEvents);
    return answers;
}

// Only queues the requests: flushing and updating m_held are left to the caller. The lock variants
// use the current m_numLockMask, so this must run before readKeyboard() can change it.
void XcbHotKeyBackend::ungrabHeld(const Held& held)
{
    for (std::uint16_t mods : lockVariants(held.modifiers))
        xcb_ungrab_key(m_x.get(), held.keycode, m_x.root(), mods);
}

void XcbHotKeyBackend::release(const QList<KeyCombo>& combos)
{
    if (!m_x.get())
        return;
    for (const KeyCombo& combo : combos) {
        const auto it = std::find_if(m_held.begin(), m_held.end(), [&](const Held& h) { return h.combo == combo; });
        if (it == m_held.end())
            continue;
        ungrabHeld(*it);
        // Comes last, because the ungrab still reads the entry.
        m_held.erase(it);
    }
    xcb_flush(m_x.get());
}

void XcbHotKeyBackend::readEvents()
{
    xcb_connection_t* c = m_x.get();
    if (!c)
        return;
    QList<KeyCombo> pressedCombos;
    // Masks out the lock keys and pointer buttons: a state of 0x14, Control with Num Lock on Mod2,
    // is compared as 0x04.
    const std::uint16_t relevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | m_altMask | m_superMask;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        switch (event->response_type & ~0x80) {
        case XCB_KEY_PRESS: {
            const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
            const std::uint16_t mods = press->state & relevant;
            for (const Held& held : m_held)
                if (held.keycode == press->detail && held.modifiers == mods)
                    pressedCombos.append(held.combo);
            break;
        }
        case XCB_MAPPING_NOTIFY: {
            const auto* mapping = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
            // Pointer button changes do not concern key grabs. The flag folds a burst of
            // notifications into one regrab, and the timer runs it after this loop, which iterates
            // over m_held.
            if (mapping->request != XCB_MAPPING_POINTER && !m_regrabQueued) {
                m_regrabQueued = true;
                QTimer::singleShot(0, this, &XcbHotKeyBackend::regrabAll);
            }
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    // A broken socket stays readable, so the notifier would fire without end. The next connect()
    // sets up a new one.
    if (xcb_connection_has_error(c))
        m_notifier.reset();
    // After the loop: a handler may grab or release, which reads the connection.
    for (const KeyCombo& combo : pressedCombos)
        emit pressed(combo);
}

void XcbHotKeyBackend::regrabAll()
{
    // Cleared first, so that a map change read during or after this run can queue another.
    m_regrabQueued = false;
    if (!m_x.get())
        return;
    // The old grabs are undone with the old key codes and masks, and only then is the new map
    // read. grab() fills m_held again from the combinations alone.
    const QList<Held> before = m_held;
    for (const Held& held : before)
        ungrabHeld(held);
    m_held.clear();
    QList<KeyCombo> combos;
    for (const Held& held : before)
        combos.append(held.combo);
    // Without a map nothing can be grabbed, so every combination is reported as lost.
    if (!readKeyboard()) {
        emit regrabbed(combos);
        return;
    }
    const QList<Grab> answers = grab(combos);
    QList<KeyCombo> lost;
    for (qsizetype i = 0; i < combos.size(); ++i)
        if (answers[i] != Grab::grabbed)
            lost.append(combos[i]);
    qCDebug(lcHotKeys) << "keyboard map changed; grabbed again:" << combos.size() - lost.size() << "lost:" << lost.size();
    // Sent even when the list is empty, which means that all combinations were grabbed again.
    emit regrabbed(lost);
}

} // namespace quorvel
