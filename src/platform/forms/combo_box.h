#pragma once

#include "platform/forms/control.h"

#include <QStringList>

#include <cstdint>
#include <functional>

namespace zelvik::forms {

// A list-only drop-down list. Click runs on every assignment of a list index
// of 0 or more, an unchanged one included, and on a user's pick; Clear,
// AddItem and RemoveItem run nothing.
class ComboBox : public Control {
public:
    ComboBox(Form& form, QString name, int index = kNoIndex);

    // Inserts at the index (at the end when -1); a selection behind it moves along.
    void addItem(const QString& item, int index = -1);
    void removeItem(int index);
    void clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    QString list(int index) const;
    const QStringList& items() const { return items_; }

    int listIndex() const { return listIndex_; }
    // -1 .. ListCount - 1, else error 380.
    void setListIndex(int index);
    // The chosen entry's text, "" when none is chosen.
    QString text() const;

    std::function<void()> onClick;
    std::function<void(std::int16_t& keyAscii)> onKeyPress;

    void userSelect(int index);
    void userKey(std::int16_t keyAscii);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    void requireIndex(int index, int upper) const;

    QStringList items_;
    int listIndex_ = -1;
};

}  // namespace zelvik::forms
