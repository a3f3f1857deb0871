#pragma once

#include "ZKDataObjects/ZRAnswer.h"
#include "ZKDataObjects/ZRQuestion.h"

#include <QList>

// A multiple-choice question; also multiple select (responseLimit 2 or more) and true/false.
//
// JSON members besides those of ZRQuestion: "answers" [{"text": text, "correct": Bool, "points": number,
// only when set}], "responseLimit", "bulletStyle" (whole numbers), "isTrueFalse", "useBulletsOnChart",
// "isDemographic", "isTeamQuestion" (Bools). The correct-answer indicator switch travels in "options".
class ZRMultipleChoiceQuestion : public ZRQuestion
{
public:
    ZRMultipleChoiceQuestion();

    ZRQuestionType questionType() const override { return ZRQuestionType::multipleChoice; }
    // TrueFalse for a true/false question, MultiChoiceSlide otherwise.
    ZRSlideType slideType() const override;

    const QList<ZRAnswer>& answers() const { return m_answers; }
    void setAnswers(QList<ZRAnswer> answers);
    int answerCount() const { return static_cast<int>(m_answers.size()); }
    // The answer at the index, or null.
    ZRAnswer* answer(int atIndex);
    const ZRAnswer* answer(int atIndex) const;
    // Appends at the end.
    void addAnswer(const ZRAnswer& answer);
    // Does nothing for an index out of range.
    void removeAnswer(int atIndex);
    void setCorrect(bool correct, int forIndex);
    std::optional<double> points(int forIndex) const;
    // None clears the answer's points.
    void setPoints(std::optional<double> points, int forIndex);

    // How many answers a participant may choose; 2 or more is multiple select. While it is multiple
    // select, adding or removing answers keeps the limit at the answer count (at least 2).
    int responseLimit() const { return m_responseLimit; }
    void setResponseLimit(int limit) { m_responseLimit = limit; }
    bool multipleResponses() const { return m_responseLimit >= 2; }
    // True sets the limit to the answer count (at least 2), false to 1.
    void setMultipleResponses(bool multiple);
    bool isTrueFalse() const { return m_isTrueFalse; }
    void setIsTrueFalse(bool trueFalse) { m_isTrueFalse = trueFalse; }
    bool isDemographic() const { return m_isDemographic; }
    void setIsDemographic(bool demographic) { m_isDemographic = demographic; }
    bool isTeamQuestion() const { return m_isTeamQuestion; }
    void setIsTeamQuestion(bool team) { m_isTeamQuestion = team; }

    // 0 numbers from 1, 1 digits from 0, 2 upper-case letters, 3 lower-case letters.
    int bulletStyle() const { return m_bulletStyle; }
    void setBulletStyle(int style) { m_bulletStyle = style; }
    // The bullet of an answer: "1", "0", "A" or "a" for index 0; letters go on "Z", "AA", "AB"...
    // A style outside 0 to 3 is read as 0.
    static QString bullet(int forIndex, int bulletStyle);
    bool useBulletsOnChart() const { return m_useBulletsOnChart; }
    void setUseBulletsOnChart(bool use) { m_useBulletsOnChart = use; }

    // The correct-answer indicator switch, kept in the options; the same value as
    // showCorrectAnswerIndicators().
    bool showsCorrectAnswerIndicators() const { return options().showCorrectAnswerIndicators(); }
    void setShowsCorrectAnswerIndicators(bool show) { options().setShowCorrectAnswerIndicators(show); }
    bool showCorrectAnswerIndicators() const override { return showsCorrectAnswerIndicators(); }
    void setShowCorrectAnswerIndicators(bool show) override { setShowsCorrectAnswerIndicators(show); }

    // Any answer is marked correct.
    bool hasCorrectAnswer() const override;
    // The bullets of the chosen answers, joined by ", ".
    QString responseText(const ZRResponse& forResponse) const override;
    // Something chosen and every choice correct; with requireAllCorrect, exactly the correct answers.
    bool isCorrect(const ZRResponse& response) const override;
    // One row per answer, in answer order: the answer text, count 0, its correct flag.
    ZRResults initialResults() const override;
    // One row per answer with the counts of the last results by position.
    ZRResults chartResults() const override;
    ZRResults resultsFromResponses() const override;

protected:
    void writeJson(QJsonObject& object) const override;
    void readJson(const QJsonObject& object) override;

private:
    void fitResponseLimit();

    QList<ZRAnswer> m_answers;
    int m_responseLimit = 1;
    bool m_isTrueFalse = false;
    bool m_isDemographic = false;
    bool m_isTeamQuestion = false;
    int m_bulletStyle = 2;
    bool m_useBulletsOnChart = false;
};
