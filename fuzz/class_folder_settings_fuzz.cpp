// The machine's settings file on any bytes: the class folder it sets is an absolute path or
// nothing, and a "class-folder" line added at its end always has the last word.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "record/class_folder.h"
#include "toolkit/program_name.h"

namespace {

std::string folder_set_by(const std::string& text) {
    std::istringstream settings(text);
    return lesson::class_folder_setting(settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string folder = folder_set_by(text);
    // A comment, a line's end or a space at either end is never part of the folder.
    if (!folder.empty() &&
        (folder[0] != '/' || folder.find_first_of("#\n") != std::string::npos ||
         folder.back() == ' ' || folder.back() == '\t' || folder.back() == '\r')) {
        toolkit::report_problem("a class folder read as '" + folder + "'");
        std::abort();
    }
    const std::string last_word = folder_set_by(text + "\n class-folder\t=  /srv/class # the last\r\n");
    if (last_word != "/srv/class") {
        toolkit::report_problem("a last class-folder line read as '" + last_word + "'");
        std::abort();
    }
    return 0;
}
