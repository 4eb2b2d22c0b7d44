#pragma once

#include "Engine/Json/JsonFields.h"

namespace zorvan {

/// When the next gift is ready: a period after the last one, or on another date.
enum class DailyGiftType { CountPeriod, CalendarDay };

struct DailyGiftSettings {
    DailyGiftType Type = DailyGiftType::CountPeriod;
    /// Seconds.
    double DailyGiftPeriod = 0;
    /// Off: the last gift of the schedule repeats.
    bool RestartListOnFinish = false;
    /// A new player need not wait for the first gift.
    bool StartsReclaimable = false;

    void Fields(JsonFields& field) {
        field("Type", Type);
        field("DailyGiftPeriod", DailyGiftPeriod);
        field("RestartListOnFinish", RestartListOnFinish);
        field("StartsReclaimable", StartsReclaimable);
    }
};

}  // namespace zorvan
