#include "player/ChanceVerdictText.h"

#include <QStringList>

#include "chance/IsItChance.h"
#include "framework/Translations.h"

namespace morvane {
namespace {

// Passing the count to tr fills %n and lets the translation choose the singular or plural form.
QString Draws(int draws) { return ChanceVerdictText::tr("%n draw(s)", nullptr, draws); }

QString OneDecimal(double v) { return ShownNumber(QString::number(v, 'f', 1)); }

// "p = 0.41", "p < 0.0001"; "chance = 0.41" under the name of a gap's chance.
QString PIs(double p, const QString& name = QStringLiteral("p")) {
    const QString text = ShownNumber(QString::fromStdString(PValueText(p)));
    return text.startsWith(QLatin1Char('<')) ? name + QLatin1Char(' ') + text
                                             : name + QStringLiteral(" = ") + text;
}

QString StandOut(const NumberChance& c) {
    // Each direction is a whole phrase, so that a translation can order its words freely.
    const QString sentence =
        c.count > c.expected
            ? ChanceVerdictText::tr("%1 more often (%2 where %3 are expected, adjusted %4)")
            : ChanceVerdictText::tr("%1 less often (%2 where %3 are expected, adjusted %4)");
    // All arguments are strings, so that a single arg call fills the four places at once and does
    // not search the inserted texts for further places.
    return sentence.arg(QString::number(c.number),
                        ChanceVerdictText::tr("%n time(s)", nullptr, c.count),
                        OneDecimal(c.expected), PIs(c.adjusted));
}

// The value is called a chance and not p, to keep it apart from the adjusted p of the counts.
QString Gap(const NumberChance& c) {
    return ChanceVerdictText::tr("%1, absent from the last %2 (adjusted %3)")
        .arg(QString::number(c.number), Draws(c.gap),
             PIs(c.gapAdjusted, ChanceVerdictText::tr("chance")));
}

// "a", "a and b", "a, b and c".
QString Listed(const QStringList& items) {
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? ChanceVerdictText::tr(" and ") : QStringLiteral(", ");
        text += items[i];
    }
    return text;
}

// What the counts say, when something stands out.
QString Counts(const ChanceResult& r, const QStringList& out) {
    // The cases go from the most telling down: single numbers first, then the spread of the counts
    // as a whole, which is mentioned only when no number stands out. The last sentence is left for
    // a result where only a gap stands out, and the sentence from Gaps then follows it.
    if (out.size() == 1)
        return ChanceVerdictText::tr(
                   "In these %1 one number is drawn more or less often than chance explains: %2.")
            .arg(Draws(r.draws), out[0]);
    if (!out.isEmpty())
        return ChanceVerdictText::tr(
                   "In these %1 %2 numbers are drawn more or less often than chance explains: %3.")
            .arg(Draws(r.draws), QString::number(out.size()), Listed(out));
    if (r.whole.p < kStandOutLevel)
        return ChanceVerdictText::tr(
                   "No number of these %1 stands out (smallest adjusted %2), though the counts as "
                   "a whole are "
                   "spread more widely than a fair draw usually spreads them (%3).")
            .arg(Draws(r.draws), PIs(r.smallestAdjusted), PIs(r.whole.p));
    return ChanceVerdictText::tr(
               "No number of these %1 is drawn more or less often than chance explains (smallest "
               "adjusted %2).")
        .arg(Draws(r.draws), PIs(r.smallestAdjusted));
}

// The numbers whose current gap stands out, or nothing.
QString Gaps(const QStringList& out) {
    if (out.isEmpty()) return {};
    if (out.size() == 1)
        return ChanceVerdictText::tr(" One number has been absent longer than chance explains: %1.")
            .arg(out[0]);
    return ChanceVerdictText::tr(" %1 numbers have been absent longer than chance explains: %2.")
        .arg(QString::number(out.size()), Listed(out));
}

QString StandIns(const ChanceResult& r) {
    if (r.standIns == 0) return {};
    if (r.standIns == r.draws && r.draws == 1)
        return ChanceVerdictText::tr(" This draw is a stand-in, not a real result.");
    if (r.standIns == r.draws)
        return ChanceVerdictText::tr(" All %1 of these draws are stand-ins, not real results.")
            .arg(r.standIns);
    return ChanceVerdictText::tr(" %n of these %1 are stand-ins, not real results.", nullptr,
                                 r.standIns)
        .arg(Draws(r.draws));
}

}  // namespace

QString ChanceVerdictText::Of(const ChanceResult& r) {
    return ShownLanguage() == Language::English ? QString::fromStdString(r.verdict) : Composed(r);
}

QString ChanceVerdictText::Composed(const ChanceResult& r) {
    // Comes first, as without draws there are no counts or gaps to speak of.
    if (r.draws == 0) return tr("There are no draws to test.");
    QStringList counts, gaps;
    for (const NumberChance& c : r.numbers) {
        if (c.standsOut) counts.push_back(StandOut(c));
        if (c.gapStandsOut) gaps.push_back(Gap(c));
    }
    if (r.looksFair)
        return tr("These %1 look like a fair draw: no number is drawn more or less often than "
                  "chance explains "
                  "(smallest adjusted %2), nor absent longer than chance explains (smallest "
                  "adjusted %3).")
                   .arg(Draws(r.draws), PIs(r.smallestAdjusted),
                        PIs(r.smallestGapAdjusted, tr("gap chance"))) +
               StandIns(r);
    return Counts(r, counts) + Gaps(gaps) + StandIns(r);
}

}  // namespace morvane
