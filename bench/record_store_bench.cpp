// Confirming an edit on large tables, from the click of the confirm button to
// the record shown: check, store, and the display of the source changed by it.

#include "bench_tables.h"
#include "window_bench_main.h"

#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/dialogs/message_box.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace zelvik;

// A box would wait for a user for ever: it ends the run with its text instead.
class NoBoxes : public dialogs::MessageBoxPresenter {
public:
    int present(const dialogs::MessageBoxRequest& request) override {
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(request.prompt));
        std::fflush(stderr);
        std::_Exit(1);
    }
};

// An edit of the record in the middle of the table, with codes the check
// accepts and a note that differs each time, so that every store changes the file.
QString startEdit(forms::CommandButton& kind) {
    static int edits = 0;
    kind.userClick();
    core::state().Leiterart = 1;
    core::state().Leiteroberflaeche = 1;
    const QString note = QStringLiteral("Bemerkung %1").arg(++edits);
    form1().Text17.setText(note);
    return note;
}

// An addition is taken back after each round, so that the table keeps its size
// (32,767 is the most the record scroll bar can count), and the table is
// browsed again, as a user's next edit starts from a shown record.
void takeBackAddition(int records) {
    sqlite3* handle = nullptr;
    sqlite3_open(bench::databasePath().toUtf8().constData(), &handle);
    const QByteArray sql = QStringLiteral("DELETE FROM \"%1\" WHERE rowid = (SELECT max(rowid) FROM \"%1\")")
                               .arg(bench::tableName(records))
                               .toUtf8();
    sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    form1().HScroll1.userScroll(records / 2 - 1);
    form1().HScroll1.userScroll(records / 2);
}

// How many records of the table match the condition, as another program reads them.
int countWhere(int records, const QString& condition) {
    sqlite3* handle = nullptr;
    sqlite3_open(bench::databasePath().toUtf8().constData(), &handle);
    const QByteArray sql =
        QStringLiteral("SELECT count(*) FROM \"%1\" WHERE %2").arg(bench::tableName(records), condition).toUtf8();
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(handle, sql.constData(), -1, &count, nullptr);
    const int matching = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(handle);
    return matching;
}

// Whether the file holds one record with this note.
bool stored(int records, const QString& note) {
    return countWhere(records, QStringLiteral("Bemerkung = '%1'").arg(note)) == 1;
}

void confirmEdits(benchmark::State& state, forms::CommandButton& kind, bool adds) {
    const int records = static_cast<int>(state.range(0));
    if (countWhere(records, QStringLiteral("1")) != records) {
        bench_support::failBenchmark(state, "the table does not hold the records named");
        return;
    }
    bench::browse(records);
    core::state().Passwortschutz_aus = core::flag::True;
    Form1& form = form1();
    form.HScroll1.userScroll(records / 2);
    bool done = true;
    for (auto _ : state) {
        state.PauseTiming();
        const QString note = startEdit(kind);
        state.ResumeTiming();
        form.Befehl10.userClick();
        state.PauseTiming();
        // The stored record may move in the order: the bar shows the position the
        // edit began at, one further after an addition.
        const int shownPosition = records / 2 + (adds ? 1 : 0);
        done = done && stored(records, note) && form.Bezeichnung20(0).caption() == QString::number(shownPosition + 1);
        if (adds) takeBackAddition(records);
        state.ResumeTiming();
    }
    if (core::state().Aenderungsmodus_aktiv != core::flag::False) {
        bench_support::failBenchmark(state, "the edit was not stored");
    } else if (!done) {
        bench_support::failBenchmark(state, "the edit was not stored or its position not shown");
    }
}

void BM_ConfirmModify(benchmark::State& state) { confirmEdits(state, form1().Befehl7, false); }
void BM_ConfirmModifyAndAdd(benchmark::State& state) { confirmEdits(state, form1().Command2, true); }

BENCHMARK(BM_ConfirmModify)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfirmModifyAndAdd)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    NoBoxes noBoxes;
    dialogs::installMessageBoxPresenter(&noBoxes);
    return bench_support::runWindowBenchmarks(argc, argv);
}
