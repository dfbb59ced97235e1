// libebook's headers come from GLib, whose structures use names Qt defines
// as keywords: they are read with those keywords put aside.
#pragma push_macro("signals")
#pragma push_macro("slots")
#pragma push_macro("emit")
#undef signals
#undef slots
#undef emit
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations" // GTimeVal in a libedataserver header
#include <libebook/libebook.h>
#pragma GCC diagnostic pop
#pragma pop_macro("emit")
#pragma pop_macro("slots")
#pragma pop_macro("signals")

#include "QuorvelKit/Platform/Linux/Desktop/EdsContactStore.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcEds, "quorvel.platform.contacts")

struct GObjectRelease {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
// Owns one reference to a GObject and gives it back when it goes out of scope, also when an
// exception passes through.
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

struct GErrorRelease {
    // unique_ptr calls its deleter only for a pointer that is not null, so no check is needed.
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorRelease>;

// Cancels a GCancellable when the deadline passes, unless finished first.
class EdsDeadline {
public:
    // The thread starts in the body, when the mutex, the condition and the flag already exist.
    // wait_for returns the flag's value, so the call is cancelled only if the time ran out with
    // the flag still false; a spurious wake-up changes nothing.
    explicit EdsDeadline(int seconds) : m_cancellable(g_cancellable_new())
    {
        m_thread = std::thread([this, seconds] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; }))
                g_cancellable_cancel(m_cancellable.get());
        });
    }
    // The flag is set under the mutex so that the thread cannot miss it between its check and its
    // wait. The lock ends before the join, because the thread needs the mutex to wake up, and the
    // join comes before the members it uses are destroyed.
    ~EdsDeadline()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    // The thread holds a pointer to this object, so it must stay where it was made.
    EdsDeadline(const EdsDeadline&) = delete;
    EdsDeadline& operator=(const EdsDeadline&) = delete;

    // Borrowed: valid only while the deadline lives, which must therefore span the whole blocking
    // call.
    GCancellable* get() const { return m_cancellable.get(); }

private:
    GObjectPtr<GCancellable> m_cancellable;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

QString edsNoAnswer()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The address book service did not answer."));
}

// Takes ownership of the error, which may be null, and always throws, so callers need no return
// after it. A cancelled call means that an EdsDeadline ran out and is reported as no answer
// instead of GLib's own text.
[[noreturn]] void edsFail(GError* raw)
{
    const GErrorPtr error(raw);
    if (error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED))
        throw ContactStoreError(edsNoAnswer());
    throw ContactStoreError(error && error->message ? QString::fromUtf8(error->message) : edsNoAnswer());
}

// Fields that are no content of their own: the card's identity and
// bookkeeping, its names, and what has fields of its own in ContactCard.
const QSet<QString>& edsStructuralFields()
{
    // The names are upper-case because edsCard upper-cases an attribute's name before looking it
    // up here.
    static const QSet<QString> names{QStringLiteral("VERSION"), QStringLiteral("UID"),  QStringLiteral("FN"),
                                     QStringLiteral("N"),       QStringLiteral("REV"),  QStringLiteral("PRODID"),
                                     QStringLiteral("ORG"),     QStringLiteral("TEL"),  QStringLiteral("EMAIL"),
                                     QStringLiteral("X-EVOLUTION-FILE-AS"), QStringLiteral("X-EVOLUTION-BOOK-UID")};
    return names;
}

QString edsText(const gchar* text)
{
    // The text is copied, so the caller may free its own string afterwards.
    return text ? QString::fromUtf8(text) : QString();
}

// Only the first value of the first TYPE parameter that has one becomes the label: TYPE=home,voice
// gives "HOME". Without a type the label is empty, and appendNew then writes no TYPE.
QString edsFirstType(EVCardAttribute* attribute)
{
    for (GList* p = e_vcard_attribute_get_params(attribute); p; p = p->next) {
        auto* param = static_cast<EVCardAttributeParam*>(p->data);
        if (g_ascii_strcasecmp(e_vcard_attribute_param_get_name(param), "TYPE") != 0)
            continue;
        GList* values = e_vcard_attribute_param_get_values(param);
        if (values)
            return edsText(static_cast<const gchar*>(values->data)).toUpper();
    }
    return {};
}

