#include "platform/forms/text_box.h"

#include "platform/basic/numbered_error.h"
#include "platform/basic/text_encoding.h"
#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/text_edit.h"
#include "platform/forms/user_action.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace zelvik::forms {
namespace {

bool isCharacter(std::int16_t keyAscii) { return keyAscii < 0 || keyAscii >= 32; }

// Backspace and Enter act; a character enters when it is no control character
// (DEL and the C1 block included) and Windows-1252 has it.
bool admissibleKey(std::int16_t keyAscii) {
    if (keyAscii == keycode::Backspace || keyAscii == keycode::Enter)
        return true;
    const QChar character(static_cast<char16_t>(keyAscii));
    return isCharacter(keyAscii) && character.category() != QChar::Other_Control && inWindows1252(character);
}

bool isLineBreak(QChar character) { return character == QLatin1Char('\r') || character == QLatin1Char('\n'); }

// The keys that would type a text. A line break (CR LF, LF or CR) is Enter in
// a multi-line box; a single line drops it rather than press Enter.
std::vector<std::int16_t> keysOf(const QString& text, bool multiLine) {
    std::vector<std::int16_t> keys;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text.at(i))) {
            keys.push_back(static_cast<std::int16_t>(text.at(i).unicode()));
            continue;
        }
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        if (multiLine)
            keys.push_back(keycode::Enter);
    }
    return keys;
}

}  // namespace

TextBox::TextBox(Form& form, QString name, int index) : Control(form, std::move(name), index, ControlKind::TextBox) {
    setBackColor(colour::WindowBackground);
}

void TextBox::setText(const QString& text) {
    selStart_ = 0;
    selLength_ = 0;
    changeText(text);
}

void TextBox::setMaxLength(int length) {
    if (length < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    maxLength_ = length;
}

void TextBox::setMultiLine(bool multiLine) { multiLine_ = multiLine; }

void TextBox::setPasswordChar(QChar character) {
    passwordChar_ = character;
    refreshMirror();
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
    refreshMirror();
}

void TextBox::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    refreshMirror();
}

