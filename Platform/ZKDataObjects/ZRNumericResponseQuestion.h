#pragma once

#include "ZKDataObjects/ZRNumericScoringMethod.h"
#include "ZKDataObjects/ZRQuestion.h"

// A question answered with a number, scored against one value or a range.
//
// JSON members besides those of ZRQuestion: "scoringMethod" (ZRNumericScoringMethod text, only when
// set), "correctValue", "minValue", "maxValue" (numbers).
class ZRNumericResponseQuestion : public ZRQuestion
{
public:
    ZRNumericResponseQuestion();

    ZRQuestionType questionType() const override { return ZRQuestionType::numericResponse; }
    ZRSlideType slideType() const override { return ZRSlideType::numericSlide; }

    // None: no method chosen yet, scored as no correct answer.
    std::optional<ZRNumericScoringMethod> scoringMethod() const { return m_scoringMethod; }
    void setScoringMethod(std::optional<ZRNumericScoringMethod> method) { m_scoringMethod = method; }
    double correctValue() const { return m_correctValue; }
    void setCorrectValue(double value) { m_correctValue = value; }
    double minValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }

    bool hasCorrectAnswer() const override;
    // The value as the shared number formatter writes it (up to 16 fraction digits).
    QString responseText(const ZRResponse& forResponse) const override;
    // Exact value: equal to correctValue; range: within minValue and maxValue, both included.
    bool isCorrect(const ZRResponse& response) const override;
    ZRResults chartResults() const override;
    // One row per distinct value, most frequent first, then by value.
    ZRResults resultsFromResponses() const override;

protected:
    void writeJson(QJsonObject& object) const override;
    void readJson(const QJsonObject& object) override;

private:
    bool isCorrectValue(double value) const;

    std::optional<ZRNumericScoringMethod> m_scoringMethod;
    double m_correctValue = 0;
    double m_minValue = 0;
    double m_maxValue = 0;
};
