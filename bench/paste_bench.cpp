// Ten megabytes brought into the history column the player may edit (the red
// numbers), as one row or as short rows, by a paste and by an assistive tool
// setting the text: the time until the column is painted again, and what the
// heap holds afterwards. A paste of ten short rows is the everyday measure.
#include "bench/BenchGame.h"
#include "platform/Memo.h"
#include "tests/support/HeapInUse.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <benchmark/benchmark.h>

namespace {

struct Game : BenchGame {
    Game() : BenchGame(1) { ShowGameScreen(); }
};

QString OneRow(qsizetype size) {
    return QString(size, u'7');
}

QString ShortRows(qsizetype size) {
    QString rows;
    rows.reserve(size);
    while (rows.size() < size) {
        rows += QStringLiteral("12\n");
    }
    return rows;
}

// As many full rows as a paste may bring in, each of "7"s, every one followed
// by `end`: a line feed, or another character the text document ends a row
// at. Where `end` is not taken for a row's end, each row is 256 characters long.
QString FullRows(QChar end) {
    QString row;
    for (int i = 0; i < 128; ++i) {
        row += QStringLiteral("7") + end;
    }
    QString rows;
    for (int i = 0; i < 4096; ++i) {
        rows += row + u'\n';
    }
    return rows;
}

enum class Way { Paste, Assistive };

// Each time the text replaces what the last time brought in.
void BringIn(benchmark::State& state, const QString& text, Way way) {
    Game game;
    platform::Memo& column = *game.window.memLines;
    column.setFocus();
    QGuiApplication::clipboard()->setText(text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&column);
    const std::size_t heapBefore = HeapInUse();
    for (auto _ : state) {
        state.PauseTiming();
        column.selectAll();
        state.ResumeTiming();
        if (way == Way::Paste) {
            column.paste();
        } else {
            accessible->editableTextInterface()->replaceText(0, accessible->textInterface()->characterCount(),
                                                             text);
        }
        column.repaint();
        QCoreApplication::processEvents();
    }
    state.counters["heap_MB"] = static_cast<double>(HeapInUse() - heapBefore) / 1e6;
    state.counters["rows_kept"] = static_cast<double>(column.LineCount());
}

constexpr qsizetype TenMegabytes = 10'000'000;

void BM_PasteTenShortRows(benchmark::State& state) {
    BringIn(state, ShortRows(30), Way::Paste);
}
void BM_PasteOneRow10MB(benchmark::State& state) {
    BringIn(state, OneRow(TenMegabytes), Way::Paste);
}
void BM_PasteShortRows10MB(benchmark::State& state) {
    BringIn(state, ShortRows(TenMegabytes), Way::Paste);
}
void BM_AssistiveOneRow10MB(benchmark::State& state) {
    BringIn(state, OneRow(TenMegabytes), Way::Assistive);
}
void BM_AssistiveShortRows10MB(benchmark::State& state) {
    BringIn(state, ShortRows(TenMegabytes), Way::Assistive);
}

void BM_PasteFullRowsOfLineFeeds(benchmark::State& state) {
    BringIn(state, FullRows(u'\n'), Way::Paste);
}
// U+FDD0, which the text document takes for the start of a frame, ends a row too.
void BM_PasteFullRowsOfFDD0(benchmark::State& state) {
    BringIn(state, FullRows(QChar(0xFDD0)), Way::Paste);
}

BENCHMARK(BM_PasteTenShortRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteFullRowsOfLineFeeds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteFullRowsOfFDD0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteOneRow10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteShortRows10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistiveOneRow10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistiveShortRows10MB)->Unit(benchmark::kMillisecond);

} // namespace
