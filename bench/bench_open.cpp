/*
 * Times opening a large dialog file into the editor, with reading the same file's raw bytes as the
 * baseline. main writes one sample file into a temporary folder before any benchmark runs, and
 * both benchmarks read it through g_path, so the file must exist before RunSpecifiedBenchmarks is
 * called.
 */
#include "document/sourceeditor.h"
#include "document/textfile.h"
#include "sampledialog.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
QString g_path;

// A 5 MB page written once for all runs.
void writeSample(const QString &path) {
    QStringList lines;
    const QStringList block = sampleDialog(1000);
    // The whole list is joined again on each pass, and the loop stops after the first block that
    // brings the joined text, CR LF ends included, to 5 MB or more.
    while (lines.join(u"\r\n").size() < 5 * 1024 * 1024)
        lines += block;
    textfile::write(path, lines, textfile::Encoding::System);
}
} // namespace

// Decoding the file and filling the editor with it.
static void BM_OpenIntoEditor(benchmark::State &state) {
    // One editor serves every iteration, and clearAll empties it each time so that each pass fills
    // it with a single file's worth of lines.
    SourceEditor editor;
    for (auto _ : state) {
        const textfile::ReadResult read = textfile::read(g_path);
        editor.clearAll();
        editor.addLines(read.content.lines);
        benchmark::DoNotOptimize(editor.lineCount());
    }
}
BENCHMARK(BM_OpenIntoEditor)->Unit(benchmark::kMillisecond);

// Baseline: the bytes into memory.
static void BM_ReadFileBaseline(benchmark::State &state) {
    for (auto _ : state) {
        QFile file(g_path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_ReadFileBaseline)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    // Set before QApplication is built, so the editor widget can be made without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_path = dir.filePath("big.htm");
    writeSample(g_path);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
