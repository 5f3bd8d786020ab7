/*
 * Each code makes at most one editor call; 0 and Tab reach type, which drops them as unprintable.
 */
#include "platform/line_keys.h"

namespace platform {

LineStep apply_line_key(LineEditor& editor, int code) {
    switch (code) {
    case 13: return LineStep::ends;
    case 8: editor.erase_last(); break;
    case 27: editor.erase_all(); break;
    default: editor.type(static_cast<char>(code)); break;
    }
    return LineStep::goes_on;
}

}  // namespace platform