QStringList edsParameters(EVCardAttribute* attribute)
{
    QStringList written;
    for (GList* p = e_vcard_attribute_get_params(attribute); p; p = p->next) {
        auto* param = static_cast<EVCardAttributeParam*>(p->data);
        QStringList values;
        for (GList* v = e_vcard_attribute_param_get_values(param); v; v = v->next) {
            QString value = edsText(static_cast<const gchar*>(v->data));
            // These characters would end the value or the parameter when edsAttributeFrom has the
            // line parsed again, so the value is quoted: a;b becomes "a;b". Quotes inside it are
            // dropped, as they would close the quoted text early.
            if (value.contains(QLatin1Char(':')) || value.contains(QLatin1Char(';')) || value.contains(QLatin1Char(',')))
                value = QLatin1Char('"') + value.remove(QLatin1Char('"')) + QLatin1Char('"');
            values.append(value);
        }
        written.append(edsText(e_vcard_attribute_param_get_name(param)) + QLatin1Char('=') + values.join(QLatin1Char(',')));
    }
    return written;
}

// The attribute's values as one escaped vCard value ("a;b\,c").
QString edsEscapedValue(EVCardAttribute* attribute)
{
    QStringList values;
    for (GList* v = e_vcard_attribute_get_values(attribute); v; v = v->next) {
        // Each part is escaped before the parts are joined, so a semicolon inside a part stays
        // distinct from one between parts.
        gchar* escaped = e_vcard_escape_string(static_cast<const gchar*>(v->data));
        values.append(edsText(escaped));
        g_free(escaped);
    }
    return values.join(QLatin1Char(';'));
}

// A new attribute read from its written form, so the library unescapes it.
EVCardAttribute* edsAttributeFrom(const QString& name, const QStringList& parameters, const QString& value)
{
    QString line = name;
    for (const QString& parameter : parameters)
        line += QLatin1Char(';') + parameter;
    line += QLatin1Char(':') + value;
    // The library parses whole cards, so the line is wrapped in a minimal one; the value must
    // already be escaped.
    const QByteArray text = "BEGIN:VCARD\r\nVERSION:3.0\r\n" + line.toUtf8() + "\r\nEND:VCARD\r\n";
    GObjectPtr<EVCard> card(e_vcard_new_from_string(text.constData()));
    if (!card)
        return nullptr;
    // VERSION comes from the wrapper and is passed over; the next attribute is the wanted one. It
    // is copied because the card frees its own attributes on return, and the copy belongs to the
    // caller.
    for (GList* a = e_vcard_get_attributes(card.get()); a; a = a->next) {
        auto* attribute = static_cast<EVCardAttribute*>(a->data);
        if (g_ascii_strcasecmp(e_vcard_attribute_get_name(attribute), "VERSION") != 0)
            return e_vcard_attribute_copy(attribute);
    }
    return nullptr;
}

// Copies a contact into a card that holds no reference to it. The id joins book and contact, for
// example "book/uid", and edsSplitId takes it apart again. updateContact relies on this conversion
// too: it compares the edited card with a fresh one made here.
ContactCard edsCard(const QString& sourceUid, EContact* contact)
{
    ContactCard card;
    card.id = sourceUid + QLatin1Char('/') + edsText(static_cast<const gchar*>(e_contact_get_const(contact, E_CONTACT_UID)));
    card.givenName = edsText(static_cast<const gchar*>(e_contact_get_const(contact, E_CONTACT_GIVEN_NAME)));
    card.familyName = edsText(static_cast<const gchar*>(e_contact_get_const(contact, E_CONTACT_FAMILY_NAME)));
    card.organizationName = edsText(static_cast<const gchar*>(e_contact_get_const(contact, E_CONTACT_ORG)));
    for (GList* a = e_vcard_get_attributes(E_VCARD(contact)); a; a = a->next) {
        auto* attribute = static_cast<EVCardAttribute*>(a->data);
        const QString name = edsText(e_vcard_attribute_get_name(attribute)).toUpper();
        if (name == QLatin1String("TEL") || name == QLatin1String("EMAIL")) {
            // The library hands out a new string here, which must be freed once it is copied.
            gchar* value = e_vcard_attribute_get_value(attribute);
            const ContactLabeledValue labeled{edsFirstType(attribute), edsText(value)};
            g_free(value);
            (name == QLatin1String("TEL") ? card.phones : card.emails).append(labeled);
        } else if (!edsStructuralFields().contains(name)) {
            // An address of empty parts is no content.
            const QString value = edsEscapedValue(attribute);
            // An address written as ";;;;" has nothing left without its semicolons and is dropped.
            // The test works on a copy because remove() changes its string.
            if (!QString(value).remove(QLatin1Char(';')).trimmed().isEmpty())
                card.otherFields.append({name, edsParameters(attribute), value});
        }
    }
    gchar* vcard = e_vcard_to_string(E_VCARD(contact), EVC_FORMAT_VCARD_30);
    card.vCard = QByteArray(vcard ? vcard : "");
    g_free(vcard);
    return card;
}

