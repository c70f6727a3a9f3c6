#include "main_window/input_keys.h"

#include "core/decimal_key_filter.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/form1_control_ref.h"
#include "platform/forms/key_codes.h"

#include <algorithm>
#include <iterator>

namespace zelvik::field_panel {

namespace {

using form1_refs::at;
using form1_refs::ControlRef;
using form1_refs::one;
using F = Form1;

enum class Keys : std::uint8_t {
    Free,              // every key, Enter included, left to the box
    Filtered,          // every key through the filter
    FilteredButEnter,  // Enter left to the box, every other key through the filter
};

struct EnterStep {
    ControlRef box;
    ControlRef next;  // nullptr: Enter moves nothing
    Keys keys;
};

constexpr Keys kFree = Keys::Free;
constexpr Keys kFiltered = Keys::Filtered;
constexpr Keys kButEnter = Keys::FilteredButEnter;

// Text2 and Text17 have no key handling; no Enter reaches the wall thickness Text25.
constexpr EnterStep kChain[] = {
    {one<&F::Text1>, one<&F::Text2>, kFree},
    {one<&F::Text11>, one<&F::Text3>, kFree},
    {one<&F::Text3>, one<&F::Text4>, kFiltered},
    {one<&F::Text4>, one<&F::Text5>, kFiltered},
    {one<&F::Combo3>, one<&F::Combo2>, kFree},
    {one<&F::Combo2>, one<&F::Text5>, kFree},
    {one<&F::Text5>, one<&F::Text6>, kFiltered},
    {one<&F::Text6>, one<&F::Text7>, kFiltered},
    {one<&F::Text25>, one<&F::Text7>, kFiltered},
    {one<&F::Text7>, one<&F::Text13>, kFiltered},
    {one<&F::Text13>, one<&F::Text12>, kFiltered},
    {one<&F::Text12>, one<&F::Text67>, kFiltered},
    {one<&F::Text67>, one<&F::Text14>, kFiltered},
    {one<&F::Text14>, one<&F::Text8>, kFiltered},
    {one<&F::Text8>, one<&F::Text9>, kFiltered},
    {one<&F::Text9>, one<&F::Text10>, kFiltered},
    {one<&F::Text10>, one<&F::Text16>, kFiltered},
    {one<&F::Text16>, one<&F::Text24>, kFiltered},
    {one<&F::Text24>, one<&F::Text30>, kFiltered},
    {one<&F::Text30>, one<&F::Text40>, kFiltered},
    {one<&F::Text40>, one<&F::Text41>, kFiltered},
    {one<&F::Text41>, one<&F::Text42>, kFiltered},
    {one<&F::Text42>, one<&F::Text49>, kFiltered},
    {one<&F::Text49>, one<&F::Text50>, kFiltered},
    {one<&F::Text50>, one<&F::Text57>, kFiltered},
    {one<&F::Text57>, one<&F::Text58>, kFiltered},
    {one<&F::Text58>, one<&F::Text59>, kFiltered},
    {one<&F::Text59>, one<&F::Text15>, kFiltered},
    {one<&F::Text15>, one<&F::Text31>, kFiltered},
    {one<&F::Text31>, at<&F::Text22, 0>, kFiltered},
    {at<&F::Text22, 0>, at<&F::Text22, 1>, kFree},
    {at<&F::Text22, 1>, at<&F::Text22, 2>, kButEnter},
    {at<&F::Text22, 2>, at<&F::Text22, 3>, kButEnter},
    {at<&F::Text22, 3>, one<&F::Text17>, kButEnter},
    {one<&F::Text18>, one<&F::Text19>, kFiltered},
    {one<&F::Text19>, one<&F::Text26>, kFiltered},
    {one<&F::Text26>, one<&F::Text27>, kFiltered},
    {one<&F::Text27>, one<&F::Text60>, kFiltered},
    {one<&F::Text20>, one<&F::Text21>, kFiltered},
    {one<&F::Text21>, one<&F::Text28>, kFiltered},
    {one<&F::Text28>, one<&F::Text29>, kFiltered},
    {one<&F::Text29>, one<&F::Text78>, kFiltered},
    {one<&F::Text60>, nullptr, kFiltered},
    {one<&F::Text61>, nullptr, kFiltered},
    {one<&F::Text78>, nullptr, kFiltered},
    {one<&F::Text79>, nullptr, kFiltered},
    {one<&F::Text80>, nullptr, kFiltered},
    {one<&F::Text81>, nullptr, kFiltered},
    {one<&F::Text82>, nullptr, kFiltered},
    {one<&F::Text83>, nullptr, kFiltered},
    {one<&F::Text84>, nullptr, kFiltered},
    {one<&F::Text85>, nullptr, kFiltered},
    {one<&F::Text86>, nullptr, kFiltered},
    {one<&F::Text87>, nullptr, kFiltered},
};

const EnterStep* stepOf(Form1& form, const forms::Control& box) {
    const auto found =
        std::find_if(std::begin(kChain), std::end(kChain), [&](const EnterStep& step) { return &step.box(form) == &box; });
    return found == std::end(kChain) ? nullptr : &*found;
}

// A successor hidden for this table kind passes Enter on along the chain.
forms::Control* shownSuccessor(Form1& form, const EnterStep& from) {
    const EnterStep* step = &from;
    for (std::size_t hops = 0; step != nullptr && step->next != nullptr && hops < std::size(kChain); ++hops) {
        forms::Control& next = step->next(form);
        if (next.visible() && next.enabled()) return &next;
        step = stepOf(form, next);
    }
    return nullptr;
}

// In the search input the month box, the last criterion, hands over to Run search.
forms::Control* enterTarget(Form1& form, const EnterStep& step) {
    if (&step.box(form) == &form.Text4 && core::state().Sucheingabe_aktiv == core::flag::True)
        return &form.Befehl11;
    return shownSuccessor(form, step);
}

void moveAlongChain(Form1& form, const EnterStep& step) {
    forms::Control* target = enterTarget(form, step);
    if (target == nullptr) return;
    if (target->container() == &form.SSTab3 && form.SSTab3.tab() != target->page())
        form.SSTab3.setTab(target->page());
    if (target->canTakeFocus()) target->setFocus();
}

}  // namespace

void Eingabetaste_behandeln(Form1& form, forms::Control& box, std::int16_t& keyAscii) {
    const EnterStep* step = stepOf(form, box);
    if (step == nullptr) return;
    if (keyAscii == forms::keycode::Enter) moveAlongChain(form, *step);
    if (step->keys == Keys::Filtered || (step->keys == Keys::FilteredButEnter && keyAscii != forms::keycode::Enter))
        core::Dezimaltrenner_pruefen(keyAscii);
}

}  // namespace zelvik::field_panel
