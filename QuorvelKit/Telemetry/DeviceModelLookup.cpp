/*
 * Translates hardware identifiers such as "iPhone17,1" into readable names and, for some models, a
 * screen size. Two constant tables are loaded once into hashes on first use and only read
 * afterwards. A name is sought by exact match, then ignoring case, and is finally composed from
 * the identifier's prefix and numbers, so marketingName() always returns some text. A screen size
 * comes from its table alone and is absent for anything not listed.
 */
#include "QuorvelKit/Telemetry/DeviceModelLookup.h"

#include <QHash>
#include <QList>

namespace quorvel {

namespace {

struct NameRow {
    const char* identifier;
    const char* name;
};

// Rows are needed wherever the rules in familyName() would give another answer: "iPhone14,7" is an
// iPhone 14 here, while the rules would make it "iPhone 13". Each identifier should appear once,
// since a later row would replace the name of an earlier one. The grouping is for the reader; row
// order matters only to the search that ignores case.
constexpr NameRow marketingNames[] = {
    // Macs
    {"Mac14,7", "MacBook Pro (13-inch, M2, 2022)"},
    {"Mac14,5", "MacBook Pro (14-inch, M2 Max, 2023)"},
    {"Mac14,9", "MacBook Pro (14-inch, M2 Pro, 2023)"},
    {"Mac14,6", "MacBook Pro (16-inch, M2 Max, 2023)"},
    {"Mac14,10", "MacBook Pro (16-inch, M2 Pro, 2023)"},
    {"Mac15,3", "MacBook Pro (14-inch, M3, Nov 2023)"},
    {"Mac15,6", "MacBook Pro (14-inch, M3 Pro, Nov 2023)"},
    {"Mac15,8", "MacBook Pro (14-inch, M3 Max, Nov 2023)"},
    {"Mac15,10", "MacBook Pro (14-inch, M3 Max, Nov 2023)"},
    {"Mac15,7", "MacBook Pro (16-inch, M3 Pro, Nov 2023)"},
    {"Mac15,9", "MacBook Pro (16-inch, M3 Max, Nov 2023)"},
    {"Mac15,11", "MacBook Pro (16-inch, M3 Max, Nov 2023)"},
    {"Mac16,12", "MacBook Pro (14-inch, M4, 2024)"},
    {"Mac16,5", "MacBook Pro (14-inch, M4 Pro, 2024)"},
    {"Mac16,6", "MacBook Pro (14-inch, M4 Max, 2024)"},
    {"Mac16,7", "MacBook Pro (16-inch, M4 Pro, 2024)"},
    {"Mac16,8", "MacBook Pro (16-inch, M4 Max, 2024)"},
    {"MacBookPro17,1", "MacBook Pro (13-inch, M1, 2020)"},
    {"MacBookPro18,3", "MacBook Pro (14-inch, M1 Pro, 2021)"},
    {"MacBookPro18,4", "MacBook Pro (14-inch, M1 Max, 2021)"},
    {"MacBookPro18,1", "MacBook Pro (16-inch, M1 Pro, 2021)"},
    {"MacBookPro18,2", "MacBook Pro (16-inch, M1 Max, 2021)"},
    {"MacBookAir10,1", "MacBook Air (M1, 2020)"},
    {"Mac14,2", "MacBook Air (M2, 2022)"},
    {"Mac14,15", "MacBook Air (15-inch, M2, 2023)"},
    {"Mac15,12", "MacBook Air (13-inch, M3, 2024)"},
    {"Mac15,13", "MacBook Air (15-inch, M3, 2024)"},
    {"Macmini9,1", "Mac mini (M1, 2020)"},
    {"Mac14,3", "Mac mini (M2, 2023)"},
    {"Mac14,12", "Mac mini (M2 Pro, 2023)"},
    {"Mac16,1", "Mac mini (M4, 2024)"},
    {"Mac16,10", "Mac mini (M4 Pro, 2024)"},
    {"Mac13,1", "Mac Studio (M1 Max, 2022)"},
    {"Mac13,2", "Mac Studio (M1 Ultra, 2022)"},
    {"Mac14,13", "Mac Studio (M2 Max, 2023)"},
    {"Mac14,14", "Mac Studio (M2 Ultra, 2023)"},
    {"Mac14,8", "Mac Pro (M2 Ultra, 2023)"},
    {"iMac21,1", "iMac (24-inch, M1, 2 ports, 2021)"},
    {"iMac21,2", "iMac (24-inch, M1, 4 ports, 2021)"},
    {"Mac15,4", "iMac (24-inch, M3, 2 ports, 2023)"},
    {"Mac15,5", "iMac (24-inch, M3, 4 ports, 2023)"},
    {"Mac16,2", "iMac (24-inch, M4, 2 ports, 2024)"},
    {"Mac16,3", "iMac (24-inch, M4, 4 ports, 2024)"},
    {"MacBookPro16,1", "MacBook Pro (16-inch, 2019)"},
    {"MacBookPro16,2", "MacBook Pro (13-inch, 2020, 4 Thunderbolt 3)"},
    {"MacBookPro16,3", "MacBook Pro (13-inch, 2020, 2 Thunderbolt 3)"},
    {"MacBookPro16,4", "MacBook Pro (16-inch, 2019)"},
    {"MacBookPro15,1", "MacBook Pro (15-inch, 2018/2019)"},
    {"MacBookPro15,2", "MacBook Pro (13-inch, 2018/2019, 4 Thunderbolt 3)"},
    {"MacBookPro15,3", "MacBook Pro (15-inch, 2018/2019)"},
    {"MacBookAir9,1", "MacBook Air (Retina, 13-inch, 2020)"},
    {"MacBookAir8,1", "MacBook Air (Retina, 13-inch, 2018)"},
    {"MacBookAir8,2", "MacBook Air (Retina, 13-inch, 2019)"},
    // iPhones
    {"iPhone19,1", "iPhone 18 Pro"},
    {"iPhone19,2", "iPhone 18 Pro Max"},
    {"iPhone19,3", "iPhone 18"},
    {"iPhone19,4", "iPhone 18 Air"},
    {"iPhone19,5", "iPhone 18e"},
    {"iPhone18,1", "iPhone 17 Pro"},
    {"iPhone18,2", "iPhone 17 Pro Max"},
    {"iPhone18,3", "iPhone 17"},
    {"iPhone18,4", "iPhone Air"},
    {"iPhone17,1", "iPhone 16 Pro"},
    {"iPhone17,2", "iPhone 16 Pro Max"},
    {"iPhone17,3", "iPhone 16"},
    {"iPhone17,4", "iPhone 16 Plus"},
    {"iPhone17,5", "iPhone 16e"},
    {"iPhone16,1", "iPhone 15 Pro"},
    {"iPhone16,2", "iPhone 15 Pro Max"},
    {"iPhone15,4", "iPhone 15"},
    {"iPhone15,5", "iPhone 15 Plus"},
    {"iPhone15,2", "iPhone 14 Pro"},
    {"iPhone15,3", "iPhone 14 Pro Max"},
    {"iPhone14,7", "iPhone 14"},
    {"iPhone14,8", "iPhone 14 Plus"},
    {"iPhone14,2", "iPhone 13 Pro"},
    {"iPhone14,3", "iPhone 13 Pro Max"},
    {"iPhone14,4", "iPhone 13 mini"},
    {"iPhone14,5", "iPhone 13"},
    {"iPhone14,6", "iPhone SE (3rd gen)"},
    {"iPhone13,1", "iPhone 12 mini"},
    {"iPhone13,2", "iPhone 12"},
    {"iPhone13,3", "iPhone 12 Pro"},
    {"iPhone13,4", "iPhone 12 Pro Max"},
    {"iPhone12,1", "iPhone 11"},
    {"iPhone12,3", "iPhone 11 Pro"},
    {"iPhone12,5", "iPhone 11 Pro Max"},
    {"iPhone12,8", "iPhone SE (2nd gen)"},
    {"iPhone11,2", "iPhone XS"},
    {"iPhone11,4", "iPhone XS Max"},
    {"iPhone11,6", "iPhone XS Max"},
    {"iPhone11,8", "iPhone XR"},
    {"iPhone10,3", "iPhone X"},
    {"iPhone10,6", "iPhone X"},
    {"iPhone10,1", "iPhone 8"},
    {"iPhone10,4", "iPhone 8"},
    {"iPhone10,2", "iPhone 8 Plus"},
    {"iPhone10,5", "iPhone 8 Plus"},
    // iPads
    {"iPad16,3", "iPad Pro 11-inch (M4, Wi-Fi)"},
    {"iPad16,4", "iPad Pro 11-inch (M4, Cellular)"},
    {"iPad16,5", "iPad Pro 13-inch (M4, Wi-Fi)"},
    {"iPad16,6", "iPad Pro 13-inch (M4, Cellular)"},
    {"iPad14,3", "iPad Pro 11-inch (4th gen)"},
    {"iPad14,4", "iPad Pro 11-inch (4th gen)"},
    {"iPad14,5", "iPad Pro 12.9-inch (6th gen)"},
    {"iPad14,6", "iPad Pro 12.9-inch (6th gen)"},
    {"iPad14,8", "iPad Air 11-inch (M2)"},
    {"iPad14,9", "iPad Air 11-inch (M2)"},
    {"iPad14,10", "iPad Air 13-inch (M2)"},
    {"iPad14,11", "iPad Air 13-inch (M2)"},
    {"iPad13,16", "iPad Air (5th gen)"},
    {"iPad13,17", "iPad Air (5th gen)"},
    {"iPad13,1", "iPad Air (4th gen)"},
    {"iPad13,2", "iPad Air (4th gen)"},
    {"iPad13,18", "iPad (10th gen)"},
    {"iPad13,19", "iPad (10th gen)"},
    {"iPad12,1", "iPad (9th gen)"},
    {"iPad12,2", "iPad (9th gen)"},
    {"iPad14,1", "iPad mini (6th gen)"},
    {"iPad14,2", "iPad mini (6th gen)"},
    {"iPad16,1", "iPad mini (A17 Pro)"},
    {"iPad16,2", "iPad mini (A17 Pro)"},
    // Watches
    {"Watch7,8", "Apple Watch Series 10 (42mm)"},
    {"Watch7,9", "Apple Watch Series 10 (46mm)"},
    {"Watch7,10", "Apple Watch Series 10 (42mm, Cellular)"},
    {"Watch7,11", "Apple Watch Series 10 (46mm, Cellular)"},
    {"Watch7,5", "Apple Watch Ultra 2"},
    {"Watch7,6", "Apple Watch Series 9"},
    {"Watch7,7", "Apple Watch Series 9"},
    {"Watch7,12", "Apple Watch Ultra 2"},
    {"Watch7,1", "Apple Watch Series 9 (41mm)"},
    {"Watch7,2", "Apple Watch Series 9 (45mm)"},
    {"Watch7,3", "Apple Watch Series 9 (41mm, Cellular)"},
    {"Watch7,4", "Apple Watch Series 9 (45mm, Cellular)"},
    {"Watch6,18", "Apple Watch Ultra"},
    {"Watch6,6", "Apple Watch Series 7 (41mm)"},
    {"Watch6,7", "Apple Watch Series 7 (45mm)"},
    {"Watch6,8", "Apple Watch Series 7 (41mm, Cellular)"},
    {"Watch6,9", "Apple Watch Series 7 (45mm, Cellular)"},
    {"Watch6,1", "Apple Watch Series 6 (40mm)"},
    {"Watch6,2", "Apple Watch Series 6 (44mm)"},
    {"Watch6,3", "Apple Watch Series 6 (40mm, Cellular)"},
    {"Watch6,4", "Apple Watch Series 6 (44mm, Cellular)"},
    {"Watch6,10", "Apple Watch Series 8 (41mm)"},
    {"Watch6,11", "Apple Watch Series 8 (45mm)"},
    {"Watch6,12", "Apple Watch Series 8 (41mm, Cellular)"},
    {"Watch6,13", "Apple Watch Series 8 (45mm, Cellular)"},
    {"Watch6,14", "Apple Watch SE (2nd gen, 40mm)"},
    {"Watch6,15", "Apple Watch SE (2nd gen, 44mm)"},
    {"Watch6,16", "Apple Watch SE (2nd gen, 40mm, Cellular)"},
    {"Watch6,17", "Apple Watch SE (2nd gen, 44mm, Cellular)"},
    {"Watch5,1", "Apple Watch Series 5 (40mm)"},
    {"Watch5,2", "Apple Watch Series 5 (44mm)"},
    {"Watch5,3", "Apple Watch Series 5 (40mm, Cellular)"},
    {"Watch5,4", "Apple Watch Series 5 (44mm, Cellular)"},
    {"Watch4,1", "Apple Watch Series 4 (40mm)"},
    {"Watch4,2", "Apple Watch Series 4 (44mm)"},
    {"Watch4,3", "Apple Watch Series 4 (40mm, Cellular)"},
    {"Watch4,4", "Apple Watch Series 4 (44mm, Cellular)"},
};

// One size shared by several models, so the row starts from the size and lists its identifiers.
struct SizeRow {
    double inches;
    const char* identifiers; // space-separated
};

// Covers only part of the names above: iPads and watches have no row, nor do Macs without a
// built-in screen. Where a list runs over two literals, the first must end in a space, or the
// identifiers on either side of the break would join into one that matches nothing.
constexpr SizeRow screenSizes[] = {
    {4.7, "iPhone14,6"},
    {5.4, "iPhone14,4"},
    {6.1, "iPhone17,3 iPhone17,5 iPhone16,1 iPhone15,4 iPhone15,2 iPhone14,7 iPhone14,2 iPhone14,5"},
    {6.3, "iPhone18,1 iPhone18,3 iPhone17,1"},
    {6.5, "iPhone18,4"},
    {6.7, "iPhone17,4 iPhone16,2 iPhone15,5 iPhone15,3 iPhone14,8 iPhone14,3"},
    {6.9, "iPhone18,2 iPhone17,2"},
    {13.3, "Mac14,7 MacBookPro17,1 MacBookPro16,2 MacBookPro16,3 MacBookPro15,2 MacBookAir10,1 MacBookAir9,1 "
           "MacBookAir8,1 MacBookAir8,2"},
    {13.6, "Mac14,2 Mac15,12"},
    {14.2, "Mac14,5 Mac14,9 Mac15,3 Mac15,6 Mac15,8 Mac15,10 Mac16,12 Mac16,5 Mac16,6 MacBookPro18,3 MacBookPro18,4"},
    {15.3, "Mac14,15 Mac15,13"},
    {16.0, "MacBookPro16,1 MacBookPro16,4"},
    {16.2, "Mac14,6 Mac14,10 Mac15,7 Mac15,9 Mac15,11 Mac16,7 Mac16,8 MacBookPro18,1 MacBookPro18,2"},
    {23.5, "iMac21,1 iMac21,2 Mac15,4 Mac15,5 Mac16,2 Mac16,3"},
};

// The lookup form of both tables. The key list exists because a QHash has no dependable order,
// while the search that ignores case should give the same result on each run.
struct Tables {
    QHash<QString, QString> names;
    QList<QString> keysInOrder; // for the case-insensitive fallback, in table order
    QHash<QString, double> sizes;

