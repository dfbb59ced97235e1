/*
 * Defines the kinds of clipboard entry and ties each one to a stored key and an English title
 * through an EnumTraits specialization. The symbol lookup is declared apart from that table, so a
 * new kind needs a row here and a case there.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>
#include <QtGlobal>

namespace quorvel {

// Kind of a clipboard history entry.
enum class ClipboardItemType { text, credential, code, link, color, image, file };

template <>
struct EnumTraits<ClipboardItemType> {
    // The size is explicit: an extra row fails to compile, but a missing one leaves an empty entry
    // at the end. QT_TRANSLATE_NOOP only marks a title for extraction; the array holds the English
    // text.
    static constexpr std::array<EnumCase<ClipboardItemType>, 7> cases{{
        {ClipboardItemType::text, "text", QT_TRANSLATE_NOOP("Quorvel", "Text")},
        {ClipboardItemType::credential, "credential", QT_TRANSLATE_NOOP("Quorvel", "Creds")},
        {ClipboardItemType::code, "code", QT_TRANSLATE_NOOP("Quorvel", "Code")},
        {ClipboardItemType::link, "link", QT_TRANSLATE_NOOP("Quorvel", "Link")},
        {ClipboardItemType::color, "color", QT_TRANSLATE_NOOP("Quorvel", "Color")},
        {ClipboardItemType::image, "image", QT_TRANSLATE_NOOP("Quorvel", "Image")},
        {ClipboardItemType::file, "file", QT_TRANSLATE_NOOP("Quorvel", "File")},
    }};
};

// Symbol drawn for the kind.
QString systemImage(ClipboardItemType type);

} // namespace quorvel
