#pragma once

#include <QtGlobal>

namespace quorvel {

// How a card's contents are drawn. Read through ViewEnvironment; compact where
// nobody set it.
enum class CardPresentation : quint8 { compact, instrument };

} // namespace quorvel
