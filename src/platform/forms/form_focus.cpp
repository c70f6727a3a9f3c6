#include "platform/forms/form.h"

#include "platform/forms/form_manager.h"
#include "platform/forms/user_action.h"

#include <algorithm>

namespace zelvik::forms {

void Form::setTabOrder(const std::vector<Control*>& order) {
    std::vector<Control*> rest;
    for (Control* control : tabOrder_) {
        if (std::find(order.begin(), order.end(), control) == order.end())
            rest.push_back(control);
    }
    tabOrder_ = order;
    tabOrder_.insert(tabOrder_.end(), rest.begin(), rest.end());
    designTabOrder_ = order;
}

void Form::setTabOrderByIndex(const std::vector<TabPlace>& places) {
    std::vector<TabPlace> sorted = places;
    std::ranges::stable_sort(sorted, {}, &TabPlace::tabIndex);
    std::vector<Control*> order;
    for (const TabPlace& place : sorted) order.push_back(place.control);
    setTabOrder(order);
}

bool Form::inDesignTabOrder(const Control& control) const {
    return std::find(designTabOrder_.begin(), designTabOrder_.end(), &control) != designTabOrder_.end();
}

void Form::userTab(bool backward) {
    if (!userMayActOn(*this))
        throw UserActionRefused(QStringLiteral("%1 stands behind a modal window").arg(name_));
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), activeControl_);
    const std::ptrdiff_t start = found == tabOrder_.end() ? (backward ? 0 : -1) : found - tabOrder_.begin();
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t position = ((start + (backward ? -step : step)) % count + count) % count;
        Control* candidate = tabOrder_[static_cast<std::size_t>(position)];
        if (candidate->canTakeFocus()) {
            candidate->setFocus();
            return;
        }
    }
}

void Form::focusFirstControl() {
    if (activeControl_ != nullptr && activeControl_->canTakeFocus())
        return;
    const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                    [](const Control* control) { return control->canTakeFocus(); });
    if (first != tabOrder_.end())
        (*first)->setFocus();
}

}  // namespace zelvik::forms
