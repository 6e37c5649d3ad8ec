// Replace all of a common word in a 5 MB dialog source, in the editor, against a plain
// QString::replace over the same text.
#include "document/notificationpause.h"
#include "document/sourceeditor.h"
#include "search/editorsearch.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const QString kWord = QStringLiteral("quest");
const QString kReplacement = QStringLiteral("mission");

// About 5 MB of dialog pages in which "quest" is a common word.
const QString &document() {
    // Built once. The eight lines repeat, each followed by a line feed, until the text reaches 5
    // MB. The last line added overshoots by less than 200 characters, so the reserve holds the
    // whole text.
    static const QString text = [] {
        const QStringList lines = {
            QStringLiteral("<html><body><title>Quest Guide</title><br>"),
            QStringLiteral("<font color=\"LEVEL\">Choose the quest you want to take:</font><br1>"),
            QStringLiteral(
                "<a action=\"bypass -h npc_%objectId%_Quest 1\">Take the first quest</a><br>"),
            QStringLiteral("<img src=\"l2ui.SquareWhite\" width=270 height=1><br>"),
            QStringLiteral("Come back when you have finished your quest, traveller.<br1>"),
            QStringLiteral("<button value=\"Back\" action=\"bypass -h npc_%objectId%_Chat 0\" "
                           "width=80 height=21>"),
            QStringLiteral("<center>Nothing to see on this line of the page.</center>"),
            QStringLiteral("</body></html>"),
        };
        QString out;
        out.reserve(5 * 1024 * 1024 + 200);
        for (int i = 0; out.size() < 5 * 1024 * 1024; ++i) {
            out += lines[i % lines.size()];
            out += u'\n';
        }
        return out;
    }();
    return text;
}

// Every match is replaced across the whole text with case significant, the same as the
// Qt::CaseSensitive baseline.
constexpr SearchOptions kReplaceAll = ssoReplace | ssoReplaceAll | ssoEntireScope | ssoMatchCase;

void BM_EditorReplaceAll(benchmark::State &state, EditorSearch::Engine engine,
                         const QString &pattern) {
    SourceEditor editor;
    EditorSearch search(&editor);
    search.setEngine(engine);
    int count = 0;
    for (auto _ : state) {
        // Reloading the text and emptying the undo history are left out of the timing. Each pass
        // therefore replaces in the same fresh text, and the undo check below sees only the last
        // pass.
        state.PauseTiming();
        editor.setText(document());
        editor.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        state.ResumeTiming();
        // count keeps the figure from the last pass, which is reported below as "replaced".
        count = search.searchReplace(pattern, kReplacement, kReplaceAll);
    }
    // One undo step takes the whole run back (undone as the Undo command does it).
    {
        NotificationPause pause(&editor);
        editor.undo();
    }
    state.counters["replaced"] = count;
    // This is 1 only when a single undo restored the original text and left nothing more to undo,
    // which means the whole replace was one undo step.
    state.counters["one_undo_step"] =
        editor.text() == document() && !editor.isUndoAvailable() ? 1 : 0;
}

void BM_QStringReplace(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        QString text = document();
        // detach forces a private copy outside the timing, so the timed replace does not pay to
        // copy the shared static text.
        text.detach();
        state.ResumeTiming();
        text.replace(kWord, kReplacement, Qt::CaseSensitive);
        benchmark::DoNotOptimize(text.constData());
    }
    // The count is case-sensitive like the replace, so "Quest" in the title and bypass lines is
    // not counted.
    state.counters["replaced"] = document().count(kWord);
}

} // namespace

// Seven repetitions, with only the aggregate figures reported.
BENCHMARK(BM_QStringReplace)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
// BENCHMARK_CAPTURE passes the engine and pattern as extra arguments and adds plain or regex to
// the benchmark's name.
BENCHMARK_CAPTURE(BM_EditorReplaceAll, plain, EditorSearch::Engine::Plain, kWord)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_EditorReplaceAll, regex, EditorSearch::Engine::RegularExpression, kWord)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    // The offscreen platform is used only when the caller has not already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
