// Another program changes the shown table between the program's own steps and
// stores: whatever the program kept of the table's sorted order, every
// position shows the record the sorted table holds there.

#include "store_fixture.h"

#include "conductor_db/table_creation.h"

#include <algorithm>

namespace zelvik::edit_test {
namespace {

const QString kTable = QStringLiteral("GLEICH");
constexpr int kShown = 6;

struct OtherChange {
    const char* name;
    const char* sql;
};

// Ten records "R01" to "R10" of one cross section, so that the names give the order.
constexpr const char* kTenRecords =
    "INSERT INTO GLEICH (Bezeichnung1, Bezeichnung2, Norm, Normjahr, Normmonat, Seilquerschnitt, "
    "conductor_type, conductor_shape) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
    "SELECT printf('R%02d', i), 'B', 'N', 2000, 1, 50, 1, 1 FROM n";

const OtherChange kChanges[] = {
    {"Insert", "INSERT INTO GLEICH (Bezeichnung1, Bezeichnung2, Norm, Normjahr, Normmonat, Seilquerschnitt, "
               "conductor_type, conductor_shape) VALUES ('R02B', 'B', 'N', 2000, 1, 50, 1, 1)"},
    {"Delete", "DELETE FROM GLEICH WHERE Bezeichnung1 = 'R03'"},
    {"Rename", "UPDATE GLEICH SET Bezeichnung1 = 'A09' WHERE Bezeichnung1 = 'R09'"},
};

void PrintTo(const OtherChange& change, std::ostream* out) { *out << change.name; }

class StaleOrder : public StoreTest, public ::testing::WithParamInterface<OtherChange> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        {
            db::Database database = db::Database::open(databasePath());
            conductor_db::createSeiltabelle(database, kTable);
        }
        executeRaw(kTenRecords);
        showRecord(kTable, 1, kShown);
        ASSERT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R07"));
    }

    void otherProgramChanges() const { executeRaw(GetParam().sql); }

    // The first designations in the table's sorted order, read as another
    // program would: every sort column but the name is the same in each record.
    std::vector<QString> sortedNames() const {
        std::vector<QString> names;
        for (const StoredRecord& record : records(kTable)) names.push_back(text(record, "Bezeichnung1"));
        std::sort(names.begin(), names.end());
        return names;
    }

    void storeANote() {
        box("Text17").setText(QStringLiteral("Notiz"));
        RecordedBoxes boxes;
        window().Befehl10.userClick();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::False) << "the edit was stored";
    }

    void expectTheSortedRecordAtTheBar() {
        const std::vector<QString> sorted = sortedNames();
        const int position = window().HScroll1.value();
        ASSERT_LT(position, static_cast<int>(sorted.size()));
        EXPECT_EQ(window().Bezeichnung1.caption(), sorted[static_cast<std::size_t>(position)]) << "at " << position;
    }

    // Steps to every position in turn, each from another one.
    void expectEveryStepShowsTheSortedRecord() {
        const std::vector<QString> sorted = sortedNames();
        forms::ScrollBar& bar = window().HScroll1;
        for (int position = 0; position < static_cast<int>(sorted.size()); ++position) {
            if (bar.value() == position) bar.userScroll(position == 0 ? 1 : 0);
            bar.userScroll(position);
            EXPECT_EQ(window().Bezeichnung1.caption(), sorted[static_cast<std::size_t>(position)]) << "at " << position;
        }
        EXPECT_EQ(window().Bezeichnung20(1).caption(), QString::number(sorted.size()));
    }
};

TEST_P(StaleOrder, BetweenTwoSteps) {
    otherProgramChanges();
    expectEveryStepShowsTheSortedRecord();
}

TEST_P(StaleOrder, BetweenAStepAndAStore) {
    startEdit(1);
    otherProgramChanges();
    storeANote();
    expectTheSortedRecordAtTheBar();
    expectEveryStepShowsTheSortedRecord();
}

TEST_P(StaleOrder, BetweenAStoreAndTheNextStep) {
    startEdit(1);
    storeANote();
    otherProgramChanges();
    expectEveryStepShowsTheSortedRecord();
}

INSTANTIATE_TEST_SUITE_P(OtherProgram, StaleOrder, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::edit_test