    Tables()
    {
        for (const NameRow& row : marketingNames) {
            const QString key = QString::fromLatin1(row.identifier);
            names.insert(key, QString::fromUtf8(row.name));
            keysInOrder.append(key);
        }
        // Empty parts are skipped, so a doubled or trailing space in a row adds no empty key.
        for (const SizeRow& row : screenSizes)
            for (const QString& id : QString::fromLatin1(row.identifiers).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                sizes.insert(id, row.inches);
    }
};

// Built on the first call. The language makes that initialisation safe across threads, which
// matters because ConnectedDeviceProvider asks for names on its notice thread; the tables are
// constant afterwards and need no lock.
const Tables& tables()
{
    static const Tables instance;
    return instance;
}

// A decimal integer with an optional sign.
std::optional<int> decimal(const QString& text)
{
    // Checked after each digit, so the value is at most 1,000,000 before the next step and the
    // largest intermediate result is 10,000,009, well within int.
    static constexpr int limit = 1'000'000;
    QStringView digits(text);
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == QLatin1Char('+') || digits.front() == QLatin1Char('-'))) {
        negative = digits.front() == QLatin1Char('-');
        digits = digits.sliced(1);
    }
    // Catches an empty text as well as a lone sign.
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        // Accepts ASCII digits only, and one other character rejects the whole text: "14a" gives
        // nothing, not 14.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > limit)
            return std::nullopt; // far beyond any generation; also keeps the sums below from overflowing
    }
    return negative ? -value : value;
}

