#pragma once

#include "platform/Dates.h"

namespace tukan {

// A clock that stays on the day it was set to.
class FixedClock : public Clock {
public:
    explicit FixedClock(Date today) : today_(today) {}
    Date Today() const override { return today_; }
    int MinuteOfDay() const override { return minute_; }
    void Set(Date today) { today_ = today; }
    void SetTime(int hour, int minute) { minute_ = hour * 60 + minute; }

private:
    Date today_;
    int minute_ = 10 * 60 + 42;
};

} // namespace tukan
