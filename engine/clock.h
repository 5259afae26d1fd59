// Wall-clock time, local and UTC, behind an interface so tests and replays can pin it.
#pragma once

#include <cstdint>

#include "engine/date_time.h"

namespace Zorvikon {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Offset of local time from UTC at this moment, in ticks.
    virtual std::int64_t UtcOffsetTicks() const = 0;
    DateTime LocalNow() const { return DateTime{UtcNow().ticks + UtcOffsetTicks(), DateTimeKind::Local}; }
};

// The machine's clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    std::int64_t UtcOffsetTicks() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow = DateTime{}, std::int64_t utcOffsetTicks = 0)
        : now_(utcNow), offset_(utcOffsetTicks) {}
    DateTime UtcNow() const override { return DateTime{now_.ticks, DateTimeKind::Utc}; }
    std::int64_t UtcOffsetTicks() const override { return offset_; }
    void Set(DateTime utcNow) { now_ = utcNow; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
    void SetUtcOffset(std::int64_t ticks) { offset_ = ticks; }

private:
    DateTime now_;
    std::int64_t offset_;
};

}  // namespace Zorvikon