// Empty pieces are dropped, so the list is empty for an identifier that ends right after its
// family prefix; callers must test for that before they take the first piece.
QStringList commaPieces(const QString& rest)
{
    return rest.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Composes a name for an identifier that the table does not know, such as a model newer than the
// table. Prefixes are compared with case, and numbers that cannot be read lead to the plain family
// name rather than to a failure.
QString familyName(const QString& id)
{
    if (id.startsWith(QLatin1String("iPhone"))) {
        // Skips the six letters of "iPhone"; what is left should look like "20,1".
        const QStringList pieces = commaPieces(id.sliced(6));
        const auto major = pieces.isEmpty() ? std::nullopt : decimal(pieces[0]);
        // Without a readable first number, or with one below 10, no generation is derived:
        // "iPhone8,1" becomes just "iPhone".
        if (!major || *major < 10)
            return QStringLiteral("iPhone");
        // The generation is taken as one less than the first number: "iPhone20,1" becomes "iPhone
        // 19 Pro".
        QString name = QStringLiteral("iPhone ") + QString::number(*major - 1);
        // The second number is optional: "iPhone20" alone gives "iPhone 19".
        if (const auto minor = pieces.size() > 1 ? decimal(pieces[1]) : std::nullopt) {
            // Numbers without a case, 3 among them, add nothing. The "e" is joined without a
            // space, so "iPhone20,5" becomes "iPhone 19e".
            switch (*minor) {
            case 1: name += QStringLiteral(" Pro"); break;
            case 2: name += QStringLiteral(" Pro Max"); break;
            case 4: name += QStringLiteral(" Plus"); break;
            case 5: name += QStringLiteral("e"); break;
            default: break;
            }
        }
        return name;
    }
    if (id.startsWith(QLatin1String("iPad")))
        return QStringLiteral("iPad");
    if (id.startsWith(QLatin1String("Watch"))) {
        const QStringList pieces = commaPieces(id.sliced(5));
        const auto major = pieces.isEmpty() ? std::nullopt : decimal(pieces[0]);
        // First numbers below 4, or unreadable ones, give no series: "Watch3,1" becomes "Apple
        // Watch".
        if (!major || *major < 4)
            return QStringLiteral("Apple Watch");
        // The series is derived from the first number alone: an unlisted "Watch7,20" gives 7 + 2,
        // hence "Apple Watch Series 9". The second number plays no part.
        return QStringLiteral("Apple Watch Series ") + QString::number(*major + 2);
    }
    // The first matching prefix wins, so the bare "Mac" has to stay last. Placed earlier, it would
    // also catch "MacBookPro19,1" and name it "Mac" instead of "MacBook Pro".
    static const std::pair<const char*, const char*> macFamilies[] = {
        {"MacBookPro", "MacBook Pro"}, {"MacBookAir", "MacBook Air"}, {"Macmini", "Mac mini"},
        {"MacStudio", "Mac Studio"},   {"iMac", "iMac"},              {"MacPro", "Mac Pro"},
        {"Mac", "Mac"},
    };
    for (const auto& [prefix, name] : macFamilies)
        if (id.startsWith(QLatin1String(prefix)))
            return QString::fromLatin1(name);
    // Reached when no known prefix fits, including a known family written in other case.
    return QStringLiteral("Apple Device");
}

} // namespace

