#pragma once

// Registers the storyboard "Feedback": its initial window controller shows the feedback form;
// "ZRFeedbackViewController" is the form alone, to show as a sheet.
void registerFeedbackStoryboard();
