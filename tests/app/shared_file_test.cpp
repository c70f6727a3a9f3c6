// Another program works on the same database file, through a connection of
// its own held open the whole time, between the moment the window showed a
// record and the moment the user's modify, deletion or data sheet of it runs,
// or in the last moment before the modify or deletion writes; or it holds the
// file while a display reads the next record.
// The action reaches the record the user saw and no other; where the file no
// longer holds that record as seen, nothing of the other program's is touched.

#include "editing/store_fixture.h"

#include "platform/db/before_own_write.h"
#include "platform/db/idle_handles.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "print/print_dialog.h"
#include "print/print_preview.h"
#include "support/database_file_layer.h"
#include "support/message_box_script.h"
#include "support/other_program.h"
#include "support/pdf_tools.h"
#include "support/scripted_modal_loop.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

namespace zelvik::edit_test {
namespace {

using testing::ExpectedBox;
using testing::MessageBoxScript;

class OtherProgram : public testing::OtherProgram {
public:
    using testing::OtherProgram::OtherProgram;

    // Every record of the table in row id order, each column as its storage
    // class and exact content.
    struct Row {
        std::int64_t rowId = 0;
        std::map<QString, QString> cells;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows() const {
        std::vector<Row> result;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle(), "SELECT rowid, * FROM ZEHN ORDER BY rowid", -1, &statement, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row{sqlite3_column_int64(statement, 0), {}};
            for (int column = 1; column < sqlite3_column_count(statement); ++column)
                row.cells[QString::fromUtf8(sqlite3_column_name(statement, column))] = exactly(statement, column);
            result.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return result;
    }

    // The first designations in the table's sorted order (every record's
    // cross section differs, or its name decides).
    QStringList sortedNames() const {
        QStringList names;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle(), "SELECT Bezeichnung1 FROM ZEHN ORDER BY Seilquerschnitt, Bezeichnung1", -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return names;
    }

private:
    static QString exactly(sqlite3_stmt* statement, int column) {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return QStringLiteral("null");
        case SQLITE_INTEGER: return QStringLiteral("integer %1").arg(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(statement, column);
            return QStringLiteral("real ") + QByteArray(reinterpret_cast<const char*>(&number), sizeof number).toHex();
        }
        case SQLITE_BLOB:
            return QStringLiteral("blob ") +
                   QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                              sqlite3_column_bytes(statement, column))
                       .toHex();
        default:
            return QStringLiteral("text ") +
                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        }
    }
};

using Row = OtherProgram::Row;

QString nameOf(const Row& row) { return row.cells.at(QStringLiteral("Bezeichnung1")).mid(5); }

std::size_t indexOf(const std::vector<Row>& rows, const QString& name) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return nameOf(row) == name; });
    return static_cast<std::size_t>(found - rows.begin());
}

enum class Fate { Found, Changed, Removed };

struct Interference {
    const char* name;
    const char* sql;  // nullptr: no other program writes
    const char* seen;
    int position;  // of the seen record when the window showed it
    Fate fate;
};

void PrintTo(const Interference& interference, std::ostream* out) { *out << interference.name; }

// Ten records "R01" to "R10" (row ids 1 to 10), cross sections 10 to 100.
const Interference kInterferences[] = {
    {"NoOtherWrite", nullptr, "R04", 3, Fate::Found},
    {"InsertsBefore",
     "INSERT INTO ZEHN (Bezeichnung1, Bezeichnung2, Norm, Normjahr, Normmonat, Seilquerschnitt, conductor_type, "
     "conductor_shape) VALUES ('R00', 'B', 'N', 2000, 1, 5, 1, 1)",
     "R04", 3, Fate::Found},
    {"DeletesTheFirst", "DELETE FROM ZEHN WHERE Bezeichnung1 = 'R01'", "R04", 3, Fate::Found},
    // The first record moves to the end: every position from 0 to 8 names another record.
    {"ChangesTheSortColumnOfAnother", "UPDATE ZEHN SET Seilquerschnitt = 1000 WHERE Bezeichnung1 = 'R01'", "R04", 3,
     Fate::Found},
    // The compaction renumbers: row id 4 now holds "R05", "R04" has 3.
    {"CompactsAfterDeletingAnEarlierRecord", "DELETE FROM ZEHN WHERE Bezeichnung1 = 'R01'; VACUUM", "R04", 3,
     Fate::Found},
    // "R11" takes the row id 10 and the position 9 that "R10" had.
    {"DeletesTheLastAndAddsOneThatTakesItsRowId",
     "DELETE FROM ZEHN WHERE Bezeichnung1 = 'R10'; "
     "INSERT INTO ZEHN (Bezeichnung1, Bezeichnung2, Norm, Normjahr, Normmonat, Seilquerschnitt, conductor_type, "
     "conductor_shape) VALUES ('R11', 'B', 'N', 2000, 1, 110, 1, 1)",
     "R10", 9, Fate::Changed},
    {"ChangesTheRecord", "UPDATE ZEHN SET Bemerkung = 'fremd' WHERE Bezeichnung1 = 'R04'", "R04", 3, Fate::Changed},
    {"RenamesTheRecord", "UPDATE ZEHN SET Bezeichnung1 = 'R04X' WHERE Bezeichnung1 = 'R04'", "R04", 3,
     Fate::Changed},
    {"DeletesTheRecord", "DELETE FROM ZEHN WHERE Bezeichnung1 = 'R04'", "R04", 3, Fate::Removed},
};

