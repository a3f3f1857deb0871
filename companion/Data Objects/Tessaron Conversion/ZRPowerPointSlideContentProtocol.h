#pragma once

#include "PowerPoint Setup/ZRPowerPointMacro.h"
#include "ZKDataObjects/ZRResults.h"

#include <memory>
#include <optional>

class ZRQuestion;

// The proxy's operations that write a question into its slide. Each runs its macros on the
// calling thread.
class ZRPowerPointSlideContentProtocol
{
public:
    virtual ~ZRPowerPointSlideContentProtocol() = default;

    virtual void updateQuestionData(const std::shared_ptr<ZRQuestion>& withQuestion) = 0;
    virtual void updateCountdownTimer(const std::shared_ptr<ZRQuestion>& forQuestion) = 0;
    virtual void updateCorrectAnswerIndicators(const std::shared_ptr<ZRQuestion>& forQuestion) = 0;
    // Milliseconds spent drawing the picture; 0 when none was drawn.
    virtual int updateWordCloud(const std::shared_ptr<ZRQuestion>& forQuestion, bool showInitialResults,
                                bool reset) = 0;
    virtual void addInitialChart(const std::shared_ptr<ZRQuestion>& forQuestion, bool resetPosition) = 0;
    virtual void addResponsesOnly(const std::shared_ptr<ZRQuestion>& forQuestion,
                                  const std::optional<ZRResults>& withResults) = 0;
    virtual bool runScript(const ZRPowerPointMacro& macro) = 0;
};
