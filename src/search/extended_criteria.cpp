#include "search/extended_criteria.h"

#include "main_window/form1.h"
#include "platform/basic/conversions.h"

namespace zelvik::search {

namespace {

using form1_refs::B21;
using form1_refs::ControlRef;
using form1_refs::L1000;
using form1_refs::one;
using F = Form1;
using P = core::ProgramState;
using G = core::Suchgrenzen;
using columns::Id;

constexpr const char* kFrom = ">=";
constexpr const char* kTill = "<=";

constexpr CriteriaBox pattern(ControlRef box, ControlRef label, Compared column, QString P::*kept) {
    return {box, label, nullptr, Feeds::Pattern, column, nullptr, kept, nullptr, nullptr};
}

constexpr CriteriaBox integer(ControlRef box, ControlRef row, ControlRef head, Compared column,
                              const char* comparison, std::int16_t G::*bound) {
    return {box, row, head, Feeds::Integer, column, comparison, nullptr, bound, nullptr};
}

constexpr CriteriaBox single(ControlRef box, ControlRef row, ControlRef head, Compared column,
                             const char* comparison, float G::*bound, Feeds feeds = Feeds::Single) {
    return {box, row, head, feeds, column, comparison, nullptr, nullptr, bound};
}

constexpr CriteriaBox checkedOnly(ControlRef box, ControlRef row, ControlRef head) {
    return {box, row, head, Feeds::Nothing, {}, nullptr, nullptr, nullptr, nullptr};
}

// Page 0 names its boxes with the heads "von:" (151) and "bis:" (152); pages 1
// and 2 with the conductor group's heads (41) and (46), the core rows included.
// Two columns are written in another letter case than the tables hold them,
// as the statement always has; the engine compares names without regard to case.
constexpr CriteriaBox kBoxes[] = {
    pattern(one<&F::Text33>, B21<67>, {Id::Bezeichnung1}, &P::Such_Bezeichnung1),
    pattern(one<&F::Text34>, B21<68>, {Id::Bezeichnung2}, &P::Such_Bezeichnung2),
    pattern(one<&F::Text48>, B21<86>, {Id::Norm}, &P::Such_Norm),
    integer(one<&F::Text35>, B21<87>, nullptr, {Id::Normjahr}, kFrom, &G::Normjahr_von),
    integer(one<&F::Text36>, B21<88>, nullptr, {Id::Normjahr}, kTill, &G::Normjahr_bis),
    single(one<&F::Text37>, B21<69>, B21<151>, {Id::Seilquerschnitt}, kFrom, &G::Seilquerschnitt_von),
    single(one<&F::Text53>, B21<69>, B21<152>, {Id::Seilquerschnitt}, kTill, &G::Seilquerschnitt_bis),
    checkedOnly(one<&F::Text51>, B21<70>, B21<151>),
    checkedOnly(one<&F::Text54>, B21<70>, B21<152>),
    single(one<&F::Text38>, B21<71>, B21<151>, {Id::Seildurchmesser}, kFrom, &G::Seildurchmesser_von),
    single(one<&F::Text55>, B21<71>, B21<152>, {Id::Seildurchmesser}, kTill, &G::Seildurchmesser_bis),
    single(one<&F::Text39>, B21<72>, B21<151>, {Id::Seilgewicht}, kFrom, &G::Seilgewicht_von),
    single(one<&F::Text56>, B21<72>, B21<152>, {Id::Seilgewicht}, kTill, &G::Seilgewicht_bis),
    pattern(one<&F::Text47>, B21<78>, {Id::Bemerkung}, &P::Such_Bemerkung),
    single(one<&F::Text43>, B21<89>, B21<151>, {Id::WDZ}, kFrom, &G::WDZ_von),
    single(one<&F::Text44>, B21<89>, B21<152>, {Id::WDZ}, kTill, &G::WDZ_bis),
    single(one<&F::Text46>, B21<90>, B21<151>, {Id::EModul, "EMODUL"}, kFrom, &G::EModul_von),
    single(one<&F::Text45>, B21<90>, B21<152>, {Id::EModul, "EMODUL"}, kTill, &G::EModul_bis),
    single(one<&F::Text62>, B21<5>, B21<151>, {Id::DCwiderstand20Leiter}, kFrom, &G::DCwiderstand20Leiter_von),
    single(one<&F::Text52>, B21<5>, B21<152>, {Id::DCwiderstand20Leiter}, kTill, &G::DCwiderstand20Leiter_bis),
    single(one<&F::Text64>, B21<52>, B21<151>, {Id::Stromstaerke, "stromstaerke"}, kFrom, &G::Stromstaerke_von, Feeds::WholeNumber),
    single(one<&F::Text63>, B21<52>, B21<152>, {Id::Stromstaerke, "stromstaerke"}, kTill, &G::Stromstaerke_bis, Feeds::WholeNumber),
    integer(one<&F::Text23>, L1000<13>, B21<41>, {Id::DrahtzahlLeiter}, kFrom, &G::DrahtzahlLeiter_von),
    integer(one<&F::Text68>, L1000<13>, B21<46>, {Id::DrahtzahlLeiter}, kTill, &G::DrahtzahlLeiter_bis),
    single(one<&F::Text32>, L1000<21>, B21<41>, {Id::DrahtdurchmesserLeiter}, kFrom, &G::DrahtdurchmesserLeiter_von),
    single(one<&F::Text69>, L1000<21>, B21<46>, {Id::DrahtdurchmesserLeiter}, kTill, &G::DrahtdurchmesserLeiter_bis),
    single(one<&F::Text70>, L1000<28>, B21<41>, {Id::Mantelquerschnitt}, kFrom, &G::Mantelquerschnitt_von),
    single(one<&F::Text71>, L1000<28>, B21<46>, {Id::Mantelquerschnitt}, kTill, &G::Mantelquerschnitt_bis),
    integer(one<&F::Text65>, L1000<24>, B21<41>, {Id::DrahtzahlTraeger}, kFrom, &G::DrahtzahlTraeger_von),
    integer(one<&F::Text72>, L1000<24>, B21<46>, {Id::DrahtzahlTraeger}, kTill, &G::DrahtzahlTraeger_bis),
    single(one<&F::Text66>, L1000<25>, B21<41>, {Id::DrahtdurchmesserTraeger}, kFrom, &G::DrahtdurchmesserTraeger_von),
    single(one<&F::Text73>, L1000<25>, B21<46>, {Id::DrahtdurchmesserTraeger}, kTill, &G::DrahtdurchmesserTraeger_bis),
    single(one<&F::Text76>, L1000<29>, B21<41>, {Id::KerndurchmesserTraeger}, kFrom, &G::KerndurchmesserTraeger_von),
    single(one<&F::Text74>, L1000<29>, B21<46>, {Id::KerndurchmesserTraeger}, kTill, &G::KerndurchmesserTraeger_bis),
    single(one<&F::Text77>, L1000<30>, B21<41>, {Id::KernquerschnittTraeger}, kFrom, &G::KernquerschnittTraeger_von),
    single(one<&F::Text75>, L1000<30>, B21<46>, {Id::KernquerschnittTraeger}, kTill, &G::KernquerschnittTraeger_bis),
};

bool isNone(const QString& entry) { return entry == QLatin1String("-"); }

}  // namespace

std::span<const CriteriaBox> criteriaBoxes() { return kBoxes; }

QString columnOf(const CriteriaBox& row) {
    const Compared& column = row.column;
    return QLatin1String(column.writtenAs != nullptr ? column.writtenAs : columns::column(column.id).name);
}

QString entryOf(Form1& form, const CriteriaBox& row) {
    return Trim(dynamic_cast<const forms::TextBox&>(row.box(form)).text());
}

QString fieldName(Form1& form, const CriteriaBox& row) {
    const QString name = row.rowLabel(form).caption();
    return row.headLabel == nullptr ? name : name + QLatin1Char(' ') + row.headLabel(form).caption();
}

bool isValidEntry(const CriteriaBox& row, const QString& entry) {
    if (row.feeds == Feeds::Pattern) return !entry.isEmpty();
    return isNone(entry) || IsNumeric(entry);
}

void keepBound(const CriteriaBox& row, const QString& entry, core::Suchgrenzen& bounds) {
    switch (row.feeds) {
    case Feeds::Integer: bounds.*row.integer = isNone(entry) ? 0 : CInt(entry); break;
    case Feeds::WholeNumber: bounds.*row.single = isNone(entry) ? 0.0f : static_cast<float>(CInt(entry)); break;
    case Feeds::Single: bounds.*row.single = isNone(entry) ? 0.0f : CSng(entry); break;
    case Feeds::Pattern:
    case Feeds::Nothing: break;
    }
}

}  // namespace zelvik::search
