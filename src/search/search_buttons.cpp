#include "search/search_buttons.h"

#include "main_window/button_bar.h"
#include "main_window/form1.h"
#include "main_window/form1_control_ref.h"

namespace zelvik::search {

namespace {

using form1_refs::ControlRef;
using form1_refs::one;
using F = Form1;

constexpr int kRowTop = 100;
constexpr int kParkedTop = 1400;

constexpr ControlRef kSearchButtons[] = {one<&F::Befehl8>, one<&F::Befehl11>};

template <std::size_t N>
void place(Form1& form, const ControlRef (&buttons)[N], bool inRow) {
    for (ControlRef button : buttons) {
        button(form).setTop(inRow ? kRowTop : kParkedTop);
        button(form).setEnabled(inRow);
    }
}

}  // namespace

void parkBrowseButtons(Form1& form) { place(form, button_bar::kBrowseModeButtons, false); }
void bringBackParkedButtons(Form1& form) { place(form, button_bar::kBrowseModeButtons, true); }
void showSearchButtons(Form1& form) { place(form, kSearchButtons, true); }
void parkSearchButtons(Form1& form) { place(form, kSearchButtons, false); }

void setSearchOptionItems(Form1& form, bool enabled) {
    for (forms::MenuItem* item : {&form.mIn_akt_tab, &form.mSuchabfrage_einfach, &form.mSuchabfrage_erweitert})
        item->setEnabled(enabled);
}

}  // namespace zelvik::search