// One session with the service: its registry and connected address books.
class EdsSession {
public:
    // Connecting to the registry has a deadline of its own, and so has each later call; the
    // seconds limit single calls, not the session. A failure throws, so a finished session always
    // has a registry.
    explicit EdsSession(int deadlineSeconds) : m_deadlineSeconds(deadlineSeconds)
    {
        EdsDeadline deadline(m_deadlineSeconds);
        GError* error = nullptr;
        m_registry.reset(e_source_registry_new_sync(deadline.get(), &error));
        if (!m_registry)
            edsFail(error);
    }

    // The enabled address books' ids, in the registry's order.
    QStringList bookIds() const
    {
        QStringList ids;
        GList* sources = e_source_registry_list_enabled(m_registry.get(), E_SOURCE_EXTENSION_ADDRESS_BOOK);
        for (GList* s = sources; s; s = s->next)
            ids.append(edsText(e_source_get_uid(E_SOURCE(s->data))));
        // The list comes with a reference to each source, so both the nodes and the references are
        // released.
        g_list_free_full(sources, g_object_unref);
        return ids;
    }

    // Connects to a book on first use and keeps the client for later calls with the same id. The
    // returned pointer is borrowed from the session and ends with it.
    EBookClient* book(const QString& uid)
    {
        auto found = m_books.find(uid);
        if (found != m_books.end())
            return found->second.get();
        GObjectPtr<ESource> source(e_source_registry_ref_source(m_registry.get(), uid.toUtf8().constData()));
        if (!source)
            throw ContactStoreError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The address book no longer exists.")));
        EdsDeadline deadline(m_deadlineSeconds);
        GError* error = nullptr;
        EClient* client = e_book_client_connect_sync(source.get(), static_cast<guint32>(m_deadlineSeconds),
                                                     deadline.get(), &error);
        if (!client)
            edsFail(error);
        EBookClient* book = E_BOOK_CLIENT(client);
        // The map takes over the reference that the connect call returned.
        m_books.emplace(uid, GObjectPtr<EBookClient>(book));
        return book;
    }

    // The contact, or null when the book no longer has it.
    GObjectPtr<EContact> contact(const QString& bookUid, const QString& uid)
    {
        // The book is connected before the deadline starts, so a slow connection does not use up
        // the time for the contact.
        EBookClient* client = book(bookUid);
        EdsDeadline deadline(m_deadlineSeconds);
        GError* error = nullptr;
        EContact* contact = nullptr;
        if (!e_book_client_get_contact_sync(client, uid.toUtf8().constData(), &contact, deadline.get(), &error)) {
            // A missing contact is an answer and not a failure, so its error is freed here;
            // edsFail frees the others and throws.
            if (error && g_error_matches(error, E_BOOK_CLIENT_ERROR, E_BOOK_CLIENT_ERROR_CONTACT_NOT_FOUND)) {
                g_error_free(error);
                return nullptr;
            }
            edsFail(error);
        }
        return GObjectPtr<EContact>(contact);
    }

    int deadlineSeconds() const { return m_deadlineSeconds; }

private:
    int m_deadlineSeconds;
    GObjectPtr<ESourceRegistry> m_registry;
    // Declared after the registry and therefore released before it.
    std::map<QString, GObjectPtr<EBookClient>> m_books;
};

