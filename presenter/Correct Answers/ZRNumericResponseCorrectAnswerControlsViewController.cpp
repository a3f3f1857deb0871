/*
 * Edits the correct answer of a numeric question, either as one value or as a range, and reports
 * it to a weakly held delegate. User input arrives as a segment click or an ended edit, and both
 * end in reportCorrectAnswer(), which reads the fields of the selected segment.
 * loadCorrectAnswer() goes the other way, from the question into the fields, without reporting.
 * m_pendingEdit links typing to reporting, so that text typed just before the view disappears is
 * still reported.
 */
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsViewController.h"

#include "ZKDataObjects/ZRNumberFormatters.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKUI/ZRLimitingValidator.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// These numbers are both the button ids in the group and the segment numbers callers pass, so
// selectedSegment() can return checkedId() unchanged.
constexpr int kValueSegment = 0;
constexpr int kRangeSegment = 1;

QString localized(const char* text, const char* comment)
{
    return QCoreApplication::translate("ZRNumericResponseCorrectAnswerControlsViewController", text, comment);
}

QString formatted(double value)
{
    return ZRNumberFormatters::sharedFormatter().string(value, 16, 0);
}

std::optional<double> parsed(const QString& text)
{
    return ZRNumberFormatters::sharedFormatter().number(text, 16);
}

QLineEdit* makeField(const QString& name, const QString& placeholder, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    field->setMinimumWidth(90);
    return field;
}

QPushButton* makeSegment(const QString& title, QWidget* parent)
{
    auto* segment = new QPushButton(title, parent);
    segment->setCheckable(true);
    segment->setMinimumHeight(28);
    return segment;
}

} // namespace

ZRNumericResponseCorrectAnswerControlsViewController::ZRNumericResponseCorrectAnswerControlsViewController(
    QWidget* parent)
    : ViewController(parent)
    , m_valueRangeSegmentedControl(new QButtonGroup(this))
    , m_valueSegment(makeSegment(localized("Value", "segment title"), this))
    , m_rangeSegment(makeSegment(localized("Range", "segment title"), this))
    , m_valueView(new QWidget(this))
    , m_rangeView(new QWidget(this))
    , m_valueTextField(
          makeField(QStringLiteral("valueTextField"), localized("Correct value", "placeholder"), m_valueView))
    , m_minTextField(makeField(QStringLiteral("minTextField"), localized("Minimum", "placeholder"), m_rangeView))
    , m_maxTextField(makeField(QStringLiteral("maxTextField"), localized("Maximum", "placeholder"), m_rangeView))
{
    m_valueRangeSegmentedControl->setObjectName(QStringLiteral("valueRangeSegmentedControl"));
    m_valueRangeSegmentedControl->setExclusive(true);
    m_valueRangeSegmentedControl->addButton(m_valueSegment, kValueSegment);
    m_valueRangeSegmentedControl->addButton(m_rangeSegment, kRangeSegment);
    m_valueSegment->setChecked(true);
    m_valueView->setObjectName(QStringLiteral("valueView"));
    m_rangeView->setObjectName(QStringLiteral("rangeView"));

    auto* valueLayout = new QHBoxLayout(m_valueView);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    valueLayout->addWidget(m_valueTextField);
    auto* rangeLayout = new QHBoxLayout(m_rangeView);
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    rangeLayout->setSpacing(8);
    rangeLayout->addWidget(m_minTextField);
    auto* dash = new QLabel(QStringLiteral("–"), m_rangeView);
    dash->setTextFormat(Qt::PlainText);
    rangeLayout->addWidget(dash);
    rangeLayout->addWidget(m_maxTextField);
    // Matches the value segment checked above, so that one editor shows before any answer is
    // loaded.
    m_rangeView->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_valueSegment);
    layout->addWidget(m_rangeSegment);
    layout->addSpacing(16);
    layout->addWidget(m_valueView);
    layout->addWidget(m_rangeView);
    layout->addStretch();

    // idClicked comes from user clicks and not from setChecked(), which lets loadCorrectAnswer()
    // select a segment without causing a report.
    connect(m_valueRangeSegmentedControl, &QButtonGroup::idClicked, this,
            [this] { segmentedControlChanged(m_valueRangeSegmentedControl); });
    for (QLineEdit* field : {m_valueTextField, m_minTextField, m_maxTextField}) {
        // textEdited is emitted for typing but not for setText(), so filling the fields from the
        // question does not mark an edit as pending.
        connect(field, &QLineEdit::textEdited, this, [this, field] { m_pendingEdit = field; });
        connect(field, &QLineEdit::editingFinished, this, [this, field] { controlTextDidEndEditing(field); });
    }
}

void ZRNumericResponseCorrectAnswerControlsViewController::viewDidLoad()
{
    // The fields get their validator before the stored answer is loaded. From then on a QLineEdit
    // holds back editingFinished while the validator does not accept the text, a case endEditing()
    // covers.
    m_formatter = new ZRLimitingValidator(ZRLimitingFormatter(14, ZRLimitingFormatterType::decimalNumber), this);
    for (QLineEdit* field : {m_valueTextField, m_minTextField, m_maxTextField})
        field->setValidator(m_formatter);
    loadCorrectAnswer();
}

