// Reading a line of the record with Debian's libcsv; apart from the writing in results_csv.cpp,
// so that a build that only writes the record (the web page) needs no libcsv.
#include "record/results_csv.h"

#include <csv.h>

#include <memory>

namespace lesson {

namespace {

// The parser's callbacks gather what it finds here.
struct ParsedLine {
    std::vector<std::string> fields;
    int rows = 0;
};

void add_field(void* text, std::size_t length, void* data) {
    static_cast<ParsedLine*>(data)->fields.emplace_back(static_cast<const char*>(text), length);
}

void end_row(int, void* data) { ++static_cast<ParsedLine*>(data)->rows; }

// Spaces belong to the field (RFC 4180); the parser would trim them otherwise.
int no_space(unsigned char) { return 0; }

}  // namespace

std::optional<std::vector<std::string>> csv_fields(std::string_view line) {
    if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return std::nullopt;
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> freed(&parser, csv_free);
    csv_set_space_func(&parser, no_space);
    ParsedLine parsed;
    if (csv_parse(&parser, line.data(), line.size(), add_field, end_row, &parsed) != line.size())
        return std::nullopt;
    if (csv_fini(&parser, add_field, end_row, &parsed) != 0 || parsed.rows != 1) return std::nullopt;
    return parsed.fields;
}

}  // namespace lesson
