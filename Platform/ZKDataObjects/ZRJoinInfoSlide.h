#pragma once

#include "ZKDataObjects/ZRJoinInfoImage.h"
#include "ZKDataObjects/ZRQuestion.h"

// A slide that tells the audience how to join; it takes no responses. What it shows is the question's
// joinCode, qRCode and clickerChannel flags.
//
// JSON members besides those of ZRQuestion: "qrCodeImage", "phoneImage", "channelImage"
// ({"fileName": text}, each only when set).
class ZRJoinInfoSlide : public ZRQuestion
{
public:
    ZRJoinInfoSlide();

    ZRQuestionType questionType() const override { return ZRQuestionType::joinInfo; }
    ZRSlideType slideType() const override { return ZRSlideType::joinSlide; }

    const std::optional<ZRJoinInfoImage>& qrCodeImage() const { return m_qrCodeImage; }
    std::optional<ZRJoinInfoImage>& qrCodeImage() { return m_qrCodeImage; }
    void setQrCodeImage(std::optional<ZRJoinInfoImage> image) { m_qrCodeImage = std::move(image); }
    const std::optional<ZRJoinInfoImage>& phoneImage() const { return m_phoneImage; }
    std::optional<ZRJoinInfoImage>& phoneImage() { return m_phoneImage; }
    void setPhoneImage(std::optional<ZRJoinInfoImage> image) { m_phoneImage = std::move(image); }
    const std::optional<ZRJoinInfoImage>& channelImage() const { return m_channelImage; }
    std::optional<ZRJoinInfoImage>& channelImage() { return m_channelImage; }
    void setChannelImage(std::optional<ZRJoinInfoImage> image) { m_channelImage = std::move(image); }

protected:
    void writeJson(QJsonObject& object) const override;
    void readJson(const QJsonObject& object) override;

private:
    std::optional<ZRJoinInfoImage> m_qrCodeImage;
    std::optional<ZRJoinInfoImage> m_phoneImage;
    std::optional<ZRJoinInfoImage> m_channelImage;
};
