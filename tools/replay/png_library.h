#pragma once
// libpng, loaded when the first frame is written rather than when the replay tool starts: a
// run without frames never maps it or zlib, whose loading cost each run a tenth of a
// millisecond (an eighth of the tool's time beyond that of /bin/true).
#include <png.h>

namespace tools {

// The calls the frame writer makes, by libpng's names without their "png_".
#define TOOLS_PNG_FUNCTIONS(use)                                                      \
    use(create_write_struct) use(create_info_struct) use(destroy_write_struct)         \
    use(set_longjmp_fn) use(longjmp) use(error) use(set_write_fn) use(get_io_ptr)      \
    use(set_mem_fn) use(set_compression_strategy) use(set_compression_mem_level)       \
    use(set_filter) use(set_check_for_invalid_index) use(set_IHDR) use(set_PLTE)       \
    use(write_info) use(write_row) use(write_end)

struct PngLibrary {
#define TOOLS_PNG_MEMBER(name) decltype(&png_##name) name;
    TOOLS_PNG_FUNCTIONS(TOOLS_PNG_MEMBER)
#undef TOOLS_PNG_MEMBER
};

// The system's libpng, of the version the program was built against, loaded by the first
// call from any thread. Throws OutputFailure, saying why, when it cannot be loaded.
const PngLibrary& png_library();

}  // namespace tools