// A box that tells what happened instead, with its OK button.
ExpectedBox notice(const QString& text, const char* title) {
    return {text, dialogs::box::Ok + dialogs::box::Exclamation, QString::fromUtf8(title), dialogs::box::AnswerOk};
}

ExpectedBox storedAsNew(Fate fate) {
    const QString first = fate == Fate::Changed ? QStringLiteral("geändert.\r\n")
                                                : QStringLiteral("aus der Seildatenbank entfernt.\r\n");
    return notice(QStringLiteral("Das Seil wurde inzwischen von einem anderen Programm\r\n") + first +
                      QStringLiteral("Ihre Änderungen wurden als neues Seil gespeichert !\r\n"),
                  "Ändern");
}

ExpectedBox deleteQuestion() {
    return {QStringLiteral("Wollen Sie wirklich das aktuell angezeigte Seil\n\raus der Seildatenbank entfernen ?"),
            dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault,
            QStringLiteral("Seil entfernen"), dialogs::box::AnswerYes};
}

ExpectedBox nothingDeleted() {
    return notice(QStringLiteral("Das Seil wurde inzwischen von einem anderen Programm\r\n"
                                 "geändert oder aus der Seildatenbank entfernt.\r\n"
                                 "Es wurde kein Seil entfernt !\r\n"),
                  "Seil entfernen");
}

// The input check's box for the norm's year, whose box holds no number.
ExpectedBox notANumber() {
    return {QStringLiteral("Geben Sie bitte einen gültigen Wert für\n\r      gültig von (Jahr):\n\roder das Zeichen\n\r"
                           "          -      \n\rin das Eingabefeld ein !\n\r"),
            dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Fehlerhafte Eingabe"), dialogs::box::AnswerOk};
}

ExpectedBox nothingPrinted() {
    return notice(QStringLiteral("Das angezeigte Seil wurde inzwischen von einem anderen Programm\r\n"
                                 "geändert oder aus der Seildatenbank entfernt.\r\n"
                                 "Es wurde nichts gedruckt !\r\n"),
                  "Drucken");
}

class SharedFile : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        makeTenRecords();
        core::ProgramState& s = core::state();
        s.Vollbild_Option = 2;
        s.Datenordner = folder_.path();
        s.Sprache_Ausdruck = kGerman;
        s.Firmenlogo_Option = 2;
        printing::routeJobs(printing::JobRoute::PdfFiles, folder_.filePath(QStringLiteral("sheet.pdf")));
        printing::takeFinishedJobs();
        other_.emplace(databasePath());
    }
    void TearDown() override {
        other_.reset();
        printing::routeJobs(printing::JobRoute::Discard);
        StoreTest::TearDown();
    }

    const OtherProgram& other() const { return *other_; }

    // The print button, the print dialog's print button, and in the preview
    // (if the settings open it) `inPreview` before Back.
    static void printTheDataSheet(const std::function<void(Form10b&)>& inPreview = {}) {
        testing::ScriptedModalLoop loop;
        loop.whileOpen = [&](forms::Form& form) {
            if (auto* preview = dynamic_cast<Form10b*>(&form)) {
                if (inPreview) inPreview(*preview);
                if (preview->isLoaded()) preview->mback.userChoose();
            } else {
                dynamic_cast<Form7&>(form).Command1.userClick();
            }
        };
        form1().Befehl6.userClick();
    }

    // The record names on the pages of the jobs printed since the last call.
    static std::vector<QStringList> printedNames() {
        static const QRegularExpression name(QStringLiteral("^R\\d\\dX?$"));
        std::vector<QStringList> jobs;
        for (const printing::FinishedJob& job : printing::takeFinishedJobs()) {
            QStringList names;
            for (const testing::PdfPage& page : testing::readPdfWords(job.file))
                for (const testing::PdfWord& word : page.words)
                    if (name.match(word.text).hasMatch()) names << word.text;
            jobs.push_back(names);
        }
        return jobs;
    }

