#include "store_fixture.h"

#include "conductor_db/hand_over_support.h"
#include "support/message_box_script.h"

#include <QFileInfo>
#include <QTest>

// What a user types in the main window's boxes is what a modify stores and
// hands over: identificator 1 in upper case within Windows-1252 (identificator
// 2 and the standard as typed), a note with the line ends it had.
namespace zelvik::edit_test {
namespace {

using testing::MessageBoxScript;

class TypedTextStore : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        const QString folder = QFileInfo(databasePath()).absolutePath();
        core::state().Einseildatei_pfad = folder + QStringLiteral("/Einseil1.dat");
        core::state().INI_Datei = folder + QStringLiteral("/flb_8261.ini");
    }

    // The user empties the box and types the text, key by key, in its widget.
    static void typeInto(forms::TextBox& box, const QString& text) {
        forms::focusOnItsPage(box);
        QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box.widget(), Qt::Key_Delete);
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, box.widget(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
};

TEST_F(TypedTextStore, MicroStaysMicroInTheRecordTheHandOverFileAndTheSection) {
    showFullConductor();
    startEdit(1);
    typeInto(box("Text1"), QStringLiteral("µ-leiter"));
    typeInto(box("Text2"), QStringLiteral("ÿ-šœž"));
    typeInto(box("Text11"), QStringLiteral("µ-norm ß"));
    {
        RecordedBoxes boxes;
        window().Befehl10.userClick();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt.toStdString();
    }
    const StoredRecord record = recordNamed(kConductorTable, QStringLiteral("µ-LEITER"));
    EXPECT_EQ(text(record, "Bezeichnung2"), QStringLiteral("ÿ-šœž"));
    EXPECT_EQ(text(record, "Norm"), QStringLiteral("µ-norm ß"));
    ASSERT_EQ(window().Bezeichnung1.caption(), QStringLiteral("µ-LEITER")) << "the stored record is shown";

    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    {
        MessageBoxScript script;
        script.expect(QStringLiteral("The presently viewed conductor is saved\r\nfor hand over to other applications\r\n"
                                     "Do you want to close the application:\r\nSeil- und Stromschienen-Datenbank"),
                      dialogs::box::YesNo + dialogs::box::Exclamation, QStringLiteral("Hand over conductor"),
                      dialogs::box::AnswerNo);
        window().Befehl1.click();
    }
    const QByteArray handedOver = testing::fileBytes(core::state().Einseildatei_pfad);
    ASSERT_EQ(handedOver.size(), 714);
    EXPECT_EQ(handedOver.left(8), QByteArray("\xB5-LEITER"));
    EXPECT_EQ(handedOver.mid(50, 5), QByteArray("\xFF-\x9A\x9C\x9E"));
    EXPECT_EQ(handedOver.mid(100, 8), QByteArray("\xB5-norm \xDF"));
    const QStringList section = testing::sectionLines(core::state().INI_Datei, QStringLiteral("Seildaten"));
    EXPECT_TRUE(section.contains(QStringLiteral("Bezeichnung1=µ-LEITER")));
    EXPECT_TRUE(section.contains(QStringLiteral("Norm=µ-norm ß")));
    // The same bytes as in the hand-over file.
    const QByteArray settings = testing::fileBytes(core::state().INI_Datei);
    EXPECT_TRUE(settings.contains("\r\nBezeichnung1=\xB5-LEITER\r\n") || settings.contains("\nBezeichnung1=\xB5-LEITER\n"));
    EXPECT_TRUE(settings.contains("Bezeichnung2=\xFF-\x9A\x9C\x9E"));
}

// A note another program stored with bare LF line ends: one character typed
// where the user put the caret changes that character only.
TEST_F(TypedTextStore, ANoteKeepsItsLineEndsWhenTheUserTypesIntoIt) {
    executeRaw("UPDATE [LEITER A] SET Bemerkung = 'erste' || char(10) || 'zweite' || char(10) || 'dritte' "
               "WHERE Bezeichnung1 = '243-AL1/39-ST1A'");
    showFullConductor();
    startEdit(1);
    forms::TextBox& note = box("Text17");
    ASSERT_EQ(note.text(), QStringLiteral("erste\nzweite\ndritte"));
    forms::focusOnItsPage(note);
    QTest::keyClick(note.widget(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(note.widget(), Qt::Key_Down);
    QTest::keyClick(note.widget(), Qt::Key_End);
    QTest::keyClicks(note.widget(), QStringLiteral("s"));
    EXPECT_EQ(note.text(), QStringLiteral("erste\nzweites\ndritte"));
    EXPECT_EQ(note.selStart(), 13) << "behind the typed character";
    EXPECT_EQ(note.selLength(), 0);
    for (int key = 0; key < 3; ++key) QTest::keyClick(note.widget(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(note.selStart(), 13);
    EXPECT_EQ(note.selText(), QStringLiteral("\ndr"));

    RecordedBoxes boxes;
    window().Befehl10.userClick();
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(text(recordNamed(kConductorTable, QStringLiteral("243-AL1/39-ST1A")), "Bemerkung"),
              QStringLiteral("erste\nzweites\ndritte"));
}

}  // namespace
}  // namespace zelvik::edit_test
