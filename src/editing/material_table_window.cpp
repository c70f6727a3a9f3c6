#include "editing/material_table_window.h"

#include "core/form_centring.h"
#include "core/program_state.h"
#include "editing/material_data.h"
#include "main_window/form1.h"
#include "platform/dialogs/message_box.h"

#include <QStringList>

#include <array>
#include <vector>

namespace zelvik {

namespace {

using editing::MaterialColour;
using editing::MaterialRow;
namespace mode = editing::material_mode;

constexpr int kMargin = 120;
constexpr int kOptionWidth = 360;
constexpr int kNameWidth = 3700;
constexpr int kValueWidth = 1350;
constexpr int kHeadingHeight = 1050;
constexpr int kUnitHeight = 300;
constexpr int kLineHeight = 285;
constexpr int kOptionInset = 60;
constexpr int kOptionSize = 225;
constexpr int kGridColumns = 2 + editing::kMaterialValueColumns;
constexpr int kFirstNote = 200;
constexpr int kPanelGap = 120;
constexpr int kButtonWidth = 1500;
constexpr int kButtonHeight = 375;
constexpr int kClientWidth = 2 * kMargin + kOptionWidth + kNameWidth + editing::kMaterialValueColumns * kValueWidth;

// Offset from the main window's corner in window mode.
constexpr int kOffsetLeft = 2000;
constexpr int kOffsetTop = 750;

constexpr forms::Colour kCoreBlue = 0xC00000;  // RGB (0, 0, 192)

struct NoteRow {
    forms::Bounds bounds;  // inside the panel
    const char* german;
    const char* english;
};

constexpr NoteRow kNotes[] = {
    {{60, 60, 5000, 255}, "Schwarz = Leitermaterial", "black = conductor material"},
    {{60, 315, 5000, 255}, "Blau = Träger-Material", "blue = core material"},
    {{60, 630, 12000, 450},
     "Die aufgeführten Materialdaten wurden der Cigre Technical Brochue 601 / Dez.2014 Seite 48 Tabelle 6 "
     "entnommen. Fehlende Werte wurden - sofern in sicherer Bandbreite bekannt - ergänzt. ",
     "These material data were taken from the Cigre Technical Brochue 601 / Dec. 2014 page 48 table 6. "
     "Missing values have been added ( if known within a safe range)."},
    {{60, 1110, 12000, 450},
     "Daten des Trägermaterials von Verbundleitern sind primär für die Berechnung der transienten "
     "Stromstärken von Bedeutung, die Daten werden zur Berechnung der Wärmekapazität benötigt.",
     "Data on core material of composite conductors are primarily important for transient current "
     "calculations, the data are required for calculating the heat capacit of the conductor."},
    {{60, 1590, 12000, 255},
     "Es sind dies: Materialdichte / spez. Wäremkapazität / T-Koeffizient Wärmekapazität",
     "These are: material density / specific heat capacity / temperature-coeffizient heat capacity"},
};
constexpr int kPanelHeight = 1905;

struct WindowTexts {
    const char* caption;
    const char* takeOver;
    const char* cancel;
};

constexpr WindowTexts kGermanTexts{"Materialtabelle", "Übernehmen", "Abbrechen"};
constexpr WindowTexts kEnglishTexts{"Material table", "Hand over", "Cancel"};

// The boxes of the main window that take the six values, by mode.
using BoxMember = forms::TextBox Form1::*;
constexpr std::array<BoxMember, editing::kMaterialValueColumns> kConductorBoxes{
    &Form1::Text60, &Form1::Text61, &Form1::Text78, &Form1::Text79, &Form1::Text80, &Form1::Text81};
constexpr std::array<BoxMember, editing::kMaterialValueColumns> kCoreBoxes{
    &Form1::Text82, &Form1::Text83, &Form1::Text84, &Form1::Text85, &Form1::Text86, &Form1::Text87};

struct Message {
    std::vector<const char*> german;
    std::vector<const char*> english;
};

const Message kViewOnly{
    {"Sie befinden sich im Modus Seilanzeige und können hier keine Änderungen", "an Seildaten vornehmen.",
     "Bitte wechseln Sie im Hauptfenster mit der entsprechenden Schaltfläche zunächst",
     "auf den passwortgeschützten Ändern- oder Hinzufüge-Modus.",
     "Öffnen Sie danach das Materialauswahl-Fenster erneut.", "", "Das Materialauswahl-Fenster können Sie zunächst",
     "mit der Zurück - Schaltfläche verlassen."},
    {"You are presently in the conductor-view-modus", "and not allowed to modify conductor data.",
     "Please change in the main window to the modus", "<Modify> or <Add> or <Modify and add>.",
     "In this modus you can modify conductor data."},
};

const Message kNoConductorMaterial{
    {"Es wurde keine Auswahl des Leitermaterials getroffen.", "Bitte wählen Sie ein Leitermaterial aus",
     "oder verlassen Sie das Auswahlfenster mit der ", "mit der Abbrechen - Schaltfläche !"},
    {"There is no conductor material chosen.", "Please choose a conductor material"},
};

const Message kNoCoreMaterial{
    {"Es wurde keine Auswahl des Trägermaterials getroffen.", "Bitte wählen Sie ein Trägermaterial aus",
     "oder verlassen Sie das Auswahlfenster mit der ", "mit der Abbrechen - Schaltfläche !"},
    {"There is no core material chosen.", "Please choose a core material"},
};

// Lines end in LF CR; the German messages' last line ends the text.
void showMessage(const Message& message) {
    core::ProgramState& s = core::state();
    const std::int16_t language = s.Sprache_Benutzeroberflaeche;
    if (language != 1 && language != 2) return;
    QStringList lines;
    for (const char* line : language == 1 ? message.german : message.english) lines << QString::fromUtf8(line);
    s.Meldungstext = lines.join(QStringLiteral("\n\r"));
    if (language == 2) s.Meldungstext += QStringLiteral("\n\r");
    dialogs::MsgBox(s.Meldungstext);
}

// German for 1, English for 2 where the text has an English variant.
QString inLanguage(const char* german, const char* english, std::int16_t language) {
    return QString::fromUtf8(language == 2 && english != nullptr ? english : german);
}

const editing::MaterialColumn& valueColumn(int column) {
    return editing::kMaterialColumns.at(static_cast<std::size_t>(column));
}

// The design text of a cell: headings, units, names and values in German.
QString designCaption(int line, const MaterialRow* row, int column) {
    if (line == 0 && column >= 1)
        return QString::fromUtf8(column == 1 ? editing::kNameColumn.german : valueColumn(column - 2).german);
    if (line == 1 && column >= 2) return QString::fromUtf8(valueColumn(column - 2).unit);
    if (row == nullptr || column == 0) return QString();
    return QString::fromUtf8(column == 1 ? row->german : row->shown.at(static_cast<std::size_t>(column - 2)));
}

forms::Colour textColour(MaterialColour colour) {
    return colour == MaterialColour::Core ? kCoreBlue : forms::colour::WindowText;
}

int columnLeft(int column) {
    if (column == 0) return kMargin;
    if (column == 1) return kMargin + kOptionWidth;
    return kMargin + kOptionWidth + kNameWidth + (column - 2) * kValueWidth;
}

int columnWidth(int column) {
    if (column == 0) return kOptionWidth;
    return column == 1 ? kNameWidth : kValueWidth;
}

int lineTop(int line) {
    if (line == 0) return kMargin;
    if (line == 1) return kMargin + kHeadingHeight;
    return kMargin + kHeadingHeight + kUnitHeight + (line - 2) * kLineHeight;
}

int lineHeight(int line) {
    if (line == 0) return kHeadingHeight;
    return line == 1 ? kUnitHeight : kLineHeight;
}

int gridLines() { return 2 + static_cast<int>(editing::materialRows().size()); }

// A cell on the menu colour rather than white: headings, units, group
// headings, the option column, and the cells of row 18 without a number.
bool onMenuColour(const MaterialRow* row, int column) {
    if (row == nullptr || row->option == 0 || column == 0) return true;
    return column >= 2 && QByteArray(row->shown.at(static_cast<std::size_t>(column - 2))).contains('/');
}

}  // namespace

Form1b::Form1b() : forms::Form(QStringLiteral("Form1b")) {
    setCaption(QString::fromUtf8(kGermanTexts.caption));
    setBorderStyle(forms::FormBorder::FixedDialog);
    buildFromDesign();
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    setCancelControl(&Command2);
}

Form1b::~Form1b() { forceUnload(); }

forms::Label& Form1b::gridCell(int line, int column) const { return Label1(line * kGridColumns + column); }

forms::Label& Form1b::note(int number) const { return Label1(kFirstNote + number); }

void Form1b::buildFromDesign() {
    buildGrid();
    buildNotes();
    const int buttonsTop = lineTop(gridLines()) + 2 * kPanelGap + kPanelHeight;
    Command1.setBounds({kMargin, buttonsTop, kButtonWidth, kButtonHeight});
    Command2.setBounds({kMargin + kButtonWidth + kMargin, buttonsTop, kButtonWidth, kButtonHeight});
    Command1.setCaption(QString::fromUtf8(kGermanTexts.takeOver));
    Command2.setCaption(QString::fromUtf8(kGermanTexts.cancel));
    setClientSize(kClientWidth, buttonsTop + kButtonHeight + kMargin);
    setTabOrder({&Command1, &Command2});
}

void Form1b::buildGrid() {
    const auto rows = editing::materialRows();
    for (int line = 0; line < gridLines(); ++line) {
        const MaterialRow* row = line >= 2 ? &rows[static_cast<std::size_t>(line - 2)] : nullptr;
        for (int column = 0; column < kGridColumns; ++column) {
            forms::Label& cell = Label1.load(line * kGridColumns + column);
            cell.setBounds({columnLeft(column), lineTop(line), columnWidth(column), lineHeight(line)});
            cell.setBorderStyle(forms::BorderStyle::FixedSingle);
            cell.setAlignment(column == 1 ? forms::Alignment::Left : forms::Alignment::Center);
            cell.setBackColor(onMenuColour(row, column) ? forms::colour::Menu : forms::colour::White);
            cell.setForeColor(row == nullptr ? forms::colour::WindowText : textColour(row->colour));
            cell.setCaption(designCaption(line, row, column));
        }
        if (row == nullptr || row->option == 0) continue;
        forms::OptionButton& option = Option1.load(row->option);
        option.setBounds({kMargin + kOptionInset, lineTop(line) + kOptionInset / 2, kOptionSize, kOptionSize});
        option.setBackColor(forms::colour::Menu);
    }
}

void Form1b::buildNotes() {
    const int panelTop = lineTop(gridLines()) + kPanelGap;
    Picture1.setBounds({kMargin, panelTop, kClientWidth - 2 * kMargin, kPanelHeight});
    Picture1.setBorderStyle(forms::BorderStyle::None);
    for (int number = 0; number < static_cast<int>(std::size(kNotes)); ++number) {
        forms::Label& label = Label1.load(kFirstNote + number);
        label.placeIn(Picture1);
        label.setBounds(kNotes[number].bounds);
        label.setCaption(QString::fromUtf8(kNotes[number].german));
    }
    note(1).setForeColor(kCoreBlue);
}

void Form1b::Form_Load() {
    Form1b_Beschriftungen_setzen();
    place();
}

void Form1b::Form1b_Beschriftungen_setzen() {
    const std::int16_t language = core::state().Sprache_Benutzeroberflaeche;
    if (language != 1 && language != 2) return;
    const WindowTexts& texts = language == 1 ? kGermanTexts : kEnglishTexts;
    setCaption(QString::fromUtf8(texts.caption));
    gridCell(0, 1).setCaption(inLanguage(editing::kNameColumn.german, editing::kNameColumn.english, language));
    for (int column = 0; column < editing::kMaterialValueColumns; ++column) {
        const editing::MaterialColumn& heading = valueColumn(column);
        gridCell(0, column + 2).setCaption(inLanguage(heading.german, heading.english, language));
    }
    const auto rows = editing::materialRows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const MaterialRow& row = rows[index];
        gridCell(static_cast<int>(index) + 2, 1).setCaption(inLanguage(row.german, row.english, language));
    }
    for (int number = 0; number < static_cast<int>(std::size(kNotes)); ++number)
        note(number).setCaption(inLanguage(kNotes[number].german, kNotes[number].english, language));
    Command1.setCaption(QString::fromUtf8(texts.takeOver));
    Command2.setCaption(QString::fromUtf8(texts.cancel));
}

