#pragma once

#include "ZKDataObjects/ZRLogger.h"
#include "ZKDataObjects/ZRQuestion.h"

#include <QList>
#include <QString>

#include <memory>

// An ordered list of questions, read from and written as question XML (what a slide stores and what
// carries questions to the add-in).
//
// Question XML:
//   <?xml version="1.0"?>
//   <questionList version="1">
//     <question> ... </question>        one per question, in order
//   </questionList>
// A <question> element holds the question's JSON object (ZRQuestion.h and the header of each kind) as
// elements: a member is an element named as the member; an object member holds one element per member;
// an array member holds one <item> element per entry; a text is the element's text; a number is its
// shortest decimal form ("30", "2.5", "1e-07"); a Bool is kXMLTrueValue or kXMLFalseValue. An empty
// element reads as an empty text, array or object, whichever the member is. A text holding characters
// that XML cannot carry (control characters, carriage returns, U+FFFE and U+FFFF) is written
// PowerPoint-encoded (powerPointEncodedString, the two noncharacters as their %-escaped UTF-8 bytes)
// in an element with the attribute encoding="powerpoint".
// Example: <question><kind>SHORT_ANSWER</kind><questionText>Why?</questionText><keywords><item>because
// </item></keywords>...</question>
//
// Reading is strict about the frame and lenient inside it: text that is not well-formed XML, has a DTD,
// another root element or nests deeper than a question can, gives an empty list and a log line; a
// <question> of an unknown kind is skipped with a log line; a member of the wrong form takes its default.
class ZRQuestionList
{
public:
    ZRQuestionList() = default;
    explicit ZRQuestionList(QList<std::shared_ptr<ZRQuestion>> questions)
        : m_questions(std::move(questions))
    {
    }
    // Reads question XML.
    explicit ZRQuestionList(const QString& xmlString, ZRLoggerProtocol& logger = ZRLogger::sharedLogger());

    const QList<std::shared_ptr<ZRQuestion>>& questions() const { return m_questions; }
    void setQuestions(QList<std::shared_ptr<ZRQuestion>> questions) { m_questions = std::move(questions); }
    void addQuestion(std::shared_ptr<ZRQuestion> question) { m_questions.append(std::move(question)); }

    QString xmlString() const;

private:
    QList<std::shared_ptr<ZRQuestion>> m_questions;
};