// Splits at the first slash, so the contact's part may hold more of them: "book/a/b" gives "book"
// and "a/b". Without a slash, or with one at the start, both parts are empty.
std::pair<QString, QString> edsSplitId(const QString& id)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return {};
    return {id.left(slash), id.mid(slash + 1)};
}

} // namespace

EdsContactStore::EdsContactStore(int deadlineSeconds) : m_deadlineSeconds(deadlineSeconds) {}

ContactAuthorizationStatus EdsContactStore::authorizationStatus()
{
    try {
        EdsSession session(m_deadlineSeconds);
        // A service that answers but has no enabled address book counts as unavailable too. No
        // book is connected for this check.
        return session.bookIds().isEmpty() ? ContactAuthorizationStatus::unavailable
                                           : ContactAuthorizationStatus::authorized;
    } catch (const ContactStoreError& error) {
        qCInfo(lcEds) << "the address book service is not available:" << error.what();
        return ContactAuthorizationStatus::unavailable;
    }
}

bool EdsContactStore::requestAuthorization()
{
    // The service asks nothing of the user: reachable means allowed.
    return authorizationStatus() == ContactAuthorizationStatus::authorized;
}

// Reads the enabled books one after another. A failure in one of them throws and discards the
// cards gathered so far, so the caller never takes a partial list for the whole.
QList<ContactCard> EdsContactStore::allContacts()
{
    EdsSession session(m_deadlineSeconds);
    QList<ContactCard> cards;
    // Every contact matches a search for the empty text. The client call takes the query in its
    // written form, so the query object can go at once.
    EBookQuery* query = e_book_query_any_field_contains("");
    gchar* sexp = e_book_query_to_string(query);
    e_book_query_unref(query);
    const std::unique_ptr<gchar, decltype(&g_free)> sexpText(sexp, &g_free);
    for (const QString& uid : session.bookIds()) {
        EBookClient* client = session.book(uid);
        // Each book gets a fresh deadline. With 10 seconds and three books the limits add up to
        // 70: 10 for the registry, then 10 to connect and 10 to fetch for each book.
        EdsDeadline deadline(session.deadlineSeconds());
        GError* error = nullptr;
        GSList* contacts = nullptr;
        if (!e_book_client_get_contacts_sync(client, sexpText.get(), &contacts, deadline.get(), &error))
            edsFail(error);
        for (GSList* c = contacts; c; c = c->next)
            cards.append(edsCard(uid, E_CONTACT(c->data)));
        g_slist_free_full(contacts, g_object_unref);
    }
    return cards;
}

// The cards follow the order of the ids. Malformed ids and contacts that are gone are left out, so
// the result can be shorter than the list and must not be matched to it by position.
QList<ContactCard> EdsContactStore::contacts(const QStringList& ids)
{
    EdsSession session(m_deadlineSeconds);
    const QStringList bookIds = session.bookIds();
    QList<ContactCard> cards;
    for (const QString& id : ids) {
        const auto [bookUid, uid] = edsSplitId(id);
        // Checking the book first skips ids of removed or disabled books; book() would throw for a
        // removed one and end the whole request.
        if (bookUid.isEmpty() || uid.isEmpty() || !bookIds.contains(bookUid))
            continue;
        if (const GObjectPtr<EContact> contact = session.contact(bookUid, uid))
            cards.append(edsCard(bookUid, contact.get()));
    }
    return cards;
}

