// Our own work for one keystroke in a 100,000-line page with 1,000 ToDo items, next to
// the same keystroke with no items. The component's own edit is not timed.
//
// The keystrokes fall near the top of the page. That is the dearest place for us
// (every item lies below; an added line shifts the whole snapshot) and the cheapest
// for the component, whose own handling of an edit grows with the text before it.
//
//   cmake -S . -B build -G Ninja -DSCROLLWRIGHT_BENCH=ON && ninja -C build bench_todotyping
//   build/bin/bench_todotyping
#include "app/mainwindow.h"
#include "app/timerhold.h"
#include "document/sourceeditor.h"
#include "todo/linesnapshot.h"
#include "todo/meratodo.h"
#include "todo/todocolours.h"
#include "todo/todotracking.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int kLines = 100000;
constexpr int kItemSpacing = 100; // 1,000 items: one every 100 lines
constexpr int kTypedLine = 20;    // 0-based; no item here
constexpr int kItemLine = 50;     // 0-based line of the first item

// Keystrokes per run: our part is short, so the run length is set by count rather
// than by the time measured.
constexpr int kKeystrokes = 2000;

enum Edit { TypeInLine, TypeOnItemLine, EnterAtTop };

// Many repeated lines ("<br>", empty ones) between unique rows, as in real pages.
bool isRepeatedLine(int i) {
    return i % 7 == 3 || i % 11 == 5;
}

QStringList page() {
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        if (i % 7 == 3)
            lines.append(QStringLiteral("<br>"));
        else if (i % 11 == 5)
            lines.append(QString());
        else
            lines.append(QStringLiteral("<tr><td>Row %1: <font color=\"LEVEL\">Take the "
                                        "scroll to the keeper</font></td></tr>")
                             .arg(i));
    }
    return lines;
}

// Items sit on unique rows, so that a keystroke and its Backspace bring every item
// back where it was and each run does the same work. With a companion file the store
// is bound and writes every move, as for a saved page.
void addItems(MERAToDo &store, int items, const QString &companion) {
    for (int i = 0; i < items; ++i) {
        int line = i * kItemSpacing + kItemLine;
        while (isRepeatedLine(line))
            ++line;
        store.AddTodo(QStringLiteral("Check row %1").arg(i), line + 1, quint8(i % 3), false);
    }
    if (!companion.isEmpty())
        store.SaveTodo(companion);
}

// One keystroke; every second call takes the previous one back (Backspace), so the
// page stays the same.
void keystroke(SourceEditor &editor, Edit edit, bool undoing) {
    const int line = edit == TypeOnItemLine ? kItemLine : kTypedLine;
    const long at =
        edit == EnterAtTop ? 0 : editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
    if (undoing)
        editor.SendScintilla(QsciScintilla::SCI_DELETERANGE, at, 1L);
    else
        editor.SendScintilla(QsciScintilla::SCI_INSERTTEXT, at, edit == EnterAtTop ? "\n" : "x");
}

// The editor, the store and the snapshot wired as the main window wires them.
struct Parts {
    SourceEditor editor;
    MERAToDo store;
    LineSnapshot snapshot;
    todocolours::Cache colours;

    Parts(int items, const QString &companion) {
        QObject::connect(
            &editor, &SourceEditor::linesReplaced,
            [this](int first, int last, int count) { snapshot.noteChange(first, last, count); });
        editor.addLines(page());
        snapshot.renew(editor.allLines());
        addItems(store, items, companion);
        editor.setLineColours(colours.of(store));
    }
    void track() {
        todotracking::UpdateTodos(store, snapshot, editor.lineCount(),
                                  [this](int i) { return editor.lineText(i); });
    }
};

// Made once per set-up and kept for every run; freed before the application.
struct Fixtures {
    QTemporaryDir dir;
    std::map<std::pair<int, bool>, std::unique_ptr<Parts>> parts;
    std::map<int, std::unique_ptr<MainWindow>> windows;
};
Fixtures *fixtures = nullptr;

