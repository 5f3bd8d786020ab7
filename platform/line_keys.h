#pragma once
// How a console key edits the answer being typed in the window: Backspace (8) deletes the last
// character, ESC (27) empties the line, Enter (13) ends it, and any other code is typed (the
// editor keeps only printable ASCII). The headless back end has no ESC rule: it reads bytes.
#include "platform/line_editor.h"

namespace platform {

enum class LineStep { goes_on, ends };

LineStep apply_line_key(LineEditor& editor, int code);

}  // namespace platform
