#pragma once

#include "ZKWebService/ZRResultsQuestion.h"
#include "ZKWebService/ZRServerCourse.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The gateway web service. Completions run once, on any thread, when the request is over.
class ZRGatewayAPIWebServiceProtocol
{
public:
    using FeedbackCompletion = std::function<void(bool sent)>;
    using ResultsCompletion = std::function<void(std::optional<ZRResultsQuestion> resultsQuestion)>;
    using SaveCompletion = std::function<void(bool success)>;

    virtual ~ZRGatewayAPIWebServiceProtocol() = default;

    // Sends a feedback text tagged with the product string; sent tells whether the service took it.
    virtual void sendFeedback(const QString& feedback, const QString& product, FeedbackCompletion completion) = 0;

    // The presenter's courses, as last fetched; empty when none are known.
    virtual QList<ZRServerCourse> courses() const = 0;

    // The results record of a question of a session; none when the service gave none.
    virtual void requestResults(const QString& sessionId, const QString& questionId, ResultsCompletion completion) = 0;
    // Send a record back with its correct answer, by the question's kind.
    virtual void setMultipleChoiceCorrectAnswer(const QString& sessionId, const ZRResultsQuestion& resultsQuestion,
                                                SaveCompletion completion) = 0;
    virtual void setHotSpotCorrectAnswer(const QString& sessionId, const ZRResultsQuestion& resultsQuestion,
                                         SaveCompletion completion) = 0;
    virtual void setNumericCorrectAnswer(const QString& sessionId, const ZRResultsQuestion& resultsQuestion,
                                         SaveCompletion completion) = 0;
    virtual void setShortAnswerCorrectAnswer(const QString& sessionId, const ZRResultsQuestion& resultsQuestion,
                                             SaveCompletion completion) = 0;
};
