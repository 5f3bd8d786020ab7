// The machine's settings file on any bytes: the class folder it sets is an absolute path on one
// line or nothing, each line it ignores is told by its number, and a "class-folder" line added
// at its end always has the last word.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/class_folder.h"
#include "toolkit/program_name.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    toolkit::report_problem(what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const record::ClassFolderSetting read = record::class_folder_setting(text);
    if (!read.folder.empty() && (read.folder[0] != '/' || read.folder.find('\n') != std::string::npos))
        fail("a class folder read as '" + read.folder + "'");
    for (const std::string& ignored : read.ignored)
        if (!ignored.starts_with("line ")) fail("an ignored line told as '" + ignored + "'");
    const std::string last_word = record::class_folder_setting(text + "\n class-folder\t=  /srv/class \r\n").folder;
    if (last_word != "/srv/class") fail("a last class-folder line read as '" + last_word + "'");
    return 0;
}