Parts &partsFor(int items, bool bound) {
    auto &parts = fixtures->parts[{items, bound}];
    if (!parts) {
        const QString companion =
            bound ? fixtures->dir.filePath(QStringLiteral("p%1.htm.todo").arg(items)) : QString();
        parts = std::make_unique<Parts>(items, companion);
    }
    return *parts;
}

MainWindow &windowFor(int items) {
    auto &window = fixtures->windows[items];
    if (!window) {
        window = std::make_unique<MainWindow>();
        {
            TimerHold hold(window->previewTimer());
            window->editor()->clearAll();
            window->editor()->addLines(page());
        }
        window->renewSnapshot();
        addItems(window->todo(), items,
                 fixtures->dir.filePath(QStringLiteral("w%1.htm.todo").arg(items)));
        window->UpdateTodos();
    }
    return *window;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Google Benchmark reports the mean; the median is the figure asked for.
void reportMedian(benchmark::State &state, std::vector<double> &samples) {
    if (samples.empty())
        return;
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    state.counters["median_us"] = samples[samples.size() / 2] * 1e6;
}

// Arguments: edit, items, companion (1: bound store, moves written).
Parts &partsFor(const benchmark::State &state) {
    return partsFor(int(state.range(1)), state.range(2) != 0);
}

// The tracking pass, snapshot renewal and companion write included, after one
// keystroke.
void BM_Tracking(benchmark::State &state) {
    Parts &parts = partsFor(state);
    const auto edit = Edit(state.range(0));
    std::vector<double> samples;
    bool undoing = false;
    for (auto _ : state) {
        keystroke(parts.editor, edit, undoing);
        undoing = !undoing;
        const auto start = Clock::now();
        parts.track();
        const auto end = Clock::now();
        parts.editor.setLineColours(parts.colours.of(parts.store));
        state.SetIterationTime(seconds(start, end));
        samples.push_back(seconds(start, end));
    }
    reportMedian(state, samples);
}

// Bringing the line colours up to date after the keystroke and its tracking pass.
void BM_LineColours(benchmark::State &state) {
    Parts &parts = partsFor(state);
    const auto edit = Edit(state.range(0));
    std::vector<double> samples;
    bool undoing = false;
    for (auto _ : state) {
        keystroke(parts.editor, edit, undoing);
        undoing = !undoing;
        parts.track();
        const auto start = Clock::now();
        parts.editor.setLineColours(parts.colours.of(parts.store));
        const auto end = Clock::now();
        state.SetIterationTime(seconds(start, end));
        samples.push_back(seconds(start, end));
    }
    reportMedian(state, samples);
}

// The main window's whole change handler (title, tracking, colours, timer) for a
// keystroke within a line. The keystroke is made with the handler switched off and
// the handler then run by hand, so that only our work is timed.
void BM_ChangeHandler(benchmark::State &state) {
    MainWindow &window = windowFor(int(state.range(0)));
    std::vector<double> samples;
    bool undoing = false;
    for (auto _ : state) {
        window.previewTimer().stop();
        keystroke(*window.editor(), TypeInLine, undoing);
        undoing = !undoing;
        window.previewTimer().start();
        const auto start = Clock::now();
        window.SynEdit1Change();
        const auto end = Clock::now();
        state.SetIterationTime(seconds(start, end));
        samples.push_back(seconds(start, end));
    }
    reportMedian(state, samples);
}

void editsAndItems(benchmark::internal::Benchmark *b) {
    b->ArgNames({"edit", "items", "companion"});
    for (int edit : {TypeInLine, TypeOnItemLine, EnterAtTop}) {
        b->Args({edit, 0, 1});
        b->Args({edit, 1000, 1});
    }
    b->Args({EnterAtTop, 1000, 0}); // the same without writing the companion
    b->UseManualTime()->Iterations(kKeystrokes)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_Tracking)->Apply(editsAndItems);
BENCHMARK(BM_LineColours)->Apply(editsAndItems);
BENCHMARK(BM_ChangeHandler)
    ->ArgName("items")
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(kKeystrokes)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixtures = new Fixtures;
    benchmark::RunSpecifiedBenchmarks();
    delete fixtures;
    benchmark::Shutdown();
    return 0;
}