private:
    QTemporaryDir folder_;
    std::optional<OtherProgram> other_;
};

class SharedFileCase : public SharedFile, public ::testing::WithParamInterface<Interference> {
protected:
    void SetUp() override {
        SharedFile::SetUp();
        showRecord(kTenTable, 1, GetParam().position);
        ASSERT_EQ(window().Bezeichnung1.caption(), seen());
    }

    static QString seen() { return QString::fromLatin1(GetParam().seen); }
    static bool found() { return GetParam().fate == Fate::Found; }
    void otherProgramWrites() const {
        if (GetParam().sql != nullptr) other().execute(GetParam().sql);
    }
};

// When the other program writes: before the user's action starts, or in the
// last moment before this program's write, after it found the record.
enum class Moment { BeforeTheAction, RightBeforeTheWrite };

void PrintTo(Moment moment, std::ostream* out) {
    *out << (moment == Moment::BeforeTheAction ? "BeforeTheAction" : "RightBeforeTheWrite");
}

class SharedFileWrite : public SharedFile,
                        public ::testing::WithParamInterface<std::tuple<Interference, Moment>> {
protected:
    void SetUp() override {
        SharedFile::SetUp();
        showRecord(kTenTable, 1, interference().position);
        ASSERT_EQ(window().Bezeichnung1.caption(), seen());
    }

    static const Interference& interference() { return std::get<0>(GetParam()); }
    static QString seen() { return QString::fromLatin1(interference().seen); }
    static bool found() { return interference().fate == Fate::Found; }

    // The other program writes now, or once, right before this program's next write.
    void otherProgramWrites() {
        if (std::get<1>(GetParam()) == Moment::BeforeTheAction) return write();
        atTheWrite_.emplace([this] {
            if (!left_) write();
        });
    }
    // The records as the other program left them.
    const std::vector<Row>& left() const {
        EXPECT_TRUE(left_) << "the other program did not write";
        static const std::vector<Row> none;
        return left_ ? *left_ : none;
    }

private:
    void write() {
        if (interference().sql != nullptr) other().execute(interference().sql);
        left_ = other().rows();
    }

    std::optional<std::vector<Row>> left_;
    std::optional<db::ScopedBeforeOwnWrite> atTheWrite_;
};

TEST_P(SharedFileWrite, AModifyWritesTheRecordTheUserSawOrAddsItsVersionBesideTheOthers) {
    startEdit(1);
    box("Text17").setText(QStringLiteral("vom Benutzer"));
    otherProgramWrites();
    {
        MessageBoxScript script;
        if (!found()) script.expect(storedAsNew(interference().fate));
        window().Befehl10.userClick();
    }
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::False);
    const std::vector<Row>& before = left();
    const std::vector<Row> after = other().rows();

    // Found: stored into the record in place. Otherwise added after the others.
    const std::size_t users = found() ? indexOf(before, seen()) : before.size();
    ASSERT_EQ(after.size(), found() ? before.size() : before.size() + 1);
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (index != users) {
            EXPECT_EQ(after[index], before[index]) << "another record was written: " << index;
            continue;
        }
        EXPECT_EQ(nameOf(after[index]), seen());
        EXPECT_EQ(after[index].cells.at(QStringLiteral("Bemerkung")), QStringLiteral("text vom Benutzer"));
        if (found()) {
            EXPECT_EQ(after[index].rowId, before[index].rowId);
        }
    }
}

TEST_P(SharedFileWrite, ADeletionRemovesTheRecordTheUserSawOrNothing) {
    otherProgramWrites();
    {
        MessageBoxScript script;
        script.expect(deleteQuestion());
        if (!found()) script.expect(nothingDeleted());
        window().Befehl2.userClick();
    }
    std::vector<Row> expected = left();
    if (found()) expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(indexOf(expected, seen())));
    EXPECT_EQ(other().rows(), expected);
    EXPECT_EQ(window().Bezeichnung20(1).caption(), QString::number(expected.size()));
    const QStringList sorted = other().sortedNames();
    EXPECT_EQ(window().Bezeichnung1.caption(), sorted.value(window().HScroll1.value()))
        << "the window shows the record at the bar";
}

