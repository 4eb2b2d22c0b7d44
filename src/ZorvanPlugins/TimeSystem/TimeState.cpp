/*
 * Saves the three moments as integers: `OnBeforeSerialize` must fill them before `Fields` writes,
 * and `OnAfterDeserialize` must rebuild the moments after `Fields` has read, or stale values are
 * used.
 */
#include "ZorvanPlugins/TimeSystem/TimeState.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

void TimeState::Fields(JsonFields& field) {
    field("_sessionFinished_binary", _sessionFinished_binary);
    field("_LocalLong", _LocalLong);
    field("_GMTLong", _GMTLong);
}

void TimeState::OnBeforeSerialize() {
    _sessionFinished_binary = OfflineTime.ToBinary();
    _LocalLong = LocalTime.ToBinary();
    _GMTLong = GMTTime.ToBinary();
}

void TimeState::OnAfterDeserialize() {
    OfflineTime = Moment::FromBinary(_sessionFinished_binary);
    LocalTime = Moment::FromBinary(_LocalLong);
    GMTTime = Moment::FromBinary(_GMTLong);
}

}  // namespace zorvan
