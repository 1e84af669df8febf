#pragma once

#include "platform/Dates.h"

namespace tukan {

// A clock that stays on the day it was set to.
class FixedClock : public Clock {
public:
    explicit FixedClock(Date today) : today_(today) {}
    Date Today() const override { return today_; }
    void Set(Date today) { today_ = today; }

private:
    Date today_;
};

} // namespace tukan
