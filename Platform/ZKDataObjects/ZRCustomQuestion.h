#pragma once

#include "ZKDataObjects/ZRQuestion.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

// A question the presenter typed during a slide show, kept in the settings' list of recent questions.
// JSON: {"kind": whole number, "questionText": text, "answerTexts": [text], only for multiple choice}.
class ZRCustomQuestion
{
public:
    // 1 short answer, 2 numeric response, 3 word cloud; any other kind is multiple choice (0 when made).
    static constexpr int kShortAnswerKind = 1;
    static constexpr int kNumericResponseKind = 2;
    static constexpr int kWordCloudKind = 3;
    static constexpr int kMultipleChoiceKind = 0;

    ZRCustomQuestion() = default;
    ZRCustomQuestion(int kind, QString questionText, std::optional<QStringList> answerTexts = std::nullopt);
    // The kind, text and (for multiple choice) answer texts of a question.
    explicit ZRCustomQuestion(const ZRQuestion& question);

    int kind() const { return m_kind; }
    const QString& questionText() const { return m_questionText; }
    const std::optional<QStringList>& answerTexts() const { return m_answerTexts; }

    QJsonObject toJson() const;
    // None when the value is not such an object.
    static std::optional<ZRCustomQuestion> fromJson(const QJsonValue& value);

    friend bool operator==(const ZRCustomQuestion&, const ZRCustomQuestion&) = default;

private:
    int m_kind = kMultipleChoiceKind;
    QString m_questionText;
    std::optional<QStringList> m_answerTexts;
};
