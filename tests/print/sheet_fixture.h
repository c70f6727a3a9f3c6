#pragma once

// A database of known records, the main window showing one of them, and the
// data sheet drawn onto a recording surface or the printer.

#include "conductor_db/browse_fixture.h"
#include "conductor_db/record_browsing.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_registry.h"
#include "print/data_sheet_drawing.h"
#include "print/print_state.h"
#include "support/fake_system.h"
#include "support/message_box_script.h"
#include "support/recording_surface.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace zelvik::print_test {

using browse_test::Record;

// One text the recording surface drew: where its line is centred.
struct DrawnText {
    double x;
    double centreY;
    QString text;
    QString font;  // "Arial 10 bold"
};

inline std::vector<DrawnText> drawnTexts(const QStringList& calls) {
    static const QRegularExpression pattern(QStringLiteral("^text (\\S+) (\\S+) \"(.*)\" (\\S+) (\\S+)(.*)$"));
    std::vector<DrawnText> texts;
    for (const QString& call : calls) {
        const QRegularExpressionMatch match = pattern.match(call);
        if (!match.hasMatch()) continue;
        const double size = match.captured(5).toDouble();
        texts.push_back({match.captured(1).toDouble(), match.captured(2).toDouble() + size * 10.0, match.captured(3),
                         match.captured(4) + QLatin1Char(' ') + match.captured(5) + match.captured(6)});
    }
    return texts;
}

class SheetTest : public browse_test::BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        discardJobs();
        system.clock = QDateTime(QDate(2026, 3, 7), QTime(10, 15));
        system.localeTexts[system::locale_info::DateSeparator] = QStringLiteral(".");
        core::ProgramState& s = core::state();
        s.Sprache_Ausdruck = browse_test::kGerman;
        s.Firmenlogo_Option = 2;
        s.Firmenadresse_Zeile1 = QStringLiteral("Leitungsbau Nord GmbH ");
        s.Firmenadresse_Zeile2 = QStringLiteral("Am Mast 7 ");
        s.Firmenadresse_Zeile3 = QStringLiteral("24103 Kiel ");
        s.Anzeigequelle = 0;
    }
    void TearDown() override {
        discardJobs();
        BrowseTest::TearDown();
    }

    // The program's reset keeps the route: a test that prints to files sets its own.
    static void discardJobs() { printing::routeJobs(printing::JobRoute::Discard); }

    // The main window shows the record at the position of the table's fixed order.
    static void showRecord(const QString& table, int position, std::int16_t tabellenart = 1) {
        core::state().Tabellenart = tabellenart;
        core::state().aktuelle_Tabelle = table;
        conductor_db::S10_anzeige_seil1_access();
        form1().HScroll1.setValue(position);
    }

    // A table of one record (its name made from `name`), shown in the main window.
    void showOnlyRecord(const Record& record, std::int16_t tabellenart = 1, const QString& name = QStringLiteral("EINZEL")) {
        const QString table = tabellenart == 2 ? QStringLiteral("TBB: ") + name : name;
        {
            db::Database database = db::Database::open(databasePath());
            conductor_db::createSeiltabelle(database, table);
            browse_test::addRecords(database, table, {record});
        }
        showRecord(table, 0, tabellenart);
    }

    QStringList recordedSheet() {
        testing::RecordingSurface surface;
        print::Datenblatt_zeichnen(surface);
        return surface.calls();
    }

    // The last text drawn with its left edge at x and centred on y, if any
    // (the values come after the labels).
    static std::optional<DrawnText> drawnAt(const QStringList& calls, int x, int y) {
        std::optional<DrawnText> found;
        for (const DrawnText& text : drawnTexts(calls))
            if (text.x == x && text.centreY == y) found = text;
        return found;
    }
    std::optional<QString> textAt(int x, int y) {
        const std::optional<DrawnText> drawn = drawnAt(recordedSheet(), x, y);
        return drawn ? std::optional<QString>(drawn->text) : std::nullopt;
    }

    testing::FakeSystem system;
};

}  // namespace zelvik::print_test
