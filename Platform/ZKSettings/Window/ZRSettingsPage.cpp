/*
 * Gives the settings pages their common controls and their validity check. A derived page opens a
 * group with addGroup() and passes the returned form to addSwitch(), addChoice() and addField(),
 * which name the control, show the current value and hand the control back. Fields from addField()
 * are also kept in m_fields, from which isValid() and firstInvalidField() answer.
 */
#include "ZKSettings/Window/ZRSettingsPage.h"

#include "ZKSettings/Window/ZRCheckedField.h"
#include "ZKUI/ZRWindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

// The column is made without a parent, so it lays out nothing until a derived page installs it
// through column().
ZRSettingsPage::ZRSettingsPage(ZRSettingsController& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_column(new QVBoxLayout)
{
    m_column->setSpacing(8);
}

bool ZRSettingsPage::isValid() const
{
    return firstInvalidField() == nullptr;
}

ZRCheckedField* ZRSettingsPage::firstInvalidField() const
{
    // Fields are asked in the order of the addField() calls; a page without fields is valid.
    for (ZRCheckedField* field : m_fields) {
        if (!field->isValid())
            return field;
    }
    return nullptr;
}

QFormLayout* ZRSettingsPage::addGroup(const QString& title, QVBoxLayout* column)
{
    QVBoxLayout* target = column ? column : m_column;
    if (target->count() > 0)
        target->addSpacing(8);
    auto* header = new QLabel(title, this);
    ZRWindowLook::makeHeader(header);
    target->addWidget(header);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(8);
    target->addLayout(form);
    return form;
}

QCheckBox* ZRSettingsPage::addSwitch(QFormLayout* form, const QString& name, const QString& text, bool on)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setChecked(on);
    form->addRow(box);
    return box;
}

QComboBox* ZRSettingsPage::addChoice(QFormLayout* form, const QString& name, const QString& label,
                                     const QList<QPair<QString, int>>& items, int current)
{
    auto* choice = new QComboBox(this);
    choice->setObjectName(name);
    for (const auto& [title, code] : items)
        choice->addItem(title, code);
    // findData() answers -1 for a code that is not in the list; max() turns that into 0, so the
    // first item is shown instead of an empty box.
    choice->setCurrentIndex(std::max(0, choice->findData(current)));
    form->addRow(label, choice);
    return choice;
}

ZRCheckedField* ZRSettingsPage::addField(QFormLayout* form, const QString& name, const QString& label,
                                         const QString& text,
                                         const std::function<std::optional<QString>(const QString&)>& check,
                                         int numberWidth)
{
    auto* field = new ZRCheckedField(name, check, this);
    field->setText(text);
    // With numberWidth 3 the edit is at most as wide as "000" plus 24 pixels.
    if (numberWidth > 0) {
        // Room for the digits and the frame.
        const int digits = field->edit()->fontMetrics().horizontalAdvance(QString(numberWidth, u'0'));
        field->edit()->setMaximumWidth(digits + 24);
    }
    // Passes the field's signal on as the page's own, so the window need not know the fields.
    connect(field, &ZRCheckedField::validityChanged, this, &ZRSettingsPage::validityChanged);
    m_fields.append(field);
    form->addRow(label, field);
    return field;
}

int ZRSettingsPage::chosenCode(const QComboBox* choice)
{
    return choice->currentData().toInt();
}
