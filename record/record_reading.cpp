/*
 * Hands the paths to the report writer or the summary printer and returns its status.
 */
#include "record/record_reading.h"

#include "record/results_report.h"
#include "record/results_summary.h"

namespace record {

int run_record_reading(const RecordReading& reading) {
    if (reading.kind == RecordReading::Kind::report)
        return write_results_report(reading.paths, reading.output);
    // Kind::none lands here too, not only summary.
    return print_results_summary(reading.paths);
}

}  // namespace record
