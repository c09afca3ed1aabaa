#pragma once

#include <vector>

#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeRecord.h"
#include "data/entities/RuleSupport.h"

// The statuses of a challenge's rounds, oldest first, as the mirrored records hold them.
inline std::vector<EMChallengeRecordStatus> Rounds(const GDChallenge& challenge)
{
    std::vector<EMChallengeRecordStatus> out;
    if (challenge.Records) {
        for (const auto& [index, address] : *challenge.Records) {
            const auto round = RuleSupport::FindEntity<GDChallengeRecord>(address);
            out.push_back(round ? round->Status : EMChallengeRecordStatus{});
        }
    }
    return out;
}
