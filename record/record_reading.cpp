#include "record/record_reading.h"

#include "record/results_report.h"
#include "record/results_summary.h"

namespace lesson {

std::variant<RecordReading, std::string> record_reading(const CommandLine& given,
                                                        const RecordDefaults& defaults) {
    RecordReading reading;
    const bool report = given.has(results_report_option.name);
    if (given.has(report_output_option.name) && !report)
        return std::string("option '--output' is for '--results-report'");
    if (report) {
        reading.kind = RecordReading::Kind::report;
        reading.paths = record_paths(given, results_report_option.name, defaults);
        reading.output = given.value(report_output_option.name, "report.html");
    } else if (given.has(results_summary_option.name)) {
        reading.kind = RecordReading::Kind::summary;
        reading.paths = record_paths(given, results_summary_option.name, defaults);
    }
    if (reading.kind != RecordReading::Kind::none && reading.paths.front().empty())
        return "no results record to read: name its files or folders";
    return reading;
}

int run_record_reading(const std::string& program, const RecordReading& reading) {
    if (reading.kind == RecordReading::Kind::report)
        return write_results_report(program, reading.paths, reading.output);
    return print_results_summary(program, reading.paths);
}

}  // namespace lesson