INSTANTIATE_TEST_SUITE_P(Interferences, SharedFileWrite,
                         ::testing::Combine(::testing::ValuesIn(kInterferences),
                                            ::testing::Values(Moment::BeforeTheAction, Moment::RightBeforeTheWrite)),
                         [](const auto& info) {
                             std::stringstream name;
                             name << std::get<0>(info.param).name;
                             PrintTo(std::get<1>(info.param), &name);
                             return name.str();
                         });

TEST_P(SharedFileCase, TheDataSheetPrintedAtOnceIsTheRecordTheUserSawOrNone) {
    core::state().Druckvorschau_Option = 2;
    otherProgramWrites();
    const std::vector<Row> before = other().rows();
    {
        MessageBoxScript script;
        if (!found()) script.expect(nothingPrinted());
        printTheDataSheet();
    }
    const std::vector<QStringList> jobs = printedNames();
    if (found()) {
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0], QStringList{seen()});
    } else {
        EXPECT_TRUE(jobs.empty()) << "nothing is printed";
    }
    EXPECT_EQ(other().rows(), before);
}

// The preview showed the record; the other program writes before the user prints from it.
TEST_P(SharedFileCase, TheDataSheetPrintedFromThePreviewIsTheRecordTheUserSawOrNone) {
    core::state().Druckvorschau_Option = 1;
    MessageBoxScript script;
    printTheDataSheet([&](Form10b& preview) {
        EXPECT_TRUE(preview.Picture3.hasDrawing());
        otherProgramWrites();
        if (!found()) script.expect(nothingPrinted());
        preview.mPrint.userChoose();
    });
    const std::vector<QStringList> jobs = printedNames();
    if (found()) {
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0], QStringList{seen()});
    } else {
        EXPECT_TRUE(jobs.empty()) << "nothing is printed";
    }
}

INSTANTIATE_TEST_SUITE_P(Interferences, SharedFileCase, ::testing::ValuesIn(kInterferences),
                         [](const ::testing::TestParamInfo<Interference>& info) { return std::string(info.param.name); });

// The compaction case above tests the identity only where it renumbers.
TEST_F(SharedFile, TheCompactionRenumbersTheRecords) {
    other().execute("DELETE FROM ZEHN WHERE Bezeichnung1 = 'R01'; VACUUM");
    const std::vector<Row> rows = other().rows();
    EXPECT_EQ(rows[indexOf(rows, QStringLiteral("R04"))].rowId, 3);
}

class SharedFileInEnglish : public SharedFile {
protected:
    void SetUp() override {
        SharedFile::SetUp();
        core::state().Sprache_Benutzeroberflaeche = kEnglish;
        showRecord(kTenTable, 1, 3);
    }
    void otherProgramChangesTheShownRecord() const {
        other().execute("UPDATE ZEHN SET Bemerkung = 'fremd' WHERE Bezeichnung1 = 'R04'");
    }
};

struct EnglishModify {
    const char* name;
    const char* sql;
    const char* firstLines;
    std::size_t recordsAfter;
};

const EnglishModify kEnglishModifies[] = {
    {"Removed", "DELETE FROM ZEHN WHERE Bezeichnung1 = 'R04'",
     "The conductor has been removed from the conductor database\r\nby another application in the meantime.\r\n", 10},
    {"Changed", "UPDATE ZEHN SET Bemerkung = 'fremd' WHERE Bezeichnung1 = 'R04'",
     "The conductor has been changed\r\nby another application in the meantime.\r\n", 11},
};

class EnglishModifyOf : public SharedFileInEnglish, public ::testing::WithParamInterface<EnglishModify> {};

TEST_P(EnglishModifyOf, ARecordAnotherProgramWroteSaysSo) {
    startEdit(1);
    other().execute(GetParam().sql);
    MessageBoxScript script;
    script.expect(notice(QString::fromUtf8(GetParam().firstLines) +
                             QStringLiteral("Your changes have been saved as a new conductor !\r\n"),
                         "Modify conductor data"));
    window().Befehl10.userClick();
    EXPECT_EQ(records(kTenTable).size(), GetParam().recordsAfter);
}

