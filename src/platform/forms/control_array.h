#pragma once

#include "platform/basic/numbered_error.h"
#include "platform/forms/form_errors.h"

#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zelvik::forms {

class Form;

// Controls of one name told apart by index; the indices may have gaps.
template <class ControlType>
class ControlArray {
public:
    ControlArray(Form& form, QString name) : form_(form), name_(std::move(name)) {}

    // Error 340 for an index that has no element.
    ControlType& operator()(int index) const {
        const auto found = elements_.find(index);
        if (found == elements_.end())
            throw NumberedError(form_error::NoSuchArrayElement,
                                QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        return *found->second;
    }

    // Makes the element with this index (arguments after the index go to its constructor).
    template <class... Extra>
    ControlType& load(int index, Extra&&... extra) {
        auto& slot = elements_[index];
        if (!slot)
            slot = std::make_unique<ControlType>(form_, name_, std::forward<Extra>(extra)..., index);
        return *slot;
    }

    bool exists(int index) const { return elements_.count(index) != 0; }
    int count() const { return static_cast<int>(elements_.size()); }
    std::vector<int> indices() const {
        std::vector<int> result;
        for (const auto& element : elements_)
            result.push_back(element.first);
        return result;
    }
    const QString& name() const { return name_; }

private:
    Form& form_;
    QString name_;
    std::map<int, std::unique_ptr<ControlType>> elements_;
};

}  // namespace zelvik::forms
