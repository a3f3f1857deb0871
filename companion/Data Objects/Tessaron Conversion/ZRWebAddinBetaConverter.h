#pragma once

#include "Foundation/ObserverToken.h"
#include "PowerPoint Setup/ZRWebAddinBetaConverterProtocol.h"

#include <QList>

#include <memory>
#include <mutex>

class Notification;
class NotificationCenter;
class ZRPowerPointSlideContentProtocol;
class ZRProgressDisplayProtocol;
class ZRQuestion;
class ZRVelaPollingSession;
struct ZRWebAddInBetaSlideData;

// Turns the slides of the beta web add-in into questions: each slide message becomes a question
// of the session at once; the finished message writes them all back into their slides, asks
// PowerPoint for the slide and selection again and hides the progress window. Runs on the
// thread that posts the add-in's messages.
class ZRWebAddinBetaConverter final : public ZRWebAddinBetaConverterProtocol
{
public:
    ZRWebAddinBetaConverter(ZRPowerPointSlideContentProtocol& powerPointProxy,
                            ZRProgressDisplayProtocol& progressDisplay, ZRVelaPollingSession& session,
                            NotificationCenter& center);
    ZRWebAddinBetaConverter(const ZRWebAddinBetaConverter&) = delete;
    ZRWebAddinBetaConverter& operator=(const ZRWebAddinBetaConverter&) = delete;

    void notificationCallback(const Notification& notification);
    void processSlideData(const ZRWebAddInBetaSlideData& slideData);
    void completeConversion();

    QList<std::shared_ptr<ZRQuestion>> convertedSlides() const;
    void clearConvertedSlides() override;

private:
    ZRPowerPointSlideContentProtocol& m_powerPointProxy;
    ZRProgressDisplayProtocol& m_progressDisplay;
    ZRVelaPollingSession& m_session;
    mutable std::mutex m_mutex;
    QList<std::shared_ptr<ZRQuestion>> m_convertedSlides;
    ObserverToken m_slideDataToken;
    ObserverToken m_finishedToken;
};
