#pragma once

#include "platform/forms/control.h"

#include <cstdint>
#include <functional>

namespace zelvik::forms {

// A text box. MaxLength limits what a user types, never text set by code.
// KeyPress runs before the box acts on a key; a key code set to 0 swallows it.
class TextBox : public Control {
public:
    TextBox(Form& form, QString name, int index = kNoIndex);

    const QString& text() const { return text_; }
    // Fires Change when the text differs; the caret goes to the start.
    void setText(const QString& text);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    QChar passwordChar() const { return passwordChar_; }
    void setPasswordChar(QChar character);
    bool locked() const { return locked_; }
    void setLocked(bool locked);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int start);
    void setSelLength(int length);
    QString selText() const;

    std::function<void(std::int16_t& keyAscii)> onKeyPress;
    std::function<void()> onChange;

    // A user's key press: KeyPress first, then the box's own handling.
    void userKey(std::int16_t keyAscii);
    // A user clicks into the box behind its text and types the text key by key.
    void userType(const QString& text);
    // A user's edit made in the mirror (delete key, paste, ...).
    void userEdited(const QString& text, int caret);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    void applyKey(std::int16_t keyAscii);
    void replaceSelection(const QString& inserted);
    void changeText(const QString& text);

    QString text_;
    int maxLength_ = 0;
    bool multiLine_ = false;
    QChar passwordChar_;
    bool locked_ = false;
    Alignment alignment_ = Alignment::Left;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace zelvik::forms
