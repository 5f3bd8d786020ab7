/*
 * Holds the lesson back until the page gives a pupil name that passes, then ties the record file
 * to the browser's storage. The start settings cross from JavaScript into C++ strings in two
 * calls, first for the size and then for the bytes. Starting, opening and saving each suspend the
 * C++ code until the page's promise settles, so the caller can simply go on to the next step.
 */
#include "platform/browser/page_record.h"

#include <emscripten.h>

namespace {

constexpr const char* record_folder = "/fractions-lesson";

// Each block hands one job to the page's bridge (web/lesson_page.js), `Module.page`.
EM_ASYNC_JS(void, page_await_start, (), { await Module.page.started(); });

EM_JS(void, page_refuse_pupil_name, (const char* problem), {
    Module.page.refusePupilName(UTF8ToString(problem));
});

// Counts UTF-8 bytes, not characters, plus one for the terminating zero: "Zoë" gives 5.
EM_JS(int, page_setting_size, (const char* name), {
    return lengthBytesUTF8(Module.page.startSetting(UTF8ToString(name))) + 1;
});

EM_JS(void, page_setting, (const char* name, char* text, int size), {
    stringToUTF8(Module.page.startSetting(UTF8ToString(name)), text, size);
});

// The page keeps the file system's objects, to offer the record for download and to clear it.
EM_ASYNC_JS(void, page_open_record, (const char* folder, const char* header, int format), {
    await Module.page.record.open({ FS, IDBFS }, UTF8ToString(folder),
                                  { header: UTF8ToString(header), format });
});

EM_ASYNC_JS(void, page_save_record, (), { await Module.page.record.save(); });

std::string setting(const char* name) {
    std::string text(page_setting_size(name), '\0');
    page_setting(name, text.data(), static_cast<int>(text.size()));
    text.pop_back();  // the terminating zero
    return text;
}

}  // namespace

namespace platform {

PageStart await_page_start(const std::function<std::string(const std::string&)>& name_problem) {
    for (;;) {
        page_await_start();
        PageStart start{setting("pupil"), setting("clock"), setting("resume")};
        // An empty name passes without asking `name_problem`; after a refusal all three settings
        // are read afresh.
        const std::string problem = start.pupil.empty() ? "" : name_problem(start.pupil);
        if (problem.empty()) return start;
        page_refuse_pupil_name(problem.c_str());
    }
}

std::string open_page_record(const std::string& header, int format) {
    page_open_record(record_folder, header.c_str(), format);
    return std::string(record_folder) + "/results.csv";
}

void save_page_record() { page_save_record(); }

}  // namespace platform
