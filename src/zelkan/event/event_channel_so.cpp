#include "zelkan/event/event_channel_so.h"

namespace zelkan::event {

REGISTER_ASSET(EventChannelSO);

}  // namespace zelkan::event
