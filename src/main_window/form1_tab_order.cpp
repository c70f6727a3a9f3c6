/*
 * Works out the main window's Tab order from the current positions of its controls and can put the
 * focus on the table chooser. form1TabOrder() joins fixed stretches with stretches it collects
 * from a container and sorts by place, then appends whatever is left. The result is a snapshot: it
 * follows the page in front, so it must be computed again when that page changes.
 */
#include "main_window/form1_tab_order.h"

#include "main_window/form1.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace zelvik {
namespace {

using forms::Control;

// Boxes whose Tops lie closer than half a box belong to one row.
constexpr int kRowTolerance = 150;

// Finds direct children only; a control inside a nested panel is not collected here. With kNoIndex
// as the page, controls of any page qualify.
std::vector<Control*> inContainer(Form1& form, const Control& container, int page = forms::kNoIndex) {
    std::vector<Control*> found;
    for (Control* control : form.controls()) {
        if (control->container() == &container && (page == forms::kNoIndex || control->page() == page) &&
            control->canTakeFocus())
            found.push_back(control);
    }
    return found;
}

void sortByLeft(std::vector<Control*>& controls) {
    std::ranges::stable_sort(controls, {}, [](const Control* control) { return control->left(); });
}

// Row by row from the top, each row left to right.
void sortInRows(std::vector<Control*>& controls) {
    std::ranges::stable_sort(controls, {}, [](const Control* control) { return control->top(); });
    std::vector<std::pair<int, Control*>> rows;
    int row = 0;
    int rowTop = controls.empty() ? 0 : controls.front()->top();
    for (Control* control : controls) {
        // The distance is measured from the row's first box, not from the previous one. Tops of
        // 1000, 1100 and 1200 give two rows: 1100 is 100 away and stays, 1200 is 200 away and
        // starts the next.
        if (control->top() - rowTop >= kRowTolerance) {
            ++row;
            rowTop = control->top();
        }
        rows.emplace_back(row, control);
    }
    // Row numbers are settled before this sort because comparing Tops with a tolerance directly
    // would not give a consistent order.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->left() < b.second->left();
    });
    std::ranges::transform(rows, controls.begin(), [](const auto& entry) { return entry.second; });
}

// The material page holds the conductor's values on its left half and the
// core's on its right: each half from the top, its material button last.
void sortInHalves(std::vector<Control*>& controls, int pageWidth) {
    const auto place = [pageWidth](const Control* control) {
        const bool button = control->kind() == forms::ControlKind::CommandButton;
        // Tuples compare from left to right and false sorts before true: left half first, then
        // boxes before the button, then by Top. For a page 19350 wide the halves meet at 9675.
        return std::tuple(control->left() >= pageWidth / 2, button, control->top());
    };
    std::ranges::stable_sort(controls, {}, place);
}

std::vector<Control*> pageInFront(Form1& form) {
    const int page = form.SSTab3.tab();
    std::vector<Control*> controls = inContainer(form, form.SSTab3, page);
    if (page == 2)
        sortInHalves(controls, form.SSTab3.width());
    else
        sortInRows(controls);
    return controls;
}

}  // namespace

std::vector<Control*> form1TabOrder(Form1& form) {
    std::vector<Control*> order;
    for (const int index : form.Option1.indices())
        order.push_back(&form.Option1(index));
    for (Control* control : std::initializer_list<Control*>{
             &form.Combo1, &form.Command3, &form.Command4, &form.Command6, &form.Command5, &form.Text1, &form.Text2,
             &form.Text11, &form.Text3, &form.Text4, &form.SSTab3})
        order.push_back(control);
    for (Control* control : pageInFront(form))
        order.push_back(control);
    order.push_back(&form.HScroll1);
    std::vector<Control*> bar = inContainer(form, form.Picture41);
    sortByLeft(bar);
    order.insert(order.end(), bar.begin(), bar.end());
    // Adds each control not yet listed, including those on the tab pages behind, so none is
    // missing and none of them appears twice.
    for (Control* control : form.controls()) {
        if (std::ranges::find(order, control) == order.end())
            order.push_back(control);
    }
    return order;
}

void focusTableChooser(Form1& form) {
    if (form.visible() && form.Picture1.visible())
        form.focusFirstStopIn(form.Picture1);
}

}  // namespace zelvik
