#pragma once

#include "AppKit/WindowController.h"

#include <memory>

class QComboBox;
class QPlainTextEdit;
class ZRCustomQuestionDelegate;
class ZRMultipleChoiceQuestion;
class ZRQuestion;
class ZRSettingsController;
class ZRThemeButtonCell;

// The window in which the presenter types a question that is not in the presentation: its kind,
// its text and, for multiple choice, one answer per line. Insert builds the question, puts it first
// in the settings' recent custom questions and hands it to the delegate; Cancel closes the window.
// Everything typed is plain text.
class ZRCustomQuestionWindowController : public WindowController
{
    Q_OBJECT

public:
    enum Kind { multipleChoice = 0, shortAnswer = 1, numericResponse = 2, wordCloud = 3 };
    static constexpr int kMaximumAnswers = 10;
    static constexpr int kRecentQuestions = 5;

    explicit ZRCustomQuestionWindowController(ZRSettingsController& settings, QObject* parent = nullptr);

    ZRCustomQuestionDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZRCustomQuestionDelegate* delegate) { m_delegate = delegate; }

    QComboBox* questionTypePopUpButton() const { return m_questionTypePopUpButton; }
    QPlainTextEdit* questionTextView() const { return m_questionTextView; }
    QWidget* answerView() const { return m_answerView; }
    QPlainTextEdit* answerTextView() const { return m_answerTextView; }
    ZRThemeButtonCell* insertButton() const { return m_insertButton; }
    ZRThemeButtonCell* cancelButton() const { return m_cancelButton; }

    void popUpChanged(QObject* sender);
    void textDidChange();
    void buttonClicked(QObject* sender);

    // The multiple-choice question of a question text and answer lines; none without an answer.
    static std::shared_ptr<ZRMultipleChoiceQuestion> buildMultipleChoiceQuestion(const QString& questionText,
                                                                                 const QString& answerText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedTag() const;
    bool questionTextValid() const;
    bool answerTextValid() const;
    void updateButtonState();
    void addCustomQuestion();
    void updateCustomQuestions(const ZRQuestion& question);
    void cancel();

    ZRSettingsController& m_settings;
    ZRCustomQuestionDelegate* m_delegate = nullptr;
    QComboBox* m_questionTypePopUpButton;
    QPlainTextEdit* m_questionTextView;
    QWidget* m_answerView;
    QPlainTextEdit* m_answerTextView;
    ZRThemeButtonCell* m_insertButton;
    ZRThemeButtonCell* m_cancelButton;
    bool m_inserted = false;
};