void TextBox::setSelStart(int start) {
    if (start < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    selStart_ = std::min(start, static_cast<int>(text_.size()));
    selLength_ = 0;
    refreshMirror();
}

void TextBox::setSelLength(int length) {
    if (length < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    selLength_ = std::min(length, static_cast<int>(text_.size()) - selStart_);
    refreshMirror();
}

QString TextBox::selText() const { return text_.mid(selStart_, selLength_); }

void TextBox::userKey(std::int16_t keyAscii) {
    requireUserReach();
    activateFormForUser();
    if (form().activeControl() != this)
        setFocus();
    if (isWindowKey(keyAscii) && form().userDialogKey(keyAscii))
        return;
    runUserEvent([&] { applyKey(keyPressed(keyAscii)); });
}

void TextBox::userType(const QString& text) {
    requireUserReach();
    activateFormForUser();
    setFocus();
    selStart_ = static_cast<int>(text_.size());
    selLength_ = 0;
    refreshMirror();
    for (const QChar character : text)
        userKey(static_cast<std::int16_t>(character.unicode()));
}

std::int16_t TextBox::admitKey(std::int16_t keyAscii) {
    requireUserReach();
    if (form().activeControl() != this)
        setFocus();
    if (isWindowKey(keyAscii) && form().userDialogKey(keyAscii))
        return 0;
    std::int16_t admitted = 0;
    runUserEvent([&] {
        admitted = keyPressed(keyAscii);
        if (insertionFor(admitted).size() > roomFor(selLength_))
            admitted = 0;
    });
    return admitted;
}

void TextBox::userTyped(const QString& shown, int caret) {
    runUserEvent([&] {
        selStart_ = std::clamp(caret, 0, static_cast<int>(shown.size()));
        selLength_ = 0;
        changeText(shown);
    });
}

void TextBox::userEdited(const QString& shown, int caret) {
    const TextEdit edit = editBetween(text_, shown, caret);
    if (edit.inserted.isEmpty()) {
        userTyped(shown, caret);
        return;
    }
    runUserEvent([&] {
        const QString kept = admittedText(edit.inserted, roomFor(edit.removed));
        QString text = text_;
        text.replace(edit.start, edit.removed, kept);
        selStart_ = text == shown ? std::clamp(caret, 0, static_cast<int>(text.size()))
                                  : edit.start + static_cast<int>(kept.size());
        selLength_ = 0;
        changeText(text);
    });
}

void TextBox::userSelected(int start, int length) {
    selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
}

bool TextBox::isWindowKey(std::int16_t keyAscii) const {
    return keyAscii == keycode::Escape || (keyAscii == keycode::Enter && !multiLine_);
}

std::int16_t TextBox::keyPressed(std::int16_t keyAscii) {
    if (!admissibleKey(keyAscii))
        return 0;
    std::int16_t key = keyAscii;
    if (onKeyPress)
        onKeyPress(key);
    return admissibleKey(key) && !(locked_ && isCharacter(key)) ? key : 0;
}

void TextBox::applyKey(std::int16_t keyAscii) {
    if (keyAscii == 0 || locked_)
        return;
    if (keyAscii == keycode::Backspace) {
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        replaceSelection(QString());
        return;
    }
    const QString inserted = insertionFor(keyAscii);
    if (!inserted.isEmpty() && inserted.size() <= roomFor(selLength_))
        replaceSelection(inserted);
}

QString TextBox::insertionFor(std::int16_t keyAscii) const {
    if (keyAscii == keycode::Enter)
        return multiLine_ ? QStringLiteral("\r\n") : QString();
    return isCharacter(keyAscii) ? QString(QChar(static_cast<char16_t>(keyAscii))) : QString();
}

QString TextBox::admittedText(const QString& inserted, int room) {
    QString kept;
    for (std::int16_t key : keysOf(inserted, multiLine_)) {
        const QString insertion = insertionFor(keyPressed(key));
        if (!insertion.isEmpty() && kept.size() + insertion.size() <= room)
            kept += insertion;
    }
    return kept;
}

int TextBox::roomFor(int replacedLength) const {
    if (maxLength_ == 0)
        return std::numeric_limits<int>::max();
    return std::max(0, maxLength_ - (static_cast<int>(text_.size()) - replacedLength));
}

void TextBox::replaceSelection(const QString& inserted) {
    QString text = text_;
    text.replace(selStart_, selLength_, inserted);
    selStart_ += static_cast<int>(inserted.size());
    selLength_ = 0;
    if (text == text_)
        refreshMirror();
    else
        changeText(text);
}

void TextBox::changeText(const QString& text) {
    const bool changed = text != text_;
    text_ = text;
    selStart_ = std::min(selStart_, static_cast<int>(text_.size()));
    selLength_ = std::min(selLength_, static_cast<int>(text_.size()) - selStart_);
    refreshMirror();
    if (changed && onChange)
        onChange();
}

QWidget* TextBox::makeWidget(QWidget* parent) {
    if (multiLine_)
        return new MultiLineWidget(parent);
    return new LineEditWidget(parent);
}

void TextBox::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, toQColor(backColor()));
    palette.setColor(QPalette::Text, toQColor(foreColor()));
    widget.setPalette(palette);
    const Qt::Alignment horizontal = alignment_ == Alignment::Right    ? Qt::AlignRight
                                     : alignment_ == Alignment::Center ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
    if (auto* line = dynamic_cast<LineEditWidget*>(&widget)) {
        line->showBox(text_, selStart_, selLength_);
        line->setEchoMode(passwordChar_.isNull() ? QLineEdit::Normal : QLineEdit::Password);
        line->setReadOnly(locked_);
        line->setAlignment(horizontal | Qt::AlignVCenter);
    } else if (auto* multi = dynamic_cast<MultiLineWidget*>(&widget)) {
        multi->showBox(text_, selStart_, selLength_);
        multi->setReadOnly(locked_);
    }
}

}  // namespace zelvik::forms
