#pragma once

#include "ZKDataObjects/ZRQuestion.h"

#include <QStringList>

// A short-answer question; a word cloud is a short-answer question with isWordCloud set.
//
// JSON members besides those of ZRQuestion: "keywords" [text], "caseSensitive" (Bool); the "kind"
// "WORDCLOUD" sets isWordCloud.
class ZRShortAnswerQuestion : public ZRQuestion
{
public:
    ZRShortAnswerQuestion();

    // wordCloud while isWordCloud is set.
    ZRQuestionType questionType() const override;
    // WordCloudSlideV2 for a word cloud, ShortAnswerSlide otherwise.
    ZRSlideType slideType() const override;

    bool isWordCloud() const { return m_isWordCloud; }
    void setIsWordCloud(bool wordCloud) { m_isWordCloud = wordCloud; }
    // The correct responses.
    const QStringList& keywords() const { return m_keywords; }
    void setKeywords(QStringList keywords) { m_keywords = std::move(keywords); }
    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool sensitive) { m_caseSensitive = sensitive; }

    // Some keyword is not blank (a blank keyword matches no response).
    bool hasCorrectAnswer() const override;
    // The response equals a keyword, blanks around either ignored, letter case as caseSensitive says.
    bool isCorrect(const ZRResponse& response) const override;
    ZRResults chartResults() const override;
    // One row per distinct response (letter case folded unless caseSensitive), most frequent first.
    ZRResults resultsFromResponses() const override;

protected:
    void writeJson(QJsonObject& object) const override;
    void readJson(const QJsonObject& object) override;

private:
    bool matchesKeyword(const QString& text) const;

    bool m_isWordCloud = false;
    QStringList m_keywords;
    bool m_caseSensitive = false;
};
