#include "preview/dialectrewrite.h"
#include "sampledialog.h"

#include <benchmark/benchmark.h>

// The preview rebuild's text work for a 10,000-line page, against one lower-casing
// pass over the same text as the baseline.
static void BM_RewriteDialog(benchmark::State &state) {
    const QStringList lines = sampleDialog(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(dialect::rewriteDocument(lines, u"/opt/scrollwright/"));
    state.counters["KB"] = double(lines.join(u"\r\n").size()) / 1024;
}
BENCHMARK(BM_RewriteDialog)->Unit(benchmark::kMillisecond);

static void BM_LowerCaseBaseline(benchmark::State &state) {
    const QString text = sampleDialog(10000).join(u"\r\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(text.toLower());
}
BENCHMARK(BM_LowerCaseBaseline)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