INSTANTIATE_TEST_SUITE_P(Records, EnglishModifyOf, ::testing::ValuesIn(kEnglishModifies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedFileInEnglish, ADeletionOfAChangedRecord) {
    otherProgramChangesTheShownRecord();
    MessageBoxScript script;
    script.expect(QStringLiteral("Do you want to delete the presently viewed\n\rconductor from the conductor database ?"),
                  dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault,
                  QStringLiteral("Delete conductor"), dialogs::box::AnswerYes);
    script.expect(notice(QStringLiteral("The conductor has been changed or removed from the conductor database\r\n"
                                        "by another application in the meantime.\r\n"
                                        "No conductor has been deleted !\r\n"),
                         "Delete conductor"));
    window().Befehl2.userClick();
    EXPECT_EQ(records(kTenTable).size(), 10u);
}

TEST_F(SharedFileInEnglish, TheDataSheetOfAChangedRecord) {
    core::state().Druckvorschau_Option = 2;
    otherProgramChangesTheShownRecord();
    MessageBoxScript script;
    script.expect(notice(QStringLiteral("The presently viewed conductor has been changed or removed\r\n"
                                        "by another application in the meantime.\r\n"
                                        "Nothing has been printed !\r\n"),
                         "Print"));
    printTheDataSheet();
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

// Another program or an import left a BLOB in a column of the shown record;
// nobody writes while the user acts on it.
struct BlobCell {
    const char* name;
    const char* sql;
    const char* column;
    bool boxShowsANumber;  // a number column's box shows no number: the input check refuses it
};

void PrintTo(const BlobCell& cell, std::ostream* out) { *out << cell.name; }

const BlobCell kBlobCells[] = {
    {"InATextColumn", "UPDATE ZEHN SET Norm = x'4E4F524D' WHERE Bezeichnung1 = 'R04'", "Norm", true},
    {"InANumberColumn", "UPDATE ZEHN SET Normjahr = x'4A414852' WHERE Bezeichnung1 = 'R04'", "Normjahr", false},
    {"InTheNote", "UPDATE ZEHN SET Bemerkung = x'4E4F5449' WHERE Bezeichnung1 = 'R04'", "Bemerkung", true},
};

class SharedFileBlob : public SharedFile, public ::testing::WithParamInterface<BlobCell> {
protected:
    void SetUp() override {
        SharedFile::SetUp();
        other().execute(GetParam().sql);
        before_ = other().rows();
        ASSERT_TRUE(before_[3].cells.at(QString::fromLatin1(GetParam().column)).startsWith(QStringLiteral("blob ")));
        showRecord(kTenTable, 1, 3);
        ASSERT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R04"));
    }

    std::vector<Row> before_;
};

TEST_P(SharedFileBlob, TheDataSheetPrintsTheRecord) {
    core::state().Druckvorschau_Option = 2;
    {
        MessageBoxScript script;
        printTheDataSheet();
    }
    EXPECT_EQ(printedNames(), std::vector<QStringList>{QStringList{QStringLiteral("R04")}});
}

TEST_P(SharedFileBlob, TheDeletionDeletesTheRecordAndNoOther) {
    {
        MessageBoxScript script;
        script.expect(deleteQuestion());
        window().Befehl2.userClick();
    }
    std::vector<Row> expected = before_;
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(other().rows(), expected);
}

TEST_P(SharedFileBlob, AModifyOfTheNoteStoresTheRecordInPlaceOrTheInputCheckRefusesIt) {
    startEdit(1);
    box("Text17").setText(QStringLiteral("vom Benutzer"));
    {
        MessageBoxScript script;
        if (!GetParam().boxShowsANumber) script.expect(notANumber());
        window().Befehl10.userClick();
    }
    const std::vector<Row> after = other().rows();
    if (!GetParam().boxShowsANumber) {
        EXPECT_EQ(after, before_) << "nothing is stored";
        EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::True);
        return;
    }
    ASSERT_EQ(after.size(), before_.size());
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (index == 3) continue;
        EXPECT_EQ(after[index], before_[index]) << "another record was written: " << index;
    }
    EXPECT_EQ(after[3].rowId, before_[3].rowId);
    EXPECT_EQ(nameOf(after[3]), QStringLiteral("R04"));
    EXPECT_EQ(after[3].cells.at(QStringLiteral("Bemerkung")), QStringLiteral("text vom Benutzer"));
}

