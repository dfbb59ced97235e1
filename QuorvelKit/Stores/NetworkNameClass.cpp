/*
 * Sorts a network's display name into wired and cellular by comparing its lower-cased words with
 * two fixed lists. Only whole words count, and both flags come from one split of the name.
 */
#include "QuorvelKit/Stores/NetworkNameClass.h"

#include <QStringList>

#include <array>

namespace quorvel {
namespace {

constexpr std::array wiredWords{"ethernet", "lan", "wired"};
constexpr std::array cellularWords{"cellular", "mobile", "turkcell", "vodafone", "tim", "iliad"};

template <std::size_t N>
bool containsWord(const QStringList& words, const std::array<const char*, N>& wanted)
{
    for (const char* word : wanted) {
        if (words.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

QStringList wordsOf(const QString& name)
{
    QStringList words;
    QString word;
    // Lower-casing first lets the lists hold lower-case words only: "Home-LAN 5" splits into home,
    // lan and 5, and so is wired.
    for (const QChar c : name.toLower()) {
        if (c.isLetterOrNumber()) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

} // namespace

NetworkNameClass NetworkNameClass::of(const QString& name)
{
    const QStringList words = wordsOf(name);
    return NetworkNameClass{containsWord(words, wiredWords), containsWord(words, cellularWords)};
}

} // namespace quorvel