void Form1b::place() {
    if (core::state().Vollbild_Option == 2) {
        const Form1& main = form1();
        setLeft(main.left() + kOffsetLeft);
        setTop(main.top() + kOffsetTop);
    } else {
        Form_vertikal_zentrieren(*this);
        Form_horizontal_zentrieren(*this);
    }
}

void Form1b::Form_Activate() {
    const core::ProgramState& s = core::state();
    if (const char* caption = editing::materialTableCaption(s.Materialtabelle_Modus, s.Sprache_Benutzeroberflaeche))
        setCaption(QString::fromUtf8(caption));
}

int Form1b::selectedOption() const {
    for (const int option : Option1.indices()) {
        if (Option1(option).value()) return option;
    }
    return 0;
}

void Form1b::Command1_Click() {
    const core::ProgramState& s = core::state();
    const std::int16_t mode = s.Materialtabelle_Modus;
    if (mode == mode::Materialtabelle_Leiter_Anzeige || mode == mode::Materialtabelle_Traeger_Anzeige)
        return showMessage(kViewOnly);
    const bool takesOver = mode == mode::Materialtabelle_Leiter || mode == mode::Materialtabelle_Traeger;
    if (takesOver && (s.Dezimaltrenner == 1 || s.Dezimaltrenner == 2)) {
        const int option = selectedOption();
        if (option == 0)
            return showMessage(mode == mode::Materialtabelle_Leiter ? kNoConductorMaterial : kNoCoreMaterial);
        takeOver(mode, option);
    }
    unload();
}

