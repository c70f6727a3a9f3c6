#pragma once

#include "platform/forms/control.h"

#include <cstdint>
#include <functional>

namespace zelvik::forms {

// A text box. MaxLength limits what a user types, never text set by code.
// KeyPress runs before the box acts on a key; a key code set to 0 swallows it.
// A box holds no control character and nothing Windows-1252 cannot hold: a
// user enters neither, by any path.
//
// With a widget on screen the widget owns the editing (keys, paste, drop,
// undo, input method); the box follows it through userEdited and
// userSelected, so Text, SelStart and SelLength read what the widget shows.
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

    // The widget's side. A key pressed in the widget: KeyPress first, then the
    // box's rules; returns the key the widget is to act on, 0 for none.
    std::int16_t admitKey(std::int16_t keyAscii);
    // The widget acted on an admitted key; its text and caret are the box's.
    void userTyped(const QString& shown, int caret);
    // The widget changed its text by itself (paste, middle click, drop, undo,
    // delete, input method): what it inserted passes KeyPress and MaxLength
    // character by character, as typed keys would; what they refuse goes
    // back out of the widget.
    void userEdited(const QString& shown, int caret);
    // The user moved the caret or the selection in the widget.
    void userSelected(int start, int length);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    // Escape, and Enter in a one-line box: keys the window may answer before KeyPress.
    bool isWindowKey(std::int16_t keyAscii) const;
    // KeyPress and the box's rules for one key; 0 when the box does not act on it.
    std::int16_t keyPressed(std::int16_t keyAscii);
    void applyKey(std::int16_t keyAscii);
    // What a key inserts: a character, a line break in a multi-line box, or nothing.
    QString insertionFor(std::int16_t keyAscii) const;
    // The characters of an inserted text that pass KeyPress, within `room` characters.
    QString admittedText(const QString& inserted, int room);
    int roomFor(int replacedLength) const;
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
