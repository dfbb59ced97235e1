#pragma once

#include "Quorvel/Capture/ScreenshotEditorState.h"

#include <functional>

namespace quorvel::test {

// Every action an editor requires, doing nothing unless `given` sets it.
inline EditorActions idleEditorActions(EditorActions given = {})
{
    for (std::function<void()> EditorActions::*action :
         {&EditorActions::redact, &EditorActions::recognizeText, &EditorActions::scanCodes, &EditorActions::pinToScreen,
          &EditorActions::save, &EditorActions::copyImage, &EditorActions::applyToPin, &EditorActions::revealSaved})
        if (!(given.*action))
            given.*action = [] {};
    return given;
}

} // namespace quorvel::test
