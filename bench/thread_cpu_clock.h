// The processor time of the calling thread, as a std::chrono clock: on a machine other
// builds share, a figure of this clock moves far less than one of wall time, which counts
// the time other processes held the core.
#pragma once

#include <chrono>
#include <ctime>

namespace Zorvikon::Bench {

struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(duration(static_cast<rep>(now.tv_sec) * 1'000'000'000 + now.tv_nsec));
    }
};

}  // namespace Zorvikon::Bench