// Goes from the most to the least certain source: exact row, row in other case, then the family
// rules. The result is never empty.
QString DeviceModelLookup::marketingName(const QString& identifier)
{
    const QString id = identifier.trimmed();
    // Covers blank text as well, as it is tested after trimming. The word "Unknown", which
    // ConnectedDeviceProvider passes when a device gives no product type, is not blank and ends up
    // as "Apple Device".
    if (id.isEmpty())
        return QStringLiteral("Unknown Device");
    const Tables& t = tables();
    if (const auto it = t.names.constFind(id); it != t.names.cend())
        return *it;
    // A scan of the whole list, made only after the hash lookup has missed. "iphone17,1" is found
    // here and named "iPhone 16 Pro"; the stored key, not the caller's spelling, then fetches the
    // name.
    for (const QString& key : t.keysInOrder)
        if (key.compare(id, Qt::CaseInsensitive) == 0)
            return t.names.value(key);
    return familyName(id);
}

// Trims the identifier but, unlike marketingName(), does not ignore case: "mac14,2" gets a name
// there and no size here. Callers must handle the absent value, which is the normal answer for
// many models that do have a name.
std::optional<double> DeviceModelLookup::knownScreenSizeInches(const QString& identifier)
{
    const Tables& t = tables();
    const auto it = t.sizes.constFind(identifier.trimmed());
    if (it == t.sizes.cend())
        return std::nullopt;
    return *it;
}

} // namespace quorvel
