/*
 * Translates results and chart settings into the plain entries the painters draw. The colour type
 * is settled first, because both the label colour and each entry's colour depend on it. After
 * that, one pass over the result rows fills label, count, correctness and colour. The value
 * settings are handed on unchanged.
 */
#include "ZKCharts/ZRResultsChartModel.h"

#include "ZKCharts/ZRChartColors.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKDataObjects/ZRResults.h"

ZRChartModel ZRResultsChartModel::make(const ZRResults& results, const ZRQuestion& question, const Theme& theme,
                                       bool bullets, bool valuesAsCount, double maxValue)
{
    const ZRChartSettings& settings = question.chartSettings();
    ZRChartColorType colorType = settings.forceDefinedColors() ? ZRChartColorType::defined : settings.chartColorType();
    // Runs after the forced colours are applied; defined colours are not affected by it, with or
    // without a correct answer.
    if ((colorType == ZRChartColorType::correctIncorrect || colorType == ZRChartColorType::correctOnly)
        && !question.hasCorrectAnswer())
        colorType = ZRChartColorType::scheme;
    // Null for other question types, which then keep the row names even when bullets are asked
    // for.
    const auto* multipleChoice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question);

    ZRChartModel model;
    model.totalResponses = results.totalResponses();
    model.maxValue = maxValue;
    model.valuesAsCount = valuesAsCount;
    model.labelColor = colorType == ZRChartColorType::defined ? settings.definedLabelColor() : theme.labelColor;
    const QList<ZRResult>& rows = results.results();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const ZRResult& row = rows.at(index);
        ZRChartEntry entry;
        // The row's position is used as the answer's index, so bullets match only while result
        // rows are in the order of the answers.
        entry.label = bullets && multipleChoice
            ? multipleChoice->bullet(static_cast<int>(index), multipleChoice->bulletStyle())
            : row.name;
        entry.count = row.count;
        entry.correct = row.correct;
        // There is no default case, so a new colour type needs its own branch here, or its entries
        // keep the colour ZRChartEntry starts with.
        switch (colorType) {
        case ZRChartColorType::scheme:
            entry.color = ZRChartColors::cycled(theme.schemeColors, index);
            break;
        case ZRChartColorType::correctIncorrect:
            entry.color = row.correct ? ZRChartColors::correctColor() : ZRChartColors::incorrectColor();
            break;
        case ZRChartColorType::defined:
            entry.color = ZRChartColors::cycled(settings.definedColors(), index);
            break;
        case ZRChartColorType::correctOnly:
            entry.color = row.correct ? ZRChartColors::correctColor() : ZRChartColors::neutralColor();
            break;
        }
        model.entries.append(entry);
    }
    return model;
}