void ZRNumericResponseCorrectAnswerControlsViewController::viewDidDisappear()
{
    endEditing();
}

int ZRNumericResponseCorrectAnswerControlsViewController::selectedSegment() const
{
    return m_valueRangeSegmentedControl->checkedId();
}

void ZRNumericResponseCorrectAnswerControlsViewController::setSelectedSegment(int segment)
{
    // An unknown segment number has no button, and the current selection then stays.
    if (QAbstractButton* button = m_valueRangeSegmentedControl->button(segment))
        button->setChecked(true);
}

void ZRNumericResponseCorrectAnswerControlsViewController::segmentedControlChanged(QObject* sender)
{
    if (sender != m_valueRangeSegmentedControl)
        return;
    // The report reads the fields of the newly selected segment, so a switch alone can change the
    // answer: going from a filled value to an empty range reports that nothing is correct.
    showMode(selectedSegment());
    reportCorrectAnswer();
}

void ZRNumericResponseCorrectAnswerControlsViewController::controlTextDidEndEditing(QObject* field)
{
    if (field != m_valueTextField && field != m_minTextField && field != m_maxTextField)
        return;
    // Cleared before the report, so that endEditing() sees the edit as handled and does not report
    // it a second time.
    m_pendingEdit = nullptr;
    reportCorrectAnswer();
}

void ZRNumericResponseCorrectAnswerControlsViewController::loadCorrectAnswer()
{
    // Without a question the method is an empty optional, which equals neither enum value, so the
    // code falls through to an editor in value mode.
    const auto method = m_numericResponseQuestion ? m_numericResponseQuestion->scoringMethod() : std::nullopt;
    if (method == ZRNumericScoringMethod::range) {
        setSelectedSegment(kRangeSegment);
        m_minTextField->setText(formatted(m_numericResponseQuestion->minValue()));
        m_maxTextField->setText(formatted(m_numericResponseQuestion->maxValue()));
        showMode(kRangeSegment);
        return;
    }
    setSelectedSegment(kValueSegment);
    if (method == ZRNumericScoringMethod::exactValue)
        m_valueTextField->setText(formatted(m_numericResponseQuestion->correctValue()));
    showMode(kValueSegment);
}

// Reports the selected segment alone. A value of 5 gives (5, 5, false, 0), and an empty or
// unreadable field gives (0, 0, true, 2). Range fields holding 9 and 3 give (3, 9, false, 1),
// while 4 and 4 collapse to an exact value, (4, 4, false, 0).
void ZRNumericResponseCorrectAnswerControlsViewController::reportCorrectAnswer()
{
    ZRNumericResponseCorrectAnswerControlsDelegate* delegate = m_delegate.get();
    const int segment = selectedSegment();
    if (!delegate || (segment != kValueSegment && segment != kRangeSegment))
        return;
    if (segment == kValueSegment) {
        const QString text = m_valueTextField->text();
        const std::optional<double> value = text.isEmpty() ? std::nullopt : parsed(text);
        if (value)
            delegate->numericCorrectAnswerDidChange(*value, *value, false, 0);
        else
            delegate->numericCorrectAnswerDidChange(0, 0, true, 2);
        return;
    }
    const auto range = rangeValues();
    if (!range)
        delegate->numericCorrectAnswerDidChange(0, 0, true, 2);
    else
        delegate->numericCorrectAnswerDidChange(range->first, range->second, false,
                                                range->first != range->second ? 1 : 0);
}

std::optional<std::pair<double, double>> ZRNumericResponseCorrectAnswerControlsViewController::rangeValues() const
{
    if (m_minTextField->text().isEmpty() || m_maxTextField->text().isEmpty())
        return std::nullopt;
    const std::optional<double> first = parsed(m_minTextField->text());
    const std::optional<double> second = parsed(m_maxTextField->text());
    if (!first || !second)
        return std::nullopt;
    // std::minmax returns references to the two locals; converting to the declared return type
    // copies the numbers before the locals go.
    return std::minmax(*first, *second);
}

void ZRNumericResponseCorrectAnswerControlsViewController::endEditing()
{
    QLineEdit* field = m_pendingEdit;
    if (!field)
        return;
    // Losing focus normally emits editingFinished, which reports and clears m_pendingEdit. If the
    // field had no focus, or its validator holds the signal back, the edit is still pending and is
    // reported directly below.
    field->clearFocus();
    if (m_pendingEdit)
        controlTextDidEndEditing(field);
}

void ZRNumericResponseCorrectAnswerControlsViewController::showMode(int segment)
{
    if (segment != kValueSegment && segment != kRangeSegment)
        return;
    m_valueView->setVisible(segment == kValueSegment);
    m_rangeView->setVisible(segment == kRangeSegment);
}
