// The cost of finding a texture's picture per image request, for an img folder of six
// packages with 1000 pictures each.
#include "insert/texturelookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPerPackage = 1000;
const char *const kPackages[] = {"L2UI", "L2UI_CH3", "L2UI_CT1", "icon", "sek", "BranchSys"};

// The folder tree is built on the first call only: six package folders, each holding 1000 one-byte
// files named Texture_0.png to Texture_999.png. Both statics are function-local, so the temporary
// folder lasts until the program ends and every benchmark shares it.
const QString &imgFolder() {
    static QTemporaryDir dir;
    static const QString img = [] {
        const QString root = dir.filePath(QStringLiteral("img"));
        for (const char *package : kPackages) {
            const QString folder = root + u'/' + QLatin1String(package);
            QDir().mkpath(folder);
            for (int i = 0; i < kPerPackage; ++i) {
                QFile file(folder + QStringLiteral("/Texture_%1.png").arg(i));
                if (file.open(QIODevice::WriteOnly))
                    file.write("x");
            }
        }
        return root;
    }();
    return img;
}

void BM_ExactCase(benchmark::State &state) {
    // The lookup is built outside the timed loop, so only the request itself is measured.
    TextureLookup lookup(imgFolder());
    const QString request = QStringLiteral("L2UI_CH3/Texture_500.png");
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup.findFile(request));
}
BENCHMARK(BM_ExactCase);

void BM_OtherCase(benchmark::State &state) {
    TextureLookup lookup(imgFolder());
    // The same file as the exact-case request, but in a different case from the names on disk.
    const QString request = QStringLiteral("l2ui_ch3/texture_500.png");
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup.findFile(request));
}
BENCHMARK(BM_OtherCase);

void BM_Missing(benchmark::State &state) {
    TextureLookup lookup(imgFolder());
    // The package exists, but no file in it has this name.
    const QString request = QStringLiteral("l2ui_ch3/nothing.png");
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup.findFile(request));
}
BENCHMARK(BM_Missing);

// The first request of a package: its folder is listed.
void BM_FirstRequest(benchmark::State &state) {
    const QString request = QStringLiteral("l2ui_ch3/texture_500.png");
    for (auto _ : state) {
        // A new lookup on each iteration, so every request meets its package for the first time.
        TextureLookup lookup(imgFolder());
        benchmark::DoNotOptimize(lookup.findFile(request));
    }
}
BENCHMARK(BM_FirstRequest);

} // namespace

BENCHMARK_MAIN();
