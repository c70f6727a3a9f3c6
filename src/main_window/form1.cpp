#include "main_window/form1.h"

#include "main_window/form1_design.h"
#include "main_window/form1_tab_order.h"

#include <functional>
#include <utility>

namespace zelvik {
namespace {

using namespace form1_design;

void applyLook(forms::Control& control, Look look) {
    const LookSpec& spec = lookSpec(look);
    control.setFont(spec.font);
    control.setForeColor(spec.foreColor);
    control.setBackColor(spec.backColor);
    if (auto* label = dynamic_cast<forms::Label*>(&control)) {
        label->setAlignment(spec.alignment);
        label->setBackStyle(spec.backStyle);
        label->setBorderStyle(spec.borderStyle);
    }
}

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

Form1::Form1() : forms::Form(QStringLiteral("Form1")) {
    buildFromDesign();
    // The chooser overlay covers the whole window while it is open.
    bringToFront(Picture1);
    // A wheel notch leafs one record, not the toolkit's three.
    HScroll1.setOneChangePerWheelNotch(true);
    // A table button's Click opens its table: the arrows only move among them.
    setOptionGroupMovesFocusOnly(Picture2);
    setTabOrderRule([this] { return form1TabOrder(*this); });
}

Form1::~Form1() { forceUnload(); }

forms::Control& Form1::designedControl(const char* name, int index) {
    const QString wanted = text(name);
    if (index != forms::kNoIndex) {
        const std::pair<const char*, std::function<forms::Control&(int)>> arrays[] = {
            {"Bezeichnung15", [this](int i) -> forms::Control& { return Bezeichnung15.load(i); }},
            {"Bezeichnung20", [this](int i) -> forms::Control& { return Bezeichnung20.load(i); }},
            {"Bezeichnung21", [this](int i) -> forms::Control& { return Bezeichnung21.load(i); }},
            {"Label68", [this](int i) -> forms::Control& { return Label68.load(i); }},
            {"Label1000", [this](int i) -> forms::Control& { return Label1000.load(i); }},
            {"Label1001", [this](int i) -> forms::Control& { return Label1001.load(i); }},
            {"Line4", [this](int i) -> forms::Control& { return Line4.load(i); }},
            {"Text22", [this](int i) -> forms::Control& { return Text22.load(i); }},
            {"Option1", [this](int i) -> forms::Control& { return Option1.load(i); }},
            {"Befehl3", [this](int i) -> forms::Control& { return Befehl3.load(i); }},
        };
        for (const auto& [arrayName, load] : arrays) {
            if (wanted == QLatin1String(arrayName))
                return load(index);
        }
    }
    forms::Control* found = findControl(wanted, index);
    if (found == nullptr)
        throw NumberedError(forms::form_error::NoSuchArrayElement,
                            QStringLiteral("Form1 has no control %1").arg(wanted));
    return *found;
}

void Form1::place(forms::Control& control, const Place& where) {
    if (where.container != nullptr)
        control.placeIn(designedControl(where.container, forms::kNoIndex), where.page);
}

void Form1::applyRow(const ControlRow& row) {
    forms::Control& control = designedControl(row.name, row.index);
    place(control, row.place);
    control.setBounds({row.left, row.top, row.width, row.height});
    applyLook(control, row.look);
    if (auto* box = dynamic_cast<forms::TextBox*>(&control)) {
        box->setText(text(row.caption));
        box->setMaxLength(row.maxLength);
    } else if (control.kind() != forms::ControlKind::ComboBox) {
        control.setCaption(text(row.caption));
    }
}

void Form1::buildFromDesign() {
    move(kFormLeft, kFormTop, kFormWidth, kFormHeight);
    setBackColor(kFormBackColor);
    setFont(lookSpec(Look::Button).font);

    for (const ContainerRow& row : containers()) {
        forms::Control& container = designedControl(row.name, forms::kNoIndex);
        place(container, row.place);
        container.setBounds({row.left, row.top, row.width, row.height});
        container.setBackColor(kPanelBackColor);
    }
    for (const TabControlRow& row : tabControls()) {
        auto& tabs = controlAs<forms::TabControl>(text(row.name));
        place(tabs, row.place);
        tabs.setBounds({row.left, row.top, row.width, row.height});
        tabs.setFont(lookSpec(Look::Button).font);
        for (int page = 0; page < 3; ++page)
            tabs.setTabCaption(page, text(row.pageCaptions[page]));
    }
    for (const LineRow& row : lines()) {
        forms::Line& line = Line4.load(row.index);
        place(line, row.place);
        line.setEnds(row.x1, row.y1, row.x2, row.y2);
        line.setBorderColor(row.colour);
    }
    for (const ScrollBarRow& row : scrollBars()) {
        auto& bar = controlAs<forms::ScrollBar>(text(row.name));
        place(bar, row.place);
        bar.setBounds({row.left, row.top, row.width, row.height});
        bar.setMin(row.min);
        bar.setMax(row.max);
        bar.setSmallChange(row.smallChange);
        bar.setLargeChange(row.largeChange);
        bar.setValue(row.value);
    }
    for (const auto table : {dataSheetLabels(), dataSheetInputBoxes(), dataSheetLists(), materialButtons(),
                             chooserControls(), navigatorLabels(), buttonBar(), searchLabels(), searchBoxes()}) {
        for (const ControlRow& row : table)
            applyRow(row);
    }
    Text17.setMultiLine(true);
    buildMenus();

    const auto forEach = [this](const ControlRef& ref, const std::function<void(forms::Control&)>& apply) {
        const int last = ref.lastIndex == forms::kNoIndex ? ref.index : ref.lastIndex;
        for (int index = ref.index; index <= last; ++index)
            apply(designedControl(ref.name, index));
    };
    for (const ControlRef& ref : initiallyHidden())
        forEach(ref, [](forms::Control& control) { control.setVisible(false); });
    for (const ControlRef& ref : initiallyDisabled())
        forEach(ref, [](forms::Control& control) { control.setEnabled(false); });
}

void Form1::buildMenus() {
    std::vector<forms::MenuItem*> openLevels;
    for (const MenuRow& row : menuTree()) {
        auto& item = controlAs<forms::MenuItem>(text(row.name));
        openLevels.resize(static_cast<std::size_t>(row.level));
        if (row.level > 0)
            item.placeIn(*openLevels.back());
        item.setCaption(text(row.caption));
        item.setEnabled(row.enabled);
        item.setHelpContextId(row.helpContextId);
        openLevels.push_back(&item);
    }
}

forms::FormSlot<Form1>& form1Slot() {
    static forms::FormSlot<Form1> slot;
    return slot;
}

}  // namespace zelvik
