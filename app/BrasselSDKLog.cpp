/*
 * Builds one text line per operation and hands it to engine::LogInfo; the functions keep no state
 * and make no SDK call.
 */
#include "app/BrasselSDKLog.h"

#include "engine/Log.h"

namespace BrasselSDKLog {

void VisitorLogin() { engine::LogInfo("VisitorLogin"); }
// Values are joined with single spaces and no quoting, so empty data leaves a trailing space.
void ReportLog(const std::string& eventName, const std::string& data) { engine::LogInfo("Report Log " + eventName + " " + data); }
void ReportUserSet(const std::string& data) { engine::LogInfo("Report User " + data); }
void ReportUserSetOnce(const std::string& data) { engine::LogInfo("Report User Once " + data); }
void ReportUserAdd(const std::string& data) { engine::LogInfo("Report User Add " + data); }

// The show report has always logged under the show-end heading; log readers grep for it.
void ReportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos)
{
    engine::LogInfo("Report TTAdShowEnd " + adType + " " + adPosType + " " + adPos);
}

void ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                       const std::string& result)
{
    // The second space after the heading and the result at the end tell this line from a show
    // report: "Report TTAdShowEnd  a b c ok" against "Report TTAdShowEnd a b c".
    engine::LogInfo("Report TTAdShowEnd  " + adType + " " + adPosType + " " + adPos + " " + result);
}

void ReportTTEvent(const std::string& eventName, const std::string& json) { engine::LogInfo("Report TTEvent " + eventName + " " + json); }
void ShowRewardAd() { engine::LogInfo("ShowRewardAd"); }
void ShowInterstitialFullAd() { engine::LogInfo("ShowInterstitialFullAd"); }

}  // namespace BrasselSDKLog
