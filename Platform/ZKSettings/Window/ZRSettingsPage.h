#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QVBoxLayout;
class ZRCheckedField;
class ZRSettingsController;

// One page of the settings window: it shows the stored settings when made and writes the
// presenter's choices back on save(). Pages with typed fields are valid only while every field is.
class ZRSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ZRSettingsPage(ZRSettingsController& settings, QWidget* parent = nullptr);

    bool isValid() const;
    // The first field that cannot be kept, or null.
    ZRCheckedField* firstInvalidField() const;
    // Writes the choices that differ from the stored settings; answers whether there were any.
    virtual bool save() = 0;

Q_SIGNALS:
    void validityChanged();

protected:
    ZRSettingsController& settings() const { return m_settings; }

    // The page's column of groups; each group is a header and a form.
    QVBoxLayout* column() const { return m_column; }
    QFormLayout* addGroup(const QString& title, QVBoxLayout* column = nullptr);
    QCheckBox* addSwitch(QFormLayout* form, const QString& name, const QString& text, bool on);
    // Items are (title, code); the item with the code current is chosen.
    QComboBox* addChoice(QFormLayout* form, const QString& name, const QString& label,
                         const QList<QPair<QString, int>>& items, int current);
    // A field for a number is only as wide as numberWidth digits; 0 lets it fill the form.
    ZRCheckedField* addField(QFormLayout* form, const QString& name, const QString& label, const QString& text,
                             const std::function<std::optional<QString>(const QString&)>& check, int numberWidth = 0);
    static int chosenCode(const QComboBox* choice);

    // Sets the setting only when wanted differs from it, so an unchanged one is not announced;
    // answers whether it was set.
    template <typename Group, typename Value, typename Parameter>
    static bool store(Group& group, Value (Group::*get)() const, void (Group::*set)(Parameter), const Value& wanted)
    {
        if ((group.*get)() == wanted)
            return false;
        (group.*set)(wanted);
        return true;
    }

private:
    ZRSettingsController& m_settings;
    QVBoxLayout* m_column;
    QList<ZRCheckedField*> m_fields;
};
