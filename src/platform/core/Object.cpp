/*
 * The destructor clears the shared record, so surviving Refs read empty.
 */
#include "platform/core/Object.h"

namespace bc {

Object::Object() : life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace bc
