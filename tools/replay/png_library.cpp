#include "tools/replay/png_library.h"

#include <dlfcn.h>

#include <string>

#include "tools/replay/output_failure.h"

namespace tools {

namespace {

// The file the linker would have named from png.h's version, "libpng16.so.16": the library
// these declarations are of.
#define TOOLS_PNG_NUMBER_TEXT(number) #number
#define TOOLS_PNG_FILE_NAME(dll, so) "libpng" TOOLS_PNG_NUMBER_TEXT(dll) ".so." TOOLS_PNG_NUMBER_TEXT(so)
constexpr const char* libpng_file = TOOLS_PNG_FILE_NAME(PNG_LIBPNG_VER_DLLNUM, PNG_LIBPNG_VER_SONUM);

[[noreturn]] void cannot_load(const std::string& why) {
    throw OutputFailure("cannot load the PNG library: " + why);
}

template <typename Function>
void find(void* library, const std::string& name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name.c_str()));
    if (!function) cannot_load(libpng_file + (" has no " + name));
}

PngLibrary load_png_library() {
    // Never closed: it is used until the program ends.
    void* library = dlopen(libpng_file, RTLD_NOW | RTLD_LOCAL);
    if (!library) cannot_load(dlerror());
    PngLibrary png;
#define TOOLS_PNG_FIND(name) find(library, "png_" #name, png.name);
    TOOLS_PNG_FUNCTIONS(TOOLS_PNG_FIND)
#undef TOOLS_PNG_FIND
    return png;
}

}  // namespace

const PngLibrary& png_library() {
    // A load that threw is tried again by the next call.
    static const PngLibrary library = load_png_library();
    return library;
}

}  // namespace tools
