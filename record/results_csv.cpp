#include "record/results_csv.h"

#include <csv.h>

#include <memory>

namespace lesson {

namespace {

bool needs_quotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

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

std::string csv_line(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        const std::string& field = fields[i];
        if (!needs_quotes(field)) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

std::optional<std::vector<std::string>> csv_fields(std::string_view line) {
    // Without a quote, a line is its fields between commas, as RFC 4180 has it; most rows are
    // so, and splitting them in one pass is far quicker than the parser.
    std::vector<std::string> fields;
    fields.reserve(32);
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < line.size() && !quoted; ++at) {
        const char c = line[at];
        if (c == '\n' || c == '\r') return std::nullopt;
        quoted = c == '"';
        if (c == ',') {
            fields.emplace_back(line.substr(start, at - start));
            start = at + 1;
        }
    }
    if (!quoted) {
        fields.emplace_back(line.substr(start));
        return fields;
    }
    if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos)
        return std::nullopt;
    // One parser for every line this thread reads: making one for each took a good part of a
    // large record's reading. It is made anew after a line it could not read.
    thread_local std::unique_ptr<csv_parser, void (*)(csv_parser*)> parser(nullptr, [](csv_parser* gone) {
        csv_free(gone);
        delete gone;
    });
    if (!parser) {
        auto made = std::make_unique<csv_parser>();
        if (csv_init(made.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) return std::nullopt;
        csv_set_space_func(made.get(), no_space);
        parser.reset(made.release());
    }
    ParsedLine parsed;
    parsed.fields.reserve(32);
    const bool read = csv_parse(parser.get(), line.data(), line.size(), add_field, end_row, &parsed) ==
                          line.size() &&
                      csv_fini(parser.get(), add_field, end_row, &parsed) == 0 && parsed.rows == 1;
    if (!read) {
        parser.reset();
        return std::nullopt;
    }
    return std::move(parsed.fields);
}

}  // namespace lesson
