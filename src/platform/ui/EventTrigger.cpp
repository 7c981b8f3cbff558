/*
 * Maps an event type to the trigger's own event, returned by reference so that callers work on the
 * original.
 */
#include "platform/ui/EventTrigger.h"

namespace bc {

Event<>& EventTrigger::For(EventTriggerType type) {
    switch (type) {
        case EventTriggerType::PointerDown:
            return pointerDown;
        case EventTriggerType::PointerUp:
            return pointerUp;
        case EventTriggerType::PointerEnter:
            return pointerEnter;
        case EventTriggerType::PointerExit:
            return pointerExit;
        // Shares the final return, so a value outside the enum also yields pointerClick.
        case EventTriggerType::PointerClick:
            break;
    }
    return pointerClick;
}

}  // namespace bc
