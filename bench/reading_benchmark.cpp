// The cost of one date's reading and of one report's composition.
#include <benchmark/benchmark.h>

#include "date_selection.h"
#include "kin_reading.h"
#include "report.h"

namespace {

// One date after another, across the months and the years.
kinday::civil_date date_number(std::int64_t i) {
  return {static_cast<std::int16_t>(1 + i % 12),
          static_cast<std::int16_t>(1 + i % 31),
          static_cast<std::int16_t>(100 + i % 32000)};
}

void compute_reading_per_date(benchmark::State& state) {
  kinday::kin_reading reading{};
  std::int64_t i = 0;
  for (auto _ : state) {
    const kinday::civil_date d = date_number(i++);
    kinday::compute_reading(reading, d.year, d.month, d.day);
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(compute_reading_per_date);

void compose_reading_per_date(benchmark::State& state) {
  std::int64_t i = 0;
  for (auto _ : state) {
    kinday::selected_date = date_number(i++);
    kinday::compose_reading();
    benchmark::DoNotOptimize(kinday::line_store);
  }
}
BENCHMARK(compose_reading_per_date);

}  // namespace

BENCHMARK_MAIN();
