/*
 * Hands the paths to the report or the summary, whose result becomes the exit status.
 */
#include "record/record_reading.h"

#include "record/results_report.h"
#include "record/results_summary.h"

namespace lesson {

int run_record_reading(const std::string& program, const RecordReading& reading) {
    if (reading.kind == RecordReading::Kind::report)
        return write_results_report(program, reading.paths, reading.output);
    // Kind none lands here too.
    return print_results_summary(program, reading.paths);
}

}  // namespace lesson
