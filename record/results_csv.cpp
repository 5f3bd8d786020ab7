#include "record/results_csv.h"

namespace lesson {

namespace {

bool needs_quotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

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

bool split_csv_fields(std::string_view line, std::vector<std::string_view>& fields,
                      std::string& unescaped) {
    if (line.find('\r') != std::string_view::npos || line.find('\n') != std::string_view::npos)
        return false;
    fields.clear();
    unescaped.clear();
    // Never more than the line: the views into it stay where they are.
    unescaped.reserve(line.size());
    for (std::size_t at = 0;;) {
        if (at < line.size() && line[at] == '"') {
            // A quoted field: up to the quote that no second quote follows. Without a doubled
            // quote inside, it is the text between its quotes as it stands.
            const std::size_t start = unescaped.size();
            bool doubled = false;
            std::size_t first = ++at;
            for (;;) {
                const std::size_t quote = line.find('"', at);
                if (quote == std::string_view::npos) return false;  // never closed
                unescaped.append(line.substr(at, quote - at));
                at = quote + 1;
                if (at < line.size() && line[at] == '"') {
                    unescaped += '"';
                    doubled = true;
                    ++at;
                    continue;
                }
                break;
            }
            fields.push_back(doubled ? std::string_view(unescaped).substr(start)
                                     : line.substr(first, at - 1 - first));
            if (!doubled) unescaped.resize(start);
            if (at == line.size()) return true;
            if (line[at] != ',') return false;  // text after the closing quote
            ++at;
            continue;
        }
        // Fields are short: a loop over their bytes is quicker than a search call per field.
        std::size_t comma = at;
        for (; comma < line.size() && line[comma] != ','; ++comma)
            if (line[comma] == '"') return false;  // a quote inside an unquoted field
        fields.push_back(line.substr(at, comma - at));
        if (comma == line.size()) return true;
        at = comma + 1;
    }
}

}  // namespace lesson
