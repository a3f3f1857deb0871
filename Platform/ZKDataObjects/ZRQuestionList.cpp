/*
 * Turns questions into XML and back by way of their JSON objects, so the members of a kind need no
 * XML code here. Writing runs from xmlString() into writeValue(), which recurses over the JSON
 * value. Reading runs from the constructor into readQuestions(), which passes each question
 * element to readValue() and the result to ZRQuestion::fromJson(). The XML carries no value types,
 * so readValue() tells texts, arrays and objects apart by their child elements alone. A failed
 * read comes back as nullopt, with any parser error left in the reader for the constructor to log.
 */
#include "ZKDataObjects/ZRQuestionList.h"

#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKDataObjects/ZRXMLValues.h"

#include <QJsonArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString kSource = QStringLiteral("ZRQuestionList");
const QString kRootName = QStringLiteral("questionList");
const QString kQuestionName = QStringLiteral("question");
const QString kItemName = QStringLiteral("item");
const QString kEncodingAttribute = QStringLiteral("encoding");
const QString kPowerPointEncoding = QStringLiteral("powerpoint");
// Deeper than any question member nests.
constexpr int kMaximumDepth = 16;

// Tab and newline pass. A carriage return counts as not carried because an XML parser turns a
// literal one into a newline, which would change the text.
bool xmlCannotCarry(const QString& text)
{
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return true;
    }
    return false;
}

// The PowerPoint encoding leaves the two noncharacters as they are; they go as their UTF-8 bytes,
// which the decoding turns back into them.
QString xmlEncodedString(const QString& text)
{
    // The noncharacters are replaced after the encoding, so the percent signs added here do not go
    // through it themselves.
    return powerPointEncodedString(text)
        .replace(QChar(0xFFFE), QStringLiteral("%EF%BF%BE"))
        .replace(QChar(0xFFFF), QStringLiteral("%EF%BF%BF"));
}

void writeValue(QXmlStreamWriter& writer, const QString& name, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        writer.writeStartElement(name);
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            writeValue(writer, it.key(), it.value());
        writer.writeEndElement();
        break;
    }
    case QJsonValue::Array:
        writer.writeStartElement(name);
        for (const QJsonValue& item : value.toArray())
            writeValue(writer, kItemName, item);
        writer.writeEndElement();
        break;
    case QJsonValue::Bool:
        writer.writeTextElement(name, value.toBool() ? kXMLTrueValue : kXMLFalseValue);
        break;
    case QJsonValue::Double:
        writer.writeTextElement(name, QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
        break;
    case QJsonValue::String: {
        const QString text = value.toString();
        if (xmlCannotCarry(text)) {
            writer.writeStartElement(name);
            writer.writeAttribute(kEncodingAttribute, kPowerPointEncoding);
            writer.writeCharacters(xmlEncodedString(text));
            writer.writeEndElement();
        } else {
            writer.writeTextElement(name, text);
        }
        break;
    }
    // Writes no element at all, so a null member is absent when read back, and a null array entry
    // is dropped and later entries move up by one.
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
}

// Reads the element the reader stands on, up to and including its end.
std::optional<QJsonValue> readValue(QXmlStreamReader& reader, int depth)
{
    // A question element starts at depth 1, so 16 nested levels are read and the 17th raises the
    // error.
    if (depth > kMaximumDepth) {
        reader.raiseError(QStringLiteral("elements nested too deeply"));
        return std::nullopt;
    }
    // Taken before the loop, since readNext() moves the reader off the start element and its
    // attributes.
    const bool encoded = reader.attributes().value(kEncodingAttribute) == kPowerPointEncoding;
    QString text;
    QList<std::pair<QString, QJsonValue>> children;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            std::optional<QJsonValue> child = readValue(reader, depth + 1);
            if (!child)
                return std::nullopt;
            children.append({name, *child});
            break;
        }
        case QXmlStreamReader::Characters:
            // Appended because the parser may deliver one text in several pieces, for example
            // around a comment.
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            // Without child elements the result is a text, also for numbers and Bools: "30" stays
            // the string "30", and converting it is left to the code that reads the JSON. Text
            // between child elements is dropped.
            if (children.isEmpty())
                return QJsonValue(encoded ? powerPointDecodedString(text) : text);
            // Only the name "item" marks an array, so one item child gives an array of one entry.
            // An object whose members were all named "item" would read back as an array too.
            if (std::all_of(children.cbegin(), children.cend(), [](const auto& c) { return c.first == kItemName; })) {
                QJsonArray array;
                for (const auto& child : children)
                    array.append(child.second);
                return QJsonValue(array);
            } else {
                QJsonObject object;
                // With repeated names the last element wins, as insert() replaces the earlier
                // value.
                for (const auto& [name, child] : children)
                    object.insert(name, child);
                return QJsonValue(object);
            }
        case QXmlStreamReader::Invalid:
            return std::nullopt;
        default:
            break;
        }
    }
    return std::nullopt;
}

// The questions of a question XML text; none when the text is not a question list.
std::optional<QList<std::shared_ptr<ZRQuestion>>> readQuestions(QXmlStreamReader& reader, ZRLoggerProtocol& logger)
{
    QList<std::shared_ptr<ZRQuestion>> questions;
    bool inRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            reader.raiseError(QStringLiteral("document type declarations are not accepted"));
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            if (!inRoot) {
                if (reader.name() != kRootName) {
                    reader.raiseError(QStringLiteral("root element is not ") + kRootName);
                    return std::nullopt;
                }
                inRoot = true;
            } else if (reader.name() == kQuestionName) {
                const std::optional<QJsonValue> value = readValue(reader, 1);
                if (!value)
                    return std::nullopt;
                // An empty question element reads as a text, for which toObject() gives an empty
                // object, so it has no kind.
                if (auto question = ZRQuestion::fromJson(value->toObject()))
                    questions.append(std::move(question));
                else
                    logger.log(QStringLiteral("Skipping question of unknown kind in question XML"), kSource,
                               ZRLogLevel::notice);
            } else {
                // Skips the whole subtree; otherwise a question element nested inside a foreign
                // one would be taken as a list entry.
                reader.skipCurrentElement();
            }
            break;
        case QXmlStreamReader::Invalid:
            return std::nullopt;
        default:
            break;
        }
    }
    // An error met inside skipCurrentElement() ends the loop through atEnd() without passing the
    // Invalid case, so it has to be caught here.
    if (reader.hasError() || !inRoot)
        return std::nullopt;
    return questions;
}

} // namespace

ZRQuestionList::ZRQuestionList(const QString& xmlString, ZRLoggerProtocol& logger)
{
    QXmlStreamReader reader(xmlString);
    std::optional<QList<std::shared_ptr<ZRQuestion>>> questions = readQuestions(reader, logger);
    // On failure the list stays empty and nothing is thrown; the log line is the only sign that
    // tells a failed read from an empty list.
    if (!questions) {
        const QString reason = reader.hasError() ? reader.errorString() : QStringLiteral("no question list");
        logger.log(QStringLiteral("Unable to read question XML: ") + reason, kSource, ZRLogLevel::error);
        return;
    }
    m_questions = std::move(*questions);
}

QString ZRQuestionList::xmlString() const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(kRootName);
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    for (const auto& question : m_questions) {
        // Null entries are left out, so the XML can hold fewer questions than questions() does.
        if (question)
            writeValue(writer, kQuestionName, question->toJson());
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}
