#pragma once

class QLayout;

namespace quorvel {

// Empties `layout`: its widgets are hidden at once and deleted later (a
// widget may be in the middle of its own signal), the layouts inside it are
// emptied the same way, and spacers go.
void clearLayout(QLayout* layout);

} // namespace quorvel
