#pragma once

// The debug lines the phone clients of the publisher bridge write before each call; the
// Android and iOS clients write the same ones.

#include <string>

namespace BrasselSDKLog {

void VisitorLogin();
void ReportLog(const std::string& eventName, const std::string& data);
void ReportUserSet(const std::string& data);
void ReportUserSetOnce(const std::string& data);
void ReportUserAdd(const std::string& data);
void ReportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos);
void ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                       const std::string& result);
void ReportTTEvent(const std::string& eventName, const std::string& json);
void ShowRewardAd();
void ShowInterstitialFullAd();

}  // namespace BrasselSDKLog