// Changes the stored contact instead of building a new one, so attributes that ContactCard does
// not model survive. Organization, phones, emails and other fields are compared; differences in
// the names, or values missing from the card, are not carried over.
void EdsContactStore::updateContact(const ContactCard& card)
{
    const auto [bookUid, uid] = edsSplitId(card.id);
    EdsSession session(m_deadlineSeconds);
    const GObjectPtr<EContact> contact = session.contact(bookUid, uid);
    if (!contact)
        throw ContactStoreError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The contact no longer exists.")));
    // Made by the same conversion as the caller's card, so untouched values compare equal and are
    // not appended twice.
    const ContactCard current = edsCard(bookUid, contact.get());
    if (current.organizationName != card.organizationName)
        e_contact_set(contact.get(), E_CONTACT_ORG, card.organizationName.toUtf8().constData());

    // Only what the card gained is added; what it had keeps its own fields.
    const auto append = [&contact](const QString& name, const QStringList& parameters, const QString& value) {
        // The contact takes ownership of the attribute. A field that cannot be parsed gives null
        // and is passed over.
        if (EVCardAttribute* attribute = edsAttributeFrom(name, parameters, value))
            e_vcard_append_attribute(E_VCARD(contact.get()), attribute);
    };
    const auto appendNew = [&append](const QString& name, const QList<ContactLabeledValue>& values,
                                     const QList<ContactLabeledValue>& had) {
        for (const ContactLabeledValue& value : values) {
            if (had.contains(value))
                continue;
            // Phones and emails are held as plain text and need escaping here; the other fields
            // still have the escaped form from edsEscapedValue and go to append unchanged.
            gchar* escaped = e_vcard_escape_string(value.value.toUtf8().constData());
            append(name, value.label.isEmpty() ? QStringList{} : QStringList{QStringLiteral("TYPE=") + value.label},
                   edsText(escaped));
            g_free(escaped);
        }
    };
    appendNew(QStringLiteral("TEL"), card.phones, current.phones);
    appendNew(QStringLiteral("EMAIL"), card.emails, current.emails);
    for (const ContactField& field : card.otherFields) {
        if (current.otherFields.contains(field))
            continue;
        // A changed note replaces the old one; anything else is added.
        if (field.name == QLatin1String("NOTE")) {
            for (GList* a = e_vcard_get_attributes(E_VCARD(contact.get())); a; a = a->next) {
                auto* attribute = static_cast<EVCardAttribute*>(a->data);
                if (g_ascii_strcasecmp(e_vcard_attribute_get_name(attribute), "NOTE") == 0) {
                    e_vcard_remove_attribute(E_VCARD(contact.get()), attribute);
                    // Removing the attribute frees the list node the loop stands on, so the walk
                    // must stop here.
                    break;
                }
            }
        }
        append(field.name, field.parameters, field.value);
    }
    EdsDeadline deadline(m_deadlineSeconds);
    GError* error = nullptr;
    // Until this call only the local copy has changed, so an exception before it leaves the stored
    // contact as it was.
    if (!e_book_client_modify_contact_sync(session.book(bookUid), contact.get(), E_BOOK_OPERATION_FLAG_NONE,
                                           deadline.get(), &error))
        edsFail(error);
}

// One call removes contacts from one book, so the ids are grouped by book first and malformed ones
// ignored. The books are handled in turn: if one fails, the removals in the books before it
// remain.
void EdsContactStore::removeContacts(const QStringList& ids)
{
    EdsSession session(m_deadlineSeconds);
    QMap<QString, QStringList> byBook;
    for (const QString& id : ids) {
        const auto [bookUid, uid] = edsSplitId(id);
        if (!bookUid.isEmpty() && !uid.isEmpty())
            byBook[bookUid].append(uid);
    }
    for (auto it = byBook.cbegin(); it != byBook.cend(); ++it) {
        // The GSList holds bare pointers into these byte arrays, so they must live until the call
        // has returned.
        QList<QByteArray> storage;
        GSList* uids = nullptr;
        for (const QString& uid : it.value())
            storage.append(uid.toUtf8());
        // Prepending in reverse keeps the order: c, b, a put in front one by one give a, b, c,
        // without walking the list each time.
        for (auto s = storage.rbegin(); s != storage.rend(); ++s)
            uids = g_slist_prepend(uids, s->data());
        EdsDeadline deadline(m_deadlineSeconds);
        GError* error = nullptr;
        const gboolean removed = e_book_client_remove_contacts_sync(session.book(it.key()), uids,
                                                                    E_BOOK_OPERATION_FLAG_NONE, deadline.get(), &error);
        // Frees the nodes only, as the strings belong to storage; it comes before the check
        // because edsFail throws.
        g_slist_free(uids);
        if (!removed)
            edsFail(error);
    }
}

} // namespace quorvel
