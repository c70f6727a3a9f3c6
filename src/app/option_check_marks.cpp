#include "app/option_check_marks.h"

#include "main_window/form1.h"

namespace zelvik::app {

namespace {

// Which item a value checks and which it clears.
struct CheckMarkRow {
    MarkedOption option;
    int value;
    const char* checked;
    const char* cleared[2];
};

constexpr CheckMarkRow kCheckMarks[] = {
    {MarkedOption::Search, 1, "mSuchabfrage_einfach", {"mIn_akt_tab", "mSuchabfrage_erweitert"}},
    {MarkedOption::Search, 11, "mSuchabfrage_erweitert", {"mIn_akt_tab", "mSuchabfrage_einfach"}},
    {MarkedOption::Search, 2, "mIn_akt_tab", {"mSuchabfrage_einfach", "mSuchabfrage_erweitert"}},
    {MarkedOption::Logo, 1, "mFirmenlogo_ausgeben", {"mFirmenlogo_nicht_ausgeben", nullptr}},
    {MarkedOption::Logo, 2, "mFirmenlogo_nicht_ausgeben", {"mFirmenlogo_ausgeben", nullptr}},
    {MarkedOption::PrintLanguage, 1, "m_printer_german", {"m_printer_english", nullptr}},
    {MarkedOption::PrintLanguage, 2, "m_printer_english", {"m_printer_german", nullptr}},
    {MarkedOption::Preview, 1, "mDruckvorschau_ein", {"mDruckvorschau_aus", nullptr}},
    {MarkedOption::Preview, 2, "mDruckvorschau_aus", {"mDruckvorschau_ein", nullptr}},
    {MarkedOption::FullScreen, 1, "mVollbildein", {"mVollbildaus", nullptr}},
    {MarkedOption::FullScreen, 2, "mVollbildaus", {"mVollbildein", nullptr}},
    {MarkedOption::InterfaceLanguage, 1, "m_userinterface_german", {"m_userinterface_english", nullptr}},
    {MarkedOption::InterfaceLanguage, 2, "m_userinterface_english", {"m_userinterface_german", nullptr}},
};

void setMark(Form1& form, const char* item, bool checked) {
    form.controlAs<forms::MenuItem>(QString::fromLatin1(item)).setChecked(checked);
}

}  // namespace

void markOption(Form1& form, MarkedOption option, int value) {
    for (const CheckMarkRow& row : kCheckMarks) {
        if (row.option != option || row.value != value) continue;
        setMark(form, row.checked, true);
        for (const char* cleared : row.cleared) {
            if (cleared != nullptr) setMark(form, cleared, false);
        }
    }
}

}  // namespace zelvik::app