INSTANTIATE_TEST_SUITE_P(Columns, SharedFileBlob, ::testing::ValuesIn(kBlobCells),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the file beyond the wait exactly while the display
// reads the record at the bar's new position: the bar, the position and the
// counter are set already, the labels still show the record before.
class BusyWhileTheRecordIsRead : public testing::DatabaseFileObserver {
public:
    explicit BusyWhileTheRecordIsRead(int position) : position_(position) {}
    bool refused() const { return refused_; }

private:
    int lock(int level) override {
        const bool reading = level == SQLITE_LOCK_SHARED && core::state().Datensatzposition == position_ &&
                             form1().Bezeichnung20(0).caption() == QString::number(position_ + 1);
        refused_ = refused_ || reading;
        return reading ? SQLITE_BUSY : SQLITE_OK;
    }

    int position_;
    bool refused_ = false;
};

QString fileInUseWhileShowing() {
    return QStringLiteral("Error 3045 in MODUL01.S10_anzeige_seilx_access\r\n"
                          "Datei / Dateiname wird in anderer Sitzung bereits verwendet.\r\n"
                          "Bitte beenden Sie zunächst diese Sitzung ! \r\n");
}

// The record at position 6 holds a conductor type that is no number: its
// display ends part-way, with the labels' header of it and the rows of "R04".
ExpectedBox typeIsNoNumber() {
    return {QStringLiteral("Error 13 in MODUL01.S11_einlesen_seildaten_access\r\n"
                           "Fehler 13 bei Zeile 12 aufgetreten.\r\nBitte Programm schließen und neu starten\r\n"
                           "Tritt dieser Fehler häufig auf\r\nsetzen Sie sich bitte mit dem Entwickler\r\n"
                           "unter www.zelvik-software.example in Verbindung\r\n"),
            dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Unbehandelter Fehler"), dialogs::box::AnswerOk};
}

enum class Command { Modify, ModifyAndAdd, Delete, Print };
enum class Failure { BeforeTheRecordIsRead, PartWayThroughTheLabels };

struct FailedDisplay {
    const char* name;
    Command command;
    Failure failure;
};

void PrintTo(const FailedDisplay& failed, std::ostream* out) { *out << failed.name; }

const FailedDisplay kFailedDisplays[] = {
    {"ModifyAfterABusyRead", Command::Modify, Failure::BeforeTheRecordIsRead},
    {"ModifyAndAddAfterABusyRead", Command::ModifyAndAdd, Failure::BeforeTheRecordIsRead},
    {"DeleteAfterABusyRead", Command::Delete, Failure::BeforeTheRecordIsRead},
    {"PrintAfterABusyRead", Command::Print, Failure::BeforeTheRecordIsRead},
    {"ModifyAfterLabelsPartWay", Command::Modify, Failure::PartWayThroughTheLabels},
    {"ModifyAndAddAfterLabelsPartWay", Command::ModifyAndAdd, Failure::PartWayThroughTheLabels},
    {"DeleteAfterLabelsPartWay", Command::Delete, Failure::PartWayThroughTheLabels},
    {"PrintAfterLabelsPartWay", Command::Print, Failure::PartWayThroughTheLabels},
};

constexpr int kShownPosition = 3;   // "R04"
constexpr int kFailedPosition = 6;  // "R07"

class SharedFileFailedDisplay : public SharedFile, public ::testing::WithParamInterface<FailedDisplay> {
protected:
    void SetUp() override {
        SharedFile::SetUp();
        // Only the record at the bar's new position has a core resistivity:
        // filled from it, the added record would carry it.
        other().execute("UPDATE ZEHN SET DC_Resist_traeger = 0.0287 WHERE Bezeichnung1 = 'R07'");
        if (partWay()) other().execute("UPDATE ZEHN SET conductor_type = 'zwei' WHERE Bezeichnung1 = 'R07'");
        core::state().Druckvorschau_Option = 2;
        showRecord(kTenTable, 1, kShownPosition);
        ASSERT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R04"));
        before_ = other().rows();
        MessageBoxScript script;
        if (partWay()) {
            script.expect(typeIsNoNumber());
        } else {
            // Handles kept from before would pass the file layer by.
            db::detail::idle_handles::closeAll();
            layer_.emplace(busy_);
            script.expect(ExpectedBox{fileInUseWhileShowing()});
        }
        window().HScroll1.userScroll(kFailedPosition);
    }
    void TearDown() override {
        layer_.reset();
        db::detail::idle_handles::closeAll();
        SharedFile::TearDown();
    }

    static bool partWay() { return GetParam().failure == Failure::PartWayThroughTheLabels; }

    // The command on what the labels show, with the boxes it shows then.
    void runCommand() {
        MessageBoxScript script;
        switch (GetParam().command) {
        case Command::Modify:
        case Command::ModifyAndAdd:
            startEdit(GetParam().command == Command::Modify ? 1 : 2);
            box("Text17").setText(QStringLiteral("vom Benutzer"));
            if (partWay()) script.expect(storedAsNew(Fate::Changed));
            // The added record sorts before "R07", which the bar's step past it then shows, twice.
            if (partWay() && GetParam().command == Command::ModifyAndAdd)
                script.expect(typeIsNoNumber()).expect(typeIsNoNumber());
            return window().Befehl10.userClick();
        case Command::Delete:
            script.expect(deleteQuestion());
            // Nothing deleted: the bar's record is shown anew, and ends part-way again.
            if (partWay()) script.expect(nothingDeleted()).expect(typeIsNoNumber());
            return window().Befehl2.userClick();
        case Command::Print:
            if (partWay()) script.expect(nothingPrinted());
            return printTheDataSheet();
        }
    }

    BusyWhileTheRecordIsRead busy_{kFailedPosition};
    std::optional<testing::ObservedDatabaseFiles> layer_;
    std::vector<Row> before_;
};

TEST_P(SharedFileFailedDisplay, TheBarAndTheCounterShowTheLabelsRecord) {
    if (partWay()) {
        EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R07")) << "the header is the new record's";
        EXPECT_EQ(window().HScroll1.value(), kFailedPosition);
        return;
    }
    EXPECT_TRUE(busy_.refused()) << "the record's read was not held up";
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R04"));
    EXPECT_EQ(window().HScroll1.value(), kShownPosition);
    EXPECT_EQ(core::state().Datensatzposition, kShownPosition);
    EXPECT_EQ(window().Bezeichnung20(0).caption(), QStringLiteral("4"));
    EXPECT_EQ(window().Bezeichnung20(1).caption(), QStringLiteral("10"));
    EXPECT_EQ(core::state().Blaettern_aktiv, core::flag::True);
}

// After a busy read the command acts on "R04", the labels' record; after a
// display part-way on neither: every record keeps every byte, and a stored
// version is added beside them.
TEST_P(SharedFileFailedDisplay, TheCommandTouchesOnlyTheLabelsRecord) {
    runCommand();
    const std::vector<Row> after = other().rows();
    std::vector<Row> kept = after;
    const Command command = GetParam().command;
    const bool adds = command == Command::ModifyAndAdd || (command == Command::Modify && partWay());
    if (adds) {
        ASSERT_EQ(after.size(), before_.size() + 1);
        kept.pop_back();
        const Row& added = after.back();
        EXPECT_EQ(added.cells.at(QStringLiteral("Bemerkung")), QStringLiteral("text vom Benutzer"));
        const QString resistivity = QStringLiteral("DC_Resist_traeger");
        EXPECT_NE(added.cells.at(resistivity), before_[indexOf(before_, QStringLiteral("R07"))].cells.at(resistivity))
            << "the core resistivity of the record at the bar";
        if (!partWay()) {
            EXPECT_EQ(nameOf(added), QStringLiteral("R04"));
        }
    }
    std::vector<Row> expected = before_;
    if (!partWay() && command == Command::Delete)
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(indexOf(expected, QStringLiteral("R04"))));
    if (!partWay() && command == Command::Modify) {
        const std::size_t r04 = indexOf(kept, QStringLiteral("R04"));
        EXPECT_EQ(kept[r04].cells.at(QStringLiteral("Bemerkung")), QStringLiteral("text vom Benutzer"));
        kept[r04] = expected[r04];
    }
    EXPECT_EQ(kept, expected);
    if (command != Command::Print) return;
    const std::vector<QStringList> jobs = printedNames();
    if (partWay()) {
        EXPECT_TRUE(jobs.empty()) << "nothing is printed";
    } else {
        EXPECT_EQ(jobs, std::vector<QStringList>{QStringList{QStringLiteral("R04")}});
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, SharedFileFailedDisplay, ::testing::ValuesIn(kFailedDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::edit_test