void Form1b::takeOver(std::int16_t mode, int option) {
    const MaterialRow* row = editing::materialForOption(option);
    if (row == nullptr) return;
    const auto& boxes = mode == mode::Materialtabelle_Leiter ? kConductorBoxes : kCoreBoxes;
    Form1& main = form1();
    const std::int16_t dezimaltrenner = core::state().Dezimaltrenner;
    for (int column = 0; column < editing::kMaterialValueColumns; ++column) {
        forms::TextBox& box = main.*boxes.at(static_cast<std::size_t>(column));
        box.setText(editing::takeOverText(*row, column, dezimaltrenner));
    }
}

void Form1b::Command2_Click() { unload(); }

forms::FormSlot<Form1b>& form1bSlot() {
    static forms::FormSlot<Form1b> slot;
    return slot;
}

}  // namespace zelvik

namespace zelvik::editing {

void Materialtabelle_zeigen(std::int16_t index) {
    if (index != 1 && index != 2) return;
    core::ProgramState& s = core::state();
    const bool editing = s.Aenderungsmodus_aktiv == core::flag::True;
    if (index == 1)
        s.Materialtabelle_Modus =
            editing ? material_mode::Materialtabelle_Leiter : material_mode::Materialtabelle_Leiter_Anzeige;
    else
        s.Materialtabelle_Modus =
            editing ? material_mode::Materialtabelle_Traeger : material_mode::Materialtabelle_Traeger_Anzeige;
    form1bSlot()().show();
}

}  // namespace zelvik::editing
