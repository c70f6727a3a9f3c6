#pragma once

#include "platform/forms/control.h"

namespace zelvik::forms {

enum class BackStyle { Transparent, Opaque };

// A label shows its caption literally ("&" is an ampersand), wrapped at word
// boundaries within its width; a disabled label draws its text greyed.
class Label : public Control {
public:
    Label(Form& form, QString name, int index = kNoIndex);

    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override;
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle style);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;

private:
    QString caption_;
    Alignment alignment_ = Alignment::Left;
    BorderStyle borderStyle_ = BorderStyle::None;
    BackStyle backStyle_ = BackStyle::Opaque;
};

}  // namespace zelvik::forms
